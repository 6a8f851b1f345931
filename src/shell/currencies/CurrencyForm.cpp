/*
 * Edits one currency record in a window of its own, with tabs for general data, GL accounts and
 * monthly rates. The caller creates the window, calls startNew or startEdit and then shows it. The
 * edits work on tblCurrency through dsCurrency, and btnOKClick checks and posts the record, then
 * brings the list window up to date. closeRule offers the same save and cancel steps for when the
 * window is closed another way.
 */
#include "shell/currencies/CurrencyForm.h"

#include "shell/currencies/CurrenciesForm.h"
#include "shell/services/EditError.h"
#include "shell/services/GLAccountFieldEditor.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "ui/windows/EntryClose.h"
#include "ui/windows/ButtonPanel.h"
#include "ui/controls/DBEdit.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorlix::shell {

namespace {

constexpr int kCurrencyHelpContext = 430;

struct AccountRow {
    const char* field;
    const char* stem;      // edit and button names: "editAPGLAccount", "btnAPGLAccount"
    const char* nameStem;  // "editAPAccountName"
    const char* caption;
};
// One entry makes one row of the accounts tab and one existence check on the record. The stem
// APDisc, for example, yields editAPDiscGLAccount, btnAPDiscGLAccount, btnAPDiscGLAccounts and
// editAPDiscAccountName. The order is the order on screen, and the gain/loss entry must stay last
// because buildAccountsTab puts its tooltip on the last row.
const AccountRow kAccounts[] = {
    {"APGLAccountID", "AP", "AP", N_("Accounts Payable:")},
    {"APDiscGLAccountID", "APDisc", "APDisc", N_("AP Discounts:")},
    {"ARGLAccountID", "AR", "AR", N_("Accounts Receivable:")},
    {"ARDiscGLAccountID", "ARDisc", "ARDisc", N_("AR Discounts:")},
    {"DfltWriteOffGLAccountID", "DfltWriteOff", "DfltWriteOff", N_("Default AR Write-offs:")},
    {"GainLossExchangeGLAccntID", "GainLossExchange", "GainLossExchange", N_("Gain/Loss on Exchange:")},
};

}  // namespace

TfrmCurrency::TfrmCurrency(QWidget* parent)
    : ui::EntryWindow(parent, Qt::Window),
      tblCurrency(shell().database(), "Currency.DAT"),
      tblGLAccnt(shell().database(), "GLAccnt.DAT") {
    // The list opens a fresh entry window for each New or Edit, so the name comes from the
    // registry instead of being fixed.
    setObjectName(ui::windowRegistry().nextEntryName("frmCurrency"));
    // Callers create this window with new and keep no pointer; closing it is what frees it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Currency");
    // Accounts are only looked up here, never changed, and the flag is set before the table opens.
    tblGLAccnt.readOnly = true;
    tblGLAccnt.open();
    tblCurrency.name = "tblCurrency";
    tblCurrency.open();
    installEditError(tblCurrency);
    // Needs both tables open: the fields come from tblCurrency and the accounts are looked up in
    // tblGLAccnt.
    for (const AccountRow& account : kAccounts)
        GLAccountFieldEditor::requireExisting(tblCurrency.fieldByName(account.field), tblGLAccnt);
    dsCurrency.setDataset(&tblCurrency);
    // Three signals share one slot, so the title follows a changed value, a changed state and a
    // move to another record alike.
    connect(&dsCurrency, &ui::DataSource::recordChanged, this, &TfrmCurrency::dsCurrencyDataChange);
    connect(&dsCurrency, &ui::DataSource::stateChanged, this, &TfrmCurrency::dsCurrencyDataChange);
    connect(&dsCurrency, &ui::DataSource::scrolled, this, &TfrmCurrency::dsCurrencyDataChange);

    PageControl1 = new QTabWidget(this);
    PageControl1->addTab(buildGeneralTab(), "General");
    PageControl1->addTab(buildAccountsTab(), "GL Accounts");
    PageControl1->addTab(buildRatesTab(), "Exch. Rates");
    btnOK = new QPushButton("&OK");
    btnCancel = new QPushButton("&Cancel");
    btnHelp = new QPushButton("&Help");
    QWidget* Panel2 = ui::makeButtonPanel({btnOK, btnCancel, btnHelp}, [this] { Panel2DblClick(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1, 1);
    layout->addWidget(Panel2);
    connect(btnOK, &QPushButton::clicked, this, &TfrmCurrency::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmCurrency::btnCancelClick);
    connect(btnHelp, &QPushButton::clicked, this, &TfrmCurrency::btnHelpClick);
    // Runs after the tabs and buttons are in the layout, since their captions were set in plain
    // English.
    ui::translateComponent(this);
    ui::windowRegistry().add(this);
    setDesignSize(QSize(qRound(440 * ScreenScale), qRound(330 * ScreenScale)));
}

// The edits are child widgets that outlive the members, so they are cut off from the table before
// it goes.
TfrmCurrency::~TfrmCurrency() { dsCurrency.setDataset(nullptr); }

QWidget* TfrmCurrency::buildGeneralTab() {
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    editCurrencyName = new ui::DBEdit;
    editCurrencyName->setObjectName("editCurrencyName");
    editCurrencyName->setDataSource(&dsCurrency);
    editCurrencyName->setDataField("CurrencyName");
    editExchangeRate = new ui::DBEdit;
    editExchangeRate->setObjectName("editExchangeRate");
    editExchangeRate->setDataSource(&dsCurrency);
    editExchangeRate->setDataField("ExchangeRate");
    editExchangeRate->setFixedWidth(qRound(100 * ScreenScale));
    // With a rate of 1.25, a foreign amount of 100 becomes 125.
    editExchangeRate->setToolTip("Factor by which to multiply foreign amount");
    form->addRow("Name:", editCurrencyName);
    form->addRow("Exchange Rate:", editExchangeRate);
    return page;
}

// Builds a row per kAccounts entry: account number, account name and two buttons. A
// GLAccountFieldEditor ties the four widgets to the record's field, and accountFields_ keeps it so
// that controlOf can find the row again.
QWidget* TfrmCurrency::buildAccountsTab() {
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    for (const AccountRow& account : kAccounts) {
        auto* number = new QLineEdit;
        number->setObjectName(QString("edit%1GLAccount").arg(account.stem));
        number->setFixedWidth(qRound(70 * ScreenScale));
        auto* name = new QLineEdit;
        name->setObjectName(QString("edit%1AccountName").arg(account.nameStem));
        auto* pick = new QToolButton;
        pick->setText("...");
        pick->setObjectName(QString("btn%1GLAccount").arg(account.stem));
        auto* list = new QToolButton;
        list->setText("=");
        list->setObjectName(QString("btn%1GLAccounts").arg(account.stem));
        auto* line = new QWidget;
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        for (QWidget* w : std::initializer_list<QWidget*>{number, name, pick, list})
            row->addWidget(w);
        form->addRow(account.caption, line);
        accountFields_.push_back(
            std::make_unique<GLAccountFieldEditor>(dsCurrency, account.field, tblGLAccnt, number, name, pick, list));
    }
    // Relies on the order of kAccounts; an entry added at its end would take over this tooltip.
    accountFields_.back()->numberEdit()->setToolTip("Gain/Loss on Foreign Exchange");  // the last row
    return page;
}

// Builds two groups of 12 edits, 24 in all. Year and period together give both the object name and
// the field name, so TY and 3 make editExchangeRateTY3 bound to ExchangeRateTY3. The table's field
// names must keep to this pattern.
QWidget* TfrmCurrency::buildRatesTab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel("For the GL Financial Statements optional AutoForex feature only:"));
    auto* groups = new QHBoxLayout;
    for (const auto& [year, caption] :
         {std::pair{"LY", N_("Last Year Exchange Rates")}, {"TY", N_("This Year Exchange Rates")}}) {
        auto* group = new QGroupBox(caption);
        auto* form = new QFormLayout(group);
        for (int period = 1; period <= 12; ++period) {
            auto* edit = new ui::DBEdit;
            edit->setObjectName(QString("editExchangeRate%1%2").arg(year).arg(period));
            edit->setDataSource(&dsCurrency);
            edit->setDataField(QString("ExchangeRate%1%2").arg(year).arg(period));
            edit->setFixedWidth(qRound(80 * ScreenScale));
            form->addRow(_("Period %1:").arg(period), edit);
        }
        groups->addWidget(group);
    }
    layout->addLayout(groups);
    return page;
}

// Puts the table into insert state at once, so pending() holds from the start. startEdit only
// moves to the record and begins no edit itself.
void TfrmCurrency::startNew() { dsCurrency.guarded([&] { tblCurrency.insert(); }); }

void TfrmCurrency::startEdit(qint64 currencyId) { tblCurrency.locate({"CurrencyID"}, {currencyId}); }

void TfrmCurrency::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FormShow();
}

// Each show starts on the General tab with the cursor in the name.
void TfrmCurrency::FormShow() {
    PageControl1->setCurrentIndex(0);
    editCurrencyName->setFocus();
}

// The title reads New Currency only while both the ID and the name are null. Once a new record has
// a name, that name is shown, even before the record is posted.
void TfrmCurrency::dsCurrencyDataChange() {
    const engine::Field& name = tblCurrency.fieldByName("CurrencyName");
    if (!tblCurrency.fieldByName("CurrencyID").isNull() || !name.isNull())
        setWindowTitle(name.asString());
    else
        setWindowTitle(_("New Currency"));
}

// Finds the control to focus for a field named in a problem. A field that is neither the name nor
// one of the accounts falls back to the name edit, so the result is never null.
QWidget* TfrmCurrency::controlOf(const QString& field) const {
    if (field == "CurrencyName")
        return editCurrencyName;
    for (const auto& editor : accountFields_)
        if (editor->idField() == field)
            return editor->numberEdit();
    return editCurrencyName;
}

// Turns to the tab first, so that the focused control is on the page in view, and shows the
// message last. A problem outside the General tab leads to the GL Accounts page.
void TfrmCurrency::refuse(const CurrencyRules::Problem& problem) {
    PageControl1->setCurrentIndex(problem.tab == CurrencyRules::Tab::General ? 0 : 1);
    controlOf(problem.field)->setFocus();
    ui::dialogs().error(problem.message);
}

// True while an insert or edit is under way and there is something to post or cancel.
bool TfrmCurrency::pending() const {
    return tblCurrency.state() == engine::DatasetState::Edit || tblCurrency.state() == engine::DatasetState::Insert;
}

// Returns true when the window may go and false when it must stay open, which closeRule relies on.
// With nothing pending it skips checks, posting and the list refresh and simply finishes.
bool TfrmCurrency::btnOKClick() {
    if (pending()) {
        const CurrencyRules rules(tblCurrency.database());
        try {
            // Has to come before the checks, which read the record and not the edit boxes.
            dsCurrency.updateRecord();
            std::optional<CurrencyRules::Problem> problem = CurrencyRules::checkRequired(tblCurrency);
            // Accounts are looked up only when no required value is missing, so the user is told
            // of one problem at a time.
            if (!problem)
                problem = rules.checkAccountsExist(tblCurrency);
            if (problem) {
                refuse(*problem);
                return false;
            }
            // A new record goes through the rules' postNew, an existing one through the table's
            // own post. Both are flushed afterwards.
            if (tblCurrency.state() == engine::DatasetState::Insert)
                rules.postNew(tblCurrency);
            else
                tblCurrency.post();
            tblCurrency.flushBuffers();
        } catch (const engine::EngineError& e) {
            // A key violation is reported as a duplicate name, with the cursor put back in the
            // name edit. Other engine errors are shown in their own words.
            if (e.code() != engine::KeyViolation) {
                ui::dialogs().error(e.message());
                return false;
            }
            refuse({CurrencyRules::Tab::General, "CurrencyName", _("Currency Name must be unique")});
            return false;
        } catch (const std::exception& e) {
            const QString message = ui::errorMessage(e);
            // A duplicate name can also arrive as an ordinary exception, known only by its text.
            // The wording here must match the translated message that is thrown, or the user gets
            // the message without the move to the name edit.
            if (message == _("Currency Name must be unique"))
                refuse({CurrencyRules::Tab::General, "CurrencyName", message});
            else
                ui::dialogs().error(message);
            return false;
        }
        // Does nothing when no list window exists. Otherwise the list rereads its table and then
        // moves to the saved currency by ID, which still finds it when a new name has changed its
        // place in the order.
        if (auto* list = qobject_cast<TfrmCurrencies*>(ui::windowRegistry().find("frmCurrencies"))) {
            const qint64 id = tblCurrency.fieldByName("CurrencyID").asInteger();
            list->dsCurrency.guarded([&] {
                list->tblCurrency.refresh();
                list->locate(id);
            });
        }
    }
    finish();
    return true;
}

void TfrmCurrency::btnCancelClick() {
    // Drops the pending insert or edit first, so the window does not finish with one still under
    // way.
    dsCurrency.cancel();
    finish();
}

void TfrmCurrency::btnHelpClick() {
    ui::dialogs().information(_("Help is not available (context %1).").arg(kCurrencyHelpContext));
}

// Tells the entry window whether something is pending, whether it is a new record nobody has
// touched, and how to save or discard. A fresh startNew window gives true and true; once the
// record is modified the second turns false. The save step passes on btnOKClick's result, so a
// refused save is reported as false. Both steps capture this and must not be called after the
// window is gone.
ui::EntryCloseRule TfrmCurrency::closeRule() {
    return {pending(), tblCurrency.state() == engine::DatasetState::Insert && !tblCurrency.modified(),
            [this] { return btnOKClick(); }, [this] { dsCurrency.cancel(); }};
}

}  // namespace vorlix::shell
