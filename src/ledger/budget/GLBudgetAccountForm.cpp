/*
 * Edits one budget record: account, sub-accounts, year, opening balance and period amounts, each
 * amount with a box and a slider. All changes go through the data source, whose signals reach
 * recordChanged(), which keeps sliders, total and caption in step with the record. startNew() or
 * startEdit() prepares the record and shows the window; showing it sets the slider scale. save()
 * checks and posts, and closeEvent() decides whether to ask about unsaved changes. Two flags keep
 * this in order: one marks changes by the user, the other a close that is already decided.
 */
#include "ledger/budget/GLBudgetAccountForm.h"

#include "ledger/budget/GLBudgetSave.h"
#include "ledger/budget/GLBudgetSliders.h"
#include "ledger/inquiry/periods/GLPeriodListQuery.h"
#include "shell/services/EditError.h"
#include "shell/services/GLAccountFieldEditor.h"
#include "shell/Globals.h"
#include "shell/services/LookUpsData.h"
#include "shell/ShellContext.h"
#include "shell/services/SwallowAlt.h"
#include "shell/services/TwoDigitYear.h"
#include "shell/services/YearEdit.h"
#include "ui/windows/ButtonPanel.h"
#include "ui/controls/DBEdit.h"
#include "ui/controls/DBLookupComboBox.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

namespace vorlix::ledger {
namespace {

using engine::Currency;
using engine::FieldType;

constexpr int kHelpContext = 330;

using shell::lookUps;

// Money shows the balance format and is typed as a plain number.
void formatMoney(engine::Field& field) {
    field.displayFormat = ui::kBalanceFormat;
    field.onGetText = [](const engine::Field& f, bool forDisplay) {
        // An amount never entered shows as empty, which keeps it distinct from a zero.
        if (f.isNull())
            return QString();
        return engine::formatNumber(f.asFloat(), forDisplay ? f.displayFormat : QStringLiteral("0.00#"));
    };
}

void makeBold(QWidget* w) {
    QFont font = w->font();
    font.setBold(true);
    w->setFont(font);
}

}  // namespace

TfrmGLBudgetAccount::TfrmGLBudgetAccount()
    : QWidget(nullptr, Qt::Window), tblGLBudget(shell::shell().database(), "GLBudget.DAT") {
    setObjectName("frmGLBudgetAccount");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(_("Budget for Account"));
    // The tables come first: the account row and the sub-account boxes are built on the lookup
    // lists opened here, and the data source needs the budget table.
    openTables();
    dsGLBudget = new ui::DataSource(this);
    dsGLBudget->setDataset(&tblGLBudget);
    buildWindow();
    connect(dsGLBudget, &ui::DataSource::recordChanged, this, &TfrmGLBudgetAccount::recordChanged);
    // Moving to another record or a new layout concerns the whole record, which recordChanged()
    // takes as a null field.
    for (auto signal : {&ui::DataSource::scrolled, &ui::DataSource::layoutChanged})
        connect(dsGLBudget, signal, this, [this] { recordChanged(nullptr); });
    designSize_ = QSize(int(460 * shell::ScreenScale), int(560 * shell::ScreenScale));
    resize(designSize_);
}

TfrmGLBudgetAccount::~TfrmGLBudgetAccount() {
    dsGLBudget->setDataset(nullptr);  // the table goes before the window's children
}

void TfrmGLBudgetAccount::openTables() {
    shell::TdmLookUps& lu = lookUps();
    // The lists are opened and reread first, because the lookup fields below take account number,
    // name and type from them.
    for (engine::Table* list : {&lu.tblGLAccnt, &lu.tblGLAcSub1, &lu.tblGLAcSub2, &lu.tblGLAcSub3})
        shell::TdmLookUps::ensureOpen(*list).refresh();

    tblGLBudget.name = "tblGLBudget";
    tblGLBudget.addLookupField({"GLAccount", FieldType::String, 10}, {"GLAccountID"}, lu.tblGLAccnt,
                               {"GLAccountID"}, "GLAccount");
    tblGLBudget.addLookupField({"AccountName", FieldType::String, 50}, {"GLAccountID"}, lu.tblGLAccnt,
                               {"GLAccountID"}, "AccountName");
    // The account type is not stored by this form: it follows from GLAccountID, and the sliders
    // use it to convert between stored amounts and positions.
    tblGLBudget.addLookupField({"AccountType", FieldType::Smallint}, {"GLAccountID"}, lu.tblGLAccnt,
                               {"GLAccountID"}, "AccountType");
    tblGLBudget.addCalculatedField({"AmountTot", FieldType::Currency});
    tblGLBudget.onCalcFields = setAmountTot;
    // Runs as part of insert(). An account id of 0 or less means that no account was preset and
    // the field is left for the user.
    tblGLBudget.onNewRecord = [this](engine::Dataset& d) {
        d.fieldByName("ActualBudget").setValue("B");
        if (presetAccountId_ <= 0)
            return;
        try {
            // Setting the field runs the validation assigned below, which throws for an account
            // not in the list.
            d.fieldByName("GLAccountID").setValue(presetAccountId_);
        } catch (const std::runtime_error&) {
            // The list's account was deleted meanwhile: the user chooses another.
        }
    };
    tblGLBudget.open();
    shell::installEditError(tblGLBudget);

    tblGLBudget.fieldByName("GLAccountID").onValidate = [&lu](engine::Field& f) {
        // An empty account passes here, so that the field can be cleared; an id must be found in
        // the account list.
        if (!f.isNull() && lu.tblGLAccnt.lookup({"GLAccountID"}, {f.value()}, "GLAccountID").isNull())
            throw std::runtime_error(_("Account not found").toStdString());
    };
    engine::Field& year = tblGLBudget.fieldByName("GLYear");
    year.displayLabel = _("Year");
    shell::bindTwoDigitYear(year, _("Year invalid..."));
    for (int i = 0; i < kBudgetAmounts; ++i)
        formatMoney(tblGLBudget.fieldByName(budgetAmountField(i)));
    formatMoney(tblGLBudget.fieldByName("AmountTot"));
}

QWidget* TfrmGLBudgetAccount::buildAccountRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    editGLAccount = new QLineEdit(row);
    editGLAccount->setObjectName("editGLAccount");
    editGLAccount->setMaxLength(10);
    editGLAccount->setFixedWidth(ui::scaled(90, shell::ScreenScale));
    editAccountName = new QLineEdit(row);
    editAccountName->setObjectName("editAccountName");
    btnGLAccount = new QToolButton(row);
    btnGLAccount->setObjectName("btnGLAccount");
    btnGLAccount->setText("...");
    btnGLAccount->setToolTip(_("Select account"));
    btnGLAccounts = new QToolButton(row);
    btnGLAccounts->setObjectName("btnGLAccounts");
    btnGLAccounts->setText(_("GL Accounts"));
    for (QWidget* w :
         std::initializer_list<QWidget*>{editGLAccount, editAccountName, btnGLAccount, btnGLAccounts})
        layout->addWidget(w);
    accountEditor_ =
        new shell::GLAccountFieldEditor(*dsGLBudget, "GLAccountID", lookUps().tblGLAccnt, editGLAccount,
                                        editAccountName, btnGLAccount, btnGLAccounts);
    return row;
}

void TfrmGLBudgetAccount::buildWindow() {
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    grid->addWidget(new QLabel(_("Account:"), this), 0, 0);
    grid->addWidget(buildAccountRow(), 0, 1, 1, 2);

    auto* subs = new QHBoxLayout;
    // Position 0 in this array belongs to SubAccount1ID, position 1 to SubAccount2ID and so on;
    // eventFilter() relies on the same order in cboSubAccount.
    ui::DataSource* const lists[] = {lookUps().dsGLAcSub1, lookUps().dsGLAcSub2, lookUps().dsGLAcSub3};
    for (int level = 0; level < 3; ++level) {
        auto* combo = new ui::DBLookupComboBox(this);
        combo->setObjectName(QStringLiteral("cboSubAccount%1").arg(level + 1));
        combo->setDataSource(dsGLBudget);
        combo->setDataField(QStringLiteral("SubAccount%1ID").arg(level + 1));
        combo->setListSource(lists[level], "SubAccountID", "SubAccountName");
        combo->view()->setMinimumWidth(ui::scaled(160, shell::ScreenScale));
        // Lets this window see the Delete key before the box does, to clear the sub-account.
        combo->installEventFilter(this);
        subs->addWidget(combo);
        cboSubAccount[level] = combo;
    }
    grid->addWidget(new QLabel(_("Subs:"), this), 1, 0);
    grid->addLayout(subs, 1, 1, 1, 2);

    editGLYear = new shell::YearEdit(this);
    editGLYear->setObjectName("editGLYear");
    editGLYear->setDataSource(dsGLBudget);
    editGLYear->setDataField("GLYear");
    editGLYear->followDataSource(dsGLBudget);
    grid->addWidget(new QLabel(_("Year:"), this), 2, 0);
    grid->addWidget(editGLYear, 2, 1);

    // Index 0 is the opening balance and index i is period i, for field, box and slider alike.
    // Grid rows 0 to 2 hold account, sub-accounts and year, so the opening balance stands in row 3
    // and period 1 in row 4.
    for (int i = 0; i < kBudgetAmounts; ++i) {
        auto* edit = new ui::DBEdit(this);
        edit->setObjectName(i == 0 ? QStringLiteral("editOpeningBal")
                                   : QStringLiteral("editAmount%1").arg(i));
        edit->setDataSource(dsGLBudget);
        edit->setDataField(budgetAmountField(i));
        edit->setAlignment(Qt::AlignRight);
        auto* slider = new QSlider(Qt::Horizontal, this);
        slider->setObjectName(QStringLiteral("TrackBar%1").arg(i));
        slider->setRange(0, kTrackBarMax);
        slider->setTickPosition(QSlider::NoTicks);
        slider->setFocusPolicy(Qt::ClickFocus);  // outside the tab order
        // The index is captured by value, so each slider keeps its own number after the loop has
        // moved on.
        connect(slider, &QSlider::valueChanged, this,
                [this, i](int position) { trackBarChanged(i, position); });
        const QString caption = i == 0 ? _("Opening Bal:") : _("Period %1:").arg(i);
        grid->addWidget(new QLabel(caption, this), 3 + i, 0);
        grid->addWidget(edit, 3 + i, 1);
        grid->addWidget(slider, 3 + i, 2);
        editAmount[i] = edit;
        TrackBar[i] = slider;
    }
    // A plain box rather than a data-bound one: showTotal() copies the calculated field into it.
    editAmountTot = new QLineEdit(this);
    editAmountTot->setObjectName("editAmountTot");
    editAmountTot->setReadOnly(true);
    editAmountTot->setAlignment(Qt::AlignRight);
    editAmountTot->setFocusPolicy(Qt::NoFocus);
    editAmountTot->setStyleSheet("background: palette(window);");
    grid->addWidget(new QLabel(_("Total:"), this), 3 + kBudgetAmounts, 0);
    grid->addWidget(editAmountTot, 3 + kBudgetAmounts, 1);
    grid->setColumnStretch(2, 1);

    // findChildren() finds what exists at this moment, so this has to follow the creation of the
    // boxes.
    for (QWidget* w : findChildren<QLineEdit*>())
        makeBold(w);
    for (QWidget* w : cboSubAccount)
        makeBold(w);

    btnCopy = new QPushButton("Copie Periodo 1 a Todos", this);  // the same words in every language
    btnCopy->setObjectName("btnCopy");
    btnOK = new QPushButton(_("&OK"), this);
    btnOK->setObjectName("btnOK");
    btnCancel = new QPushButton(_("&Cancel"), this);
    btnCancel->setObjectName("btnCancel");
    btnHelp = new QPushButton(_("&Help"), this);
    btnHelp->setObjectName("btnHelp");
    layout->addStretch();
    layout->addWidget(ui::makeButtonPanel({btnCopy, btnOK, btnCancel, btnHelp}, [this] { resize(designSize_); }));
    connect(btnCopy, &QPushButton::clicked, this, &TfrmGLBudgetAccount::btnCopyClick);
    connect(btnOK, &QPushButton::clicked, this, &TfrmGLBudgetAccount::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmGLBudgetAccount::btnCancelClick);
    connect(btnHelp, &QPushButton::clicked, this, &TfrmGLBudgetAccount::btnHelpClick);
}

void TfrmGLBudgetAccount::startNew(qint64 glAccountId) {
    // Stored before insert(), because the new-record handler reads it during that call.
    presetAccountId_ = glAccountId;
    tblGLBudget.insert();
    // Filling in the preset can reach recordChanged() and set this flag. It is cleared after the
    // insert, so that closing an untouched new budget asks nothing.
    userChanged_ = false;  // the presets are not the user's changes
    show();
}

bool TfrmGLBudgetAccount::startEdit(const GLBudgetKey& key) {
    // Rereads the table first, so that a budget saved elsewhere can be found. The five values must
    // be in the order of glPeriodRowKeyFields(). If no row matches, the window stays unshown and
    // the caller gets false.
    tblGLBudget.refresh();
    if (!tblGLBudget.locate(glPeriodRowKeyFields(), {key.glAccountId, key.subAccount1Id, key.subAccount2Id,
                                                     key.subAccount3Id, key.glYear}))
        return false;
    show();
    return true;
}

bool TfrmGLBudgetAccount::editing() const {
    return tblGLBudget.state() == engine::DatasetState::Edit ||
           tblGLBudget.state() == engine::DatasetState::Insert;
}

int TfrmGLBudgetAccount::accountType() const {
    return int(tblGLBudget.fieldByName("AccountType").asInteger());
}

int TfrmGLBudgetAccount::TrackBarPosition(Currency amount) const {
    return trackBarPosition(amount, TrackBarScale, accountType());
}

Currency TfrmGLBudgetAccount::AmountViaTrackBar(int position) {
    // Converting a position is tied to writing it, so the record is put into edit state here if it
    // is not there yet.
    if (!editing())
        tblGLBudget.edit();
    return amountAtPosition(position, TrackBarScale, accountType());
}

void TfrmGLBudgetAccount::positionTrackBar(int index) {
    // Without the block, setValue() would call trackBarChanged() and write the position back as an
    // amount. An amount lying between two slider steps would then be replaced by that of the
    // nearest step, merely by being shown.
    const QSignalBlocker programmatic(TrackBar[index]);  // only the user's moves write amounts
    TrackBar[index]->setValue(
        TrackBarPosition(tblGLBudget.fieldByName(budgetAmountField(index)).asCurrency()));
}

void TfrmGLBudgetAccount::positionTrackBars() {
    // Record signals can arrive before showEvent() has set a scale; with none above zero there is
    // nothing to measure positions against.
    if (TrackBarScale <= Currency())
        return;
    for (int i = 0; i < kBudgetAmounts; ++i)
        positionTrackBar(i);
}

void TfrmGLBudgetAccount::trackBarChanged(int index, int position) {
    // If the record cannot be edited, the slider springs back to the position of the stored
    // amount.
    if (!dsGLBudget->edit()) {
        positionTrackBar(index);
        return;
    }
    // Writing the amount brings recordChanged() back for the same field. The flag tells it to
    // leave the slider alone, so that it does not shift under the user's hand; the total is still
    // updated.
    trackBarMoving_ = true;
    dsGLBudget->guarded([&] {
        tblGLBudget.fieldByName(budgetAmountField(index))
            .setValue(QVariant::fromValue(AmountViaTrackBar(position)));
    });
    trackBarMoving_ = false;
}

// Fixes what the full length of a slider stands for. It is called on showing and not while amounts
// change, so the other sliders do not jump as one value is edited.
void TfrmGLBudgetAccount::setScaleFromAmounts() {
    if (tblGLBudget.state() == engine::DatasetState::Insert) {
        TrackBarScale = kNewBudgetScale;  // the sliders stay at 0
        return;
    }
    Currency largest;
    // The search starts from zero, so negative natural amounts do not count: 0, 500 and -900 give
    // 500 as the largest.
    for (int i = 0; i < kBudgetAmounts; ++i)
        largest = std::max(largest, naturalAmount(tblGLBudget.fieldByName(budgetAmountField(i)).asCurrency(),
                                                  accountType()));
    TrackBarScale = trackBarScale(largest);
    positionTrackBars();
}

void TfrmGLBudgetAccount::recordChanged(engine::Field* field) {
    // A null field means that the whole record may have changed. It is not counted as a change by
    // the user.
    if (field == nullptr) {
        positionTrackBars();
        showTotal();
        return;
    }
    userChanged_ = true;
    if (field->name() == "GLAccountID") {
        // Another account can have another type, and the type affects how an amount maps to a
        // position; the amounts themselves stay as they are.
        positionTrackBars();
        showCaption(true);
    } else if (field->name() == "GLYear") {
        showCaption(false);
    } else if (const int amount = budgetAmountIndex(field->name()); amount >= 0) {
        // A typed amount moves its slider; one that came from the slider does not.
        if (!trackBarMoving_)
            positionTrackBar(amount);
        showTotal();
    }
}

void TfrmGLBudgetAccount::showCaption(bool afterAccountChange) {
    const engine::Field& year = tblGLBudget.fieldByName("GLYear");
    QString caption = _("Budget");
    // With year 2024 and account "Cash", a change of account gives "2024 Budget: Cash" and the
    // other calls give "2024: Budget: Cash". Without a year both give "Budget: Cash".
    if (!year.isNull())
        caption = QString::number(year.asInteger()) + (afterAccountChange ? _(" Budget") : _(": Budget"));
    const QString name = tblGLBudget.fieldByName("AccountName").asString();
    if (!name.isEmpty())
        caption += ": " + name;
    setWindowTitle(caption);
}

void TfrmGLBudgetAccount::showTotal() {
    editAmountTot->setText(tblGLBudget.fieldByName("AmountTot").displayText());
}

void TfrmGLBudgetAccount::btnCopyClick() {
    if (!dsGLBudget->edit())
        return;
    dsGLBudget->guarded([this] {
        dsGLBudget->updateRecord();  // period 1 as typed
        const QVariant first = tblGLBudget.fieldByName("Amount1").value();
        // Starts at 2, so the opening balance (0) and period 1 itself (1) are left alone.
        for (int i = 2; i < kBudgetAmounts; ++i)
            tblGLBudget.fieldByName(budgetAmountField(i)).setValue(first);
    });
}

void TfrmGLBudgetAccount::focusField(const QString& field) {
    // The account box is a plain line edit run by the account editor, so it is named directly; for
    // other fields the data source is asked, and it may have no control for them.
    QWidget* control =
        field == "GLAccountID" ? editGLAccount : dsGLBudget->controlOf(tblGLBudget.fieldByName(field));
    if (control != nullptr)
        control->setFocus();
}

bool TfrmGLBudgetAccount::refuse(const QString& message, const QString& field) {
    // Focus moves before the message, so the user is in the right box once it closes. The constant
    // false lets save() return this call directly.
    focusField(field);
    ui::dialogs().error(message);
    return false;
}

// Goes from what must be right to what the user may accept: typed text into the record, refusals,
// the sign warning, a missing year, then posting. A false result means the window should stay open
// with the record unposted.
bool TfrmGLBudgetAccount::save() {
    try {
        dsGLBudget->updateRecord();
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));  // the box keeps the focus and the typed text
        return false;
    }
    if (const auto fault = budgetRefusal(tblGLBudget))
        return refuse(fault->message, fault->field);
    // A warning and not a refusal: OK carries on with the save, while Cancel, the preset answer,
    // returns to the field concerned.
    if (const auto warning = budgetSignWarning(tblGLBudget)) {
        if (ui::dialogs().okCancel(warning->message, ui::Answer::Cancel, _("Warning")) != ui::Answer::Ok) {
            focusField(warning->field);
            return false;
        }
    }
    if (const auto fault = budgetYearMissing(tblGLBudget))
        return refuse(fault->message, fault->field);
    try {
        postBudget(tblGLBudget);
    } catch (const BudgetRefused& e) {
        return refuse(e.fault.message, e.fault.field);
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
        return false;
    }
    if (afterSave) {
        try {
            afterSave(budgetKeyOf(tblGLBudget));
        } catch (const std::exception&) {
            // Repositioning the list is a courtesy; the budget is saved.
        }
    }
    return true;
}

bool TfrmGLBudgetAccount::btnOKClick() {
    // With nothing being edited, OK just closes. A failed save keeps the window open.
    if (editing() && !save())
        return false;
    closingAfterOk_ = true;
    close();
    return true;
}

void TfrmGLBudgetAccount::btnCancelClick() {
    tblGLBudget.cancel();
    // The flag means here that the question of saving is settled, although nothing was saved:
    // closeEvent() then closes without asking.
    closingAfterOk_ = true;
    close();
}

void TfrmGLBudgetAccount::btnHelpClick() {
    ui::dialogs().information(_("Help is not available (context %1).").arg(kHelpContext));
}

void TfrmGLBudgetAccount::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;  // a restore from minimized is not a new showing
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
    editGLAccount->setFocus();
    showCaption(false);
    // Done on showing because both startNew() and startEdit() have the record in place before they
    // call show().
    setScaleFromAmounts();
}

void TfrmGLBudgetAccount::closeEvent(QCloseEvent* event) {
    if (!closingAfterOk_ && editing()) {
        try {
            // Text still in a box is moved into the record first. That sets userChanged_ through
            // recordChanged(), so the test below also sees a value typed just before closing.
            dsGLBudget->updateRecord();
        } catch (const std::exception&) {
            userChanged_ = true;  // a value the field refuses is still a change to ask about
        }
        // A new budget the user has not touched is dropped without a question. An existing record
        // in edit state is always asked about.
        if (tblGLBudget.state() == engine::DatasetState::Insert && !userChanged_) {
            tblGLBudget.cancel();
        } else {
            // A minimized window is restored first, so the user can see which budget the question
            // is about.
            if (isMinimized())
                showNormal();
            switch (ui::dialogs().yesNoCancel(_("Do you want to save changes?"))) {
                case ui::Answer::Yes:
                    // If saving fails, the close is refused, and the entries remain for
                    // correction.
                    if (!save())
                        return event->ignore();
                    break;
                case ui::Answer::No:
                    tblGLBudget.cancel();
                    break;
                // Cancel, or closing the question, keeps the window and the record as they are.
                default:
                    return event->ignore();
            }
        }
    }
    closingAfterOk_ = false;
    event->accept();
}

void TfrmGLBudgetAccount::keyPressEvent(QKeyEvent* event) {
    if (shell::swallowAlt(event))
        return;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter moves on like Tab and does not press OK.
        focusNextChild();
        return event->accept();
    }
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        // The year and amount boxes form one column; the sliders between them are skipped.
        QList<QWidget*> column{editGLYear};
        column.append(QList<QWidget*>(editAmount.begin(), editAmount.end()));
        const int at = column.indexOf(focusWidget());
        const int to = at + (event->key() == Qt::Key_Down ? 1 : -1);
        // Focus outside the column gives at = -1, and Down would then make to = 0, which looks
        // valid; hence the separate test of at. Up from the year (to = -1) and Down from the last
        // amount (to = size) fall through to the default handling.
        if (at >= 0 && to >= 0 && to < column.size()) {
            column[to]->setFocus();
            return event->accept();
        }
    }
    QWidget::keyPressEvent(event);
}

bool TfrmGLBudgetAccount::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        const auto combo = std::find(cboSubAccount.begin(), cboSubAccount.end(), watched);
        // Only the three sub-account boxes are meant, and only if the record can be edited;
        // otherwise the key takes its usual course.
        if (combo != cboSubAccount.end() && dsGLBudget->edit()) {
            // The box's place in the array gives the field: the second box has offset 1, so
            // SubAccount2ID is cleared to null.
            const QString field = QStringLiteral("SubAccount%1ID").arg(combo - cboSubAccount.begin() + 1);
            dsGLBudget->guarded([&] { tblGLBudget.fieldByName(field).clear(); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace vorlix::ledger
