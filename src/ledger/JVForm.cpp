/*
 * Runs the entry window of one journal voucher, with a header record in tblJV and its lines in the
 * detail table of lines_. A window starts from createNew or openExisting, and its first show event
 * opens the lines and fills the grid. Line changes reach the header and the totals label through
 * callbacks set in FormCreate. OK goes through saveVoucher, which posts the pending line before it
 * looks at the header, while Cancel and closing undo what is pending. The Unposting flag lifts the
 * lock on posted vouchers while btnUnpostClick works.
 */
#include "JVForm.h"

#include "FiscalPeriods.h"
#include "ImportJVDataForm.h"
#include "JVLineError.h"
#include "JVLineImport.h"
#include "JVNumbering.h"
#include "JVSave.h"
#include "JVUnposting.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/Formats.h"
#include "ui/Translate.h"
#include "ui/WindowRegistry.h"

#include <QCloseEvent>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorlix::ledger {

using engine::DatasetState;

// The widgets belong to the form as Qt children and are only pointed to from here, but the two
// data sources are owned by this struct and end with it.
struct TfrmJV::Ui {
    ui::DataSource dsJV, dsJVDet;
    ui::DBEdit* editJVNumber;
    ui::DBEdit* editTransDate;
    ui::DBEdit* editGLPeriod;
    ui::DBEdit* editGLYear;
    ui::DBEdit* editTransDescription;
    ui::DBCheckBox* chkRecurring;
    ui::DBCheckBox* chkAutoReverse;
    QLabel* lblPosted;
    QPushButton* btnUnpost;
    ui::DBGrid* DBGrid1;
    QPushButton *btnNew, *btnDelete, *btnGLAccounts, *btnHistory;
    QPushButton *btnOK, *btnOKNew, *btnCancel, *btnHelp;
    QMenu* popup;
};

TfrmJV::TfrmJV(QWidget* parent)
    : QWidget(parent, Qt::Window),
      DebitTotal(lines_.totals.debit),
      CreditTotal(lines_.totals.credit),
      NextLineSeq(lines_.nextLineSeq),
      LastLineDescription(lines_.lastLineDescription),
      lines_(shell::shell().database()),
      tblJV_(std::make_unique<engine::Table>(shell::shell().database(), "JV.DAT")),
      ui_(std::make_unique<Ui>()) {
    // The window frees itself when it closes, so a pointer returned by createNew or openExisting
    // must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(ui::windowRegistry().nextEntryName("frmJV"));
    FormCreate();
    ui::windowRegistry().add(this);
}

// Both data sources let go of their datasets here, while the tables still exist; the members are
// destroyed after this body has run.
TfrmJV::~TfrmJV() {
    ui_->dsJVDet.setDataset(nullptr);
    ui_->dsJV.setDataset(nullptr);
}

// The append runs tblJVBeforeInsert and then tblJVNewRecord, so the voucher has its numbers and
// defaults before the window is shown. If it throws, the window is deleted and the caller gets the
// exception. Showing the window is left to the caller.
TfrmJV* TfrmJV::createNew(QWidget* parent) {
    auto* w = new TfrmJV(parent);
    try {
        w->tblJV().append();
    } catch (...) {
        delete w;
        throw;
    }
    w->showTotals();
    return w;
}

TfrmJV* TfrmJV::createForCopy(QWidget* parent) {
    return createNew(parent);
}

// Returns nullptr, with the window already deleted, when no voucher has this id. The caller must
// test the result before showing it.
TfrmJV* TfrmJV::openExisting(qint64 jvid, QWidget* parent) {
    auto* w = new TfrmJV(parent);
    if (!w->tblJV().locate({"JVID"}, {jvid})) {
        delete w;
        return nullptr;
    }
    // The lines are not loaded until the window is shown, so the totals come from the header for
    // now. Credits are kept negative: a JVAmount of 150.00 gives a debit total of 150.00 and a
    // credit total of -150.00.
    const auto amount = w->tblJV().fieldByName("JVAmount").asCurrency();
    w->DebitTotal = amount;
    w->CreditTotal = -amount;
    w->lblTotals->setText(JVTotals{amount, -amount}.text(false));
    w->dsJVDataChange();
    return w;
}

void TfrmJV::FormCreate() {
    setWindowTitle(_("Journal Voucher"));
    auto& u = *ui_;
    // Makes an edit box bound to a header field, sized by the width of the digit 0. The 8
    // characters of JVNumber give a fixed width of 8 digits plus 12 pixels; above 20 characters,
    // as with the 50 of TransDescription, the width is only a minimum and the box can grow.
    auto edit = [&](const QString& field, int chars) {
        auto* e = new ui::DBEdit(this);
        e->setObjectName("edit" + field);
        e->setDataSource(&u.dsJV);
        e->setDataField(field);
        const int width = fontMetrics().horizontalAdvance('0') * chars + 12;
        if (chars > 20)
            e->setMinimumWidth(width);
        else
            e->setFixedWidth(width);
        return e;
    };
    u.editJVNumber = edit("JVNumber", 8);
    u.editTransDate = edit("TransDate", 11);
    u.editGLPeriod = edit("GLPeriod", 3);
    u.editGLYear = edit("GLYear", 5);
    u.editTransDescription = edit("TransDescription", 50);
    u.chkRecurring = new ui::DBCheckBox(this);
    u.chkRecurring->setText("Periódico");  // fixed Spanish caption
    u.chkRecurring->setObjectName("chkRecurring");
    u.chkRecurring->setDataSource(&u.dsJV);
    u.chkRecurring->setDataField("Recurring");
    u.chkAutoReverse = new ui::DBCheckBox(this);
    u.chkAutoReverse->setText(_("Auto-Reverse"));
    u.chkAutoReverse->setToolTip(_("Create reversing JV in next period"));
    u.chkAutoReverse->setDataSource(&u.dsJV);
    u.chkAutoReverse->setDataField("AutoReverse");
    u.lblPosted = new QLabel(_("POSTED"), this);
    u.lblPosted->setStyleSheet("color: red; font-weight: bold");
    u.btnUnpost = new QPushButton(_("Unpost this JV"), this);

    auto* header = new QGridLayout;
    header->addWidget(new QLabel(_("JV no.:"), this), 0, 0);
    header->addWidget(u.editJVNumber, 0, 1);
    header->addWidget(new QLabel(_("Date:"), this), 0, 2);
    header->addWidget(u.editTransDate, 0, 3);
    header->addWidget(new QLabel(_("Period:"), this), 0, 4);
    header->addWidget(u.editGLPeriod, 0, 5);
    header->addWidget(u.editGLYear, 0, 6);
    header->addWidget(u.chkRecurring, 0, 7);
    header->addWidget(u.chkAutoReverse, 0, 8);
    header->addWidget(u.lblPosted, 0, 9, Qt::AlignRight);
    header->addWidget(new QLabel(_("Description:"), this), 1, 0);
    header->addWidget(u.editTransDescription, 1, 1, 1, 8);
    header->addWidget(u.btnUnpost, 1, 9, Qt::AlignRight);
    header->setColumnStretch(9, 1);

    u.DBGrid1 = new ui::DBGrid(this);
    u.DBGrid1->setObjectName("DBGrid1");
    u.btnNew = new QPushButton(_("New line"), this);
    u.btnDelete = new QPushButton(_("Delete line"), this);
    u.btnGLAccounts = new QPushButton(_("GL Accounts"), this);
    u.btnHistory = new QPushButton(_("History"), this);
    auto* side = new QVBoxLayout;
    for (auto* b : {u.btnNew, u.btnDelete, u.btnGLAccounts, u.btnHistory})
        side->addWidget(b);
    side->addStretch();
    auto* middle = new QHBoxLayout;
    middle->addWidget(u.DBGrid1, 1);
    middle->addLayout(side);

    lblTotals = new QLabel(this);
    lblTotals->setObjectName("lblTotals");
    u.btnOK = new QPushButton(_("&OK"), this);
    u.btnOK->setDefault(true);
    u.btnOKNew = new QPushButton(_("OK && &New"), this);
    u.btnCancel = new QPushButton(_("&Cancel"), this);
    u.btnHelp = new QPushButton(_("&Help"), this);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblTotals, 1);
    for (auto* b : {u.btnOK, u.btnOKNew, u.btnCancel, u.btnHelp})
        bottom->addWidget(b);

    auto* root = new QVBoxLayout(this);
    root->addLayout(header);
    root->addLayout(middle, 1);
    root->addLayout(bottom);

    u.popup = new QMenu(this);
    u.popup->addAction(_("New"), QKeySequence("Ctrl+Ins"), this, [this] { btnNewClick(); });
    u.popup->addAction(_("Delete"), QKeySequence("Ctrl+Del"), this, [this] { btnDeleteClick(); });
    u.popup->addSeparator();
    u.popup->addAction(_("Import JV Data"), this, [this] { mnuImportJVDataClick(); });
    u.popup->addAction(_("History"), this, [this] { mnuHistoryClick(); });
    u.DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(u.DBGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // A posted voucher gets no menu, since its entries would change the lines.
        if (!tblJV().fieldByName("Posted").asBoolean())
            ui_->popup->popup(ui_->DBGrid1->viewport()->mapToGlobal(at));
    });

    connect(u.btnOK, &QPushButton::clicked, this, [this] { btnOKClick(false); });
    connect(u.btnOKNew, &QPushButton::clicked, this, [this] { btnOKClick(true); });
    connect(u.btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    connect(u.btnNew, &QPushButton::clicked, this, [this] { btnNewClick(); });
    connect(u.btnDelete, &QPushButton::clicked, this, [this] { btnDeleteClick(); });
    connect(u.btnUnpost, &QPushButton::clicked, this, [this] { btnUnpostClick(); });
    connect(u.btnGLAccounts, &QPushButton::clicked, this, [this] { btnGLAccountsClick(); });
    connect(u.btnHistory, &QPushButton::clicked, this, [this] { mnuHistoryClick(); });
    u.btnHelp->setEnabled(false);  // no help pages are installed

    // The lines object reaches the header through these callbacks and not through the form itself.
    // Setting JVAmount needs a header in edit or insert state, which is what enterHeaderEdit
    // provides.
    lines_.enterHeaderEdit = [this] { enterHeaderEdit(); };
    lines_.headerDescription = [this] { return tblJV().fieldByName("TransDescription").asString(); };
    lines_.setHeaderAmount = [this](engine::Currency amount) {
        tblJV().fieldByName("JVAmount").setValue(QVariant::fromValue(amount));
    };
    lines_.totalsChanged = [this] { showTotals(); };

    auto& jv = tblJV();
    jv.name = "tblJV";
    jv.onNewRecord = [this](engine::Dataset&) { tblJVNewRecord(); };
    jv.beforeInsert = [this](engine::Dataset&) { tblJVBeforeInsert(); };
    jv.beforeEdit = [this](engine::Dataset&) { tblJVBeforeEdit(); };
    jv.open();
    // A short date format that begins with M puts the month first, as in "Mar 5, 2024"; other
    // formats give "05 Mar 2024".
    jv.fieldByName("TransDate").displayFormat =
        shell::ShortDateFormat.left(1).toUpper() == "M" ? "MMM d, yyyy" : "dd MMM yyyy";
    // A new date overwrites the period and the year, even when they were typed by hand, so code
    // that sets all three must set the date first. A cleared date leaves both as they are.
    jv.fieldByName("TransDate").onChange = [this](engine::Field& f) {
        if (f.isNull())
            return;
        const auto p = fiscalPeriodOf(f.asDate(), CompanyPeriods::read(shell::shell().tblCompany()).yearEndMonth);
        tblJV().fieldByName("GLPeriod").setValue(p.period);
        tblJV().fieldByName("GLYear").setValue(p.year);
    };
    // Throwing is what rejects the value. An empty period passes here, so that the field can be
    // cleared while editing.
    jv.fieldByName("GLPeriod").onValidate = [](engine::Field& f) {
        if (!f.isNull() && (f.asInteger() < 1 || f.asInteger() > 12))
            throw std::runtime_error(_("Period must be from 1 to 12").toStdString());
    };
    // The year 2017 is shown as "2017" but offered for editing as "17", the form that onSetText
    // reads back.
    jv.fieldByName("GLYear").onGetText = [](const engine::Field& f, bool forDisplay) {
        return f.isNull() ? QString() : forDisplay ? f.asString() : f.asString().mid(2, 2);
    };
    jv.fieldByName("GLYear").onSetText = [](engine::Field& f, const QString& text) {
        if (text.trimmed().isEmpty())
            return f.clear();
        bool ok = false;
        // Text that is not a number turns into 0 here, but ok is then false and the result is
        // refused below. A negative result from yearFromTwoDigits is refused as well.
        const int year = yearFromTwoDigits(text.trimmed().toInt(&ok));
        if (!ok || year < 0)
            throw std::runtime_error(
                (_("Period invalid...") + "\n" + _("Enter year as 2 digits.") + "\n" + _("Example: for 2017 enter 17"))
                    .toStdString());
        f.setValue(year);
    };
    u.dsJV.setDataset(&jv);
    // Connected after setDataset, so signals sent while attaching do not reach the handler;
    // createNew and openExisting bring the title and buttons up to date themselves.
    connect(&u.dsJV, &ui::DataSource::recordChanged, this, [this] { dsJVDataChange(); });
    connect(&u.dsJV, &ui::DataSource::stateChanged, this, [this] { dsJVDataChange(); });
    ui::translateComponent(this);
    resize(ui::scaled(900, shell::ScreenScale), ui::scaled(420, shell::ScreenScale));
}

// Runs inside every append, both for createNew and for OK && New, so the numbers are taken before
// the user has typed anything.
void TfrmJV::tblJVNewRecord() {
    const JVNumbers numbers = takeNextJVNumbers(shell::shell().database());
    auto& jv = tblJV();
    jv.fieldByName("JVID").setValue(numbers.jvid);
    jv.fieldByName("JVNumber").setValue(numbers.jvNumber);
    // This also fills GLPeriod and GLYear, through the onChange handler of the field.
    jv.fieldByName("TransDate").setValue(QDate::currentDate());
    jv.fieldByName("AutoReverse").setValue(false);
    jv.fieldByName("Recurring").setValue(false);
    jv.fieldByName("Posted").setValue(false);
    jv.fieldByName("Source").setValue("GL");
    jv.fieldByName("TransType").setValue("JV");
}

// Runs before the new record exists. The totals and the line sequence must start afresh here,
// because OK && New reuses the same window and lines object for the next voucher.
void TfrmJV::tblJVBeforeInsert() {
    lines_.totals = {};
    lines_.nextLineSeq = 1;
    showTotals();
}

// The exception is what stops the edit of a posted voucher. It also reaches callers that get here
// through enterHeaderEdit, so a change to a line cannot put a posted header into edit state.
void TfrmJV::tblJVBeforeEdit() {
    // Unposting has to change a posted voucher, so it passes the lock and leaves the totals alone.
    if (Unposting)
        return;
    if (tblJV().fieldByName("Posted").asBoolean())
        throw std::runtime_error(
            (_("Posted JVs cannot be changed...") + "\n\n" +
             _("To make changes you need to unpost the JV using the button at the top right") + "\n" +
             _("(not available for JVs from a prior closed year, but you can re-open the year)."))
                .toStdString());
    // The running totals start again from the stored amount, so later line changes are counted
    // from what the header holds.
    lines_.resetFromHeader(tblJV().fieldByName("JVAmount").asCurrency());
    showTotals();
}

// Does nothing in insert or edit state, where the header can already be changed; calling edit
// again would not be needed.
void TfrmJV::enterHeaderEdit() {
    if (tblJV().state() == DatasetState::Browse)
        tblJV().edit();
}

// Brings the title, the POSTED label and the buttons in line with the header. It runs on signals
// of the data source and after each change of the totals, so it must not change the record itself.
void TfrmJV::dsJVDataChange() {
    auto& jv = tblJV();
    if (!jv.active())
        return;
    const bool isNew = jv.state() == DatasetState::Insert;
    // A new voucher is called "New Journal Voucher" until it has both a number and a description.
    // After that, and for a stored voucher, the title is for example "JV 1045".
    setWindowTitle((isNew && (jv.fieldByName("JVNumber").isNull() || jv.fieldByName("TransDescription").isNull()))
                       ? _("New Journal Voucher")
                       : _("JV ") + jv.fieldByName("JVNumber").asString());
    const bool posted = jv.fieldByName("Posted").asBoolean();
    ui_->lblPosted->setVisible(posted);
    ui_->btnUnpost->setVisible(posted);
    ui_->btnNew->setEnabled(!posted);
    ui_->btnDelete->setEnabled(!posted);
}

void TfrmJV::showTotals() {
    lblTotals->setText(lines_.totalsText());
    dsJVDataChange();
}

// Opens the lines of the current header and builds the grid columns for them. On failure the
// message has already been shown, and the caller only has to undo its header and close.
bool TfrmJV::OpenDetailMemoryTable() {
    try {
        // The second argument is false for a header in insert state, which has no stored lines
        // yet.
        lines_.open(tblJV().fieldByName("JVID").asInteger(), tblJV().state() != DatasetState::Insert);
    } catch (const JVInstancesExhausted& e) {
        // This case is reported as information and not as an error, so it must stay ahead of the
        // general handler.
        ui::dialogs().information(QString::fromStdString(e.what()));
        return false;
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
        return false;
    }
    ui_->dsJVDet.setDataset(&lines_.table());
    auto col = [](const char* field, const char* title, int width, Qt::Alignment titleAlign = {}) {
        ui::GridColumn c;
        c.fieldName = field;
        c.title = _(title);
        c.width = ui::scaled(width, shell::ScreenScale);
        c.titleAlignment = titleAlign;
        return c;
    };
    auto& t = lines_.table();
    t.fieldByName("Debit").displayFormat = "#,###,##0.00#;; ;";
    t.fieldByName("Credit").displayFormat = "#,###,##0.00#;; ;";
    t.fieldByName("GLAmount").displayFormat = ui::kBalanceFormat;
    std::vector<ui::GridColumn> columns{col("Debit", "Debit", 88, Qt::AlignCenter),
                                        col("Credit", "Credit", 88, Qt::AlignCenter), col("GLAccount", "GL Account", 76)};
    int nameWidth = 450;
    // A sub-account level gets a column only if its table has rows. When GLAcSub1 alone has some,
    // the Sub1 column is added and the name column shrinks twice, from 450 to 370, before scaling.
    for (int i = 1; i <= 3; ++i) {
        engine::Table list(shell::shell().database(), QString("GLAcSub%1").arg(i));
        list.open();
        if (list.isEmpty())
            nameWidth -= 40;  // hidden sub-account columns give the name column less room
        else
            columns.push_back(col(i == 1 ? "SubAccount1" : i == 2 ? "SubAccount2" : "SubAccount3",
                                  i == 1 ? "Sub1" : i == 2 ? "Sub2" : "Sub3", 40));
    }
    columns.push_back(col("AccountNamewSubs", "Name", nameWidth));
    columns.push_back(col("LineDescription", "Description", 190));
    ui_->DBGrid1->setColumns(columns);
    ui_->DBGrid1->setDataSource(&ui_->dsJVDet);
    return true;
}

void TfrmJV::LoadDetailMemoryTable() {
    lines_.load();
}

void TfrmJV::DropDetailMemoryTable() {
    // The grid must let go of the table before it is dropped.
    ui_->dsJVDet.setDataset(nullptr);
    lines_.drop();
}

// Show events also arrive when a minimized or hidden window returns, so the lines are opened only
// if they are not open yet.
void TfrmJV::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!lines_.isOpen())
        FormShow();
}

// Without its lines the voucher cannot be worked on, so a failed open cancels the pending line and
// header and closes the window.
void TfrmJV::FormShow() {
    if (!OpenDetailMemoryTable()) {
        lines_.cancelPending();
        if (tblJV().state() != DatasetState::Browse)
            tblJV().cancel();
        // The close is queued because this runs inside the show event, and closing also deletes
        // the window.
        QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection);
        return;
    }
    dsJVDataChange();
    // Zero means not yet recorded, so the size is kept from the first successful open and later
    // calls do not replace it.
    if (FittedClientHeight == 0) {
        FittedClientHeight = height();
        FittedClientWidth = width();
    }
}

// Shows the message and moves the focus to where the error lies: an error on TransDescription goes
// to its edit box, one on a column of the grid to that cell in the current row.
void TfrmJV::showLineError(const JVLineError& e) {
    ui::dialogs().error(QString::fromStdString(e.what()));
    // JVID has no control on this form, so it serves as the fallback that leads on to the grid
    // when the header lacks the column.
    if (QWidget* control = ui_->dsJV.controlOf(tblJV().fieldByName(
            tblJV().findField(e.column()) != nullptr ? e.column() : "JVID"))) {
        control->setFocus();
        return;
    }
    ui_->DBGrid1->setFocus();
    for (int c = 0; c < ui_->DBGrid1->columnCount(); ++c)
        if (ui_->DBGrid1->columns()[c].fieldName.compare(e.column(), Qt::CaseInsensitive) == 0)
            ui_->DBGrid1->setCurrentIndex(ui_->DBGrid1->model()->index(ui_->DBGrid1->currentIndex().row(), c));
}

// Returns true when the voucher is written or there was nothing to write, and false when the
// window must stay open. Callers drop the detail table only after true, since a refused voucher
// still needs its lines.
bool TfrmJV::saveVoucher() {
    try {
        lines_.checkDescriptionLengths(tblJV().fieldByName("TransDescription").asString());
        // The text still in the grid's editor goes into the line first, and then the line is
        // posted. Both come before the header test, because posting a line can put the header into
        // edit state.
        ui_->dsJVDet.updateRecord();
        lines_.postPending();
        if (tblJV().state() == DatasetState::Browse)
            return true;
        ui_->dsJV.updateRecord();
        JVSave save(shell::shell().database(), tblJV(), lines_);
        // The header check is skipped for a voucher that is posted or being unposted; otherwise
        // its result decides whether anything is written.
        const bool checked = Unposting || tblJV().fieldByName("Posted").asBoolean() ||
                             save.checkHeader(CompanyPeriods::read(shell::shell().tblCompany()));
        if (!checked)
            return false;
        save.write();
        HeaderSaved = true;
        return true;
    } catch (const JVLineError& e) {
        // The more specific handler comes first, because only a JVLineError names the column to
        // which the focus can go.
        showLineError(e);
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
    }
    return false;
}

// Saves, then either closes the window or starts the next voucher in it. A failed save leaves
// everything as it was, so the user can correct the entry.
void TfrmJV::btnOKClick(bool andNew) {
    if (!saveVoucher())
        return;
    DropDetailMemoryTable();
    if (!andNew) {
        close();
        return;
    }
    // Read before the append, which makes the new voucher the current record.
    const QVariant year = tblJV().fieldByName("GLYear").value(), period = tblJV().fieldByName("GLPeriod").value(),
                   date = tblJV().fieldByName("TransDate").value();
    HeaderSaved = false;
    try {
        tblJV().append();
        // The date goes first because setting it works out the period and year again. If a voucher
        // dated in January was booked to period 12 by hand, the line below brings the 12 back for
        // the next one.
        tblJV().fieldByName("TransDate").setValue(date);
        tblJV().fieldByName("GLYear").setValue(year);
        tblJV().fieldByName("GLPeriod").setValue(period);
    } catch (const std::exception& e) {
        // The previous voucher is already written at this point, so only the new one is lost.
        ui::dialogs().error(ui::errorMessage(e));
        close();
        return;
    }
    // tblJVBeforeInsert does not reset this text, so it is cleared here to keep it out of the next
    // voucher.
    LastLineDescription.clear();
    ui_->editJVNumber->setFocus();
    if (!OpenDetailMemoryTable()) {
        tblJV().cancel();
        close();
    }
}

// Everything pending is cancelled before the close, so that closeEvent has no changes left to ask
// about.
void TfrmJV::btnCancelClick() {
    lines_.cancelPending();
    if (tblJV().state() != DatasetState::Browse)
        tblJV().cancel();
    DropDetailMemoryTable();
    close();
}

// Three cases: nothing pending closes at once, real changes bring up the question, and a new
// voucher that was never touched is cancelled without asking. Ignoring the event keeps the window
// open.
void TfrmJV::closeEvent(QCloseEvent* event) {
    const auto header = tblJV().state();
    // A line still being edited counts as a change even when the header is in browse state.
    const bool linePending = lines_.isOpen() && lines_.table().state() != DatasetState::Browse;
    if (header == DatasetState::Browse && !linePending) {
        event->accept();
        return;
    }
    if (header == DatasetState::Edit || (header == DatasetState::Insert && tblJV().modified()) || linePending) {
        // Restored first, so that the user sees which voucher the question is about.
        if (isMinimized())
            showNormal();
        switch (ui::dialogs().yesNoCancel(_("Do you want to save changes?"), ui::Answer::Yes)) {
            case ui::Answer::Yes:
                if (!saveVoucher()) {
                    // A save that failed has shown its reason, and closing now would lose the
                    // entry.
                    event->ignore();
                    return;
                }
                DropDetailMemoryTable();
                break;
            case ui::Answer::No:
                lines_.cancelPending();
                tblJV().cancel();
                DropDetailMemoryTable();
                break;
            default:
                // Cancel leaves the header and the lines as they are, ready for further editing.
                event->ignore();
                return;
        }
    } else {
        tblJV().cancel();
        DropDetailMemoryTable();
    }
    event->accept();
}

// The button, the grid menu and Page Down all end here. The lines may not be open, so this is
// tested before the grid is touched.
void TfrmJV::btnNewClick() {
    if (!lines_.isOpen())
        return;
    ui_->DBGrid1->setFocus();
    ui_->dsJVDet.guarded([this] { lines_.table().append(); });
}

// An empty table has no current line to delete, so the call is ignored.
void TfrmJV::btnDeleteClick() {
    if (!lines_.isOpen() || lines_.table().isEmpty())
        return;
    ui_->DBGrid1->setFocus();
    ui_->dsJVDet.guarded([this] { lines_.table().deleteRecord(); });
}

void TfrmJV::mnuImportJVDataClick() {
    if (!lines_.isOpen() || tblJV().fieldByName("Posted").asBoolean())
        return;
    // A half-entered line is posted before the import starts to work on the same lines object.
    ui_->dsJVDet.guarded([this] { lines_.postPending(); });
    // The dialog is created only when the import calls back for it, and it is gone again when the
    // callback returns.
    JVLineImport::run(shell::shell().database(), lines_, [this] {
        TfrmImportJVData dialog(this);
        return ui::dialogs().runModal(dialog) == QDialog::Accepted;
    });
}

// The user confirms before the lock is requested, and a refusal at either step leaves the voucher
// posted.
void TfrmJV::btnUnpostClick() {
    const qint64 jvid = tblJV().fieldByName("JVID").asInteger();
    JVUnposting unposting(shell::shell().database(), jvid);
    if (!unposting.confirm() || !unposting.lockGLActual())
        return;
    // While this is set, tblJVBeforeEdit lets a posted header be edited and saveVoucher skips the
    // header check. It must be cleared on both ways out, or posted vouchers would stay open to
    // changes in this window.
    Unposting = true;
    try {
        unposting.unpost();
    } catch (const std::exception& e) {
        Unposting = false;
        ui::dialogs().error(ui::errorMessage(e));
        return;
    }
    Unposting = false;
    // The header is read again first, because the label and buttons set by dsJVDataChange depend
    // on its Posted field.
    tblJV().refresh();
    LoadDetailMemoryTable();
    dsJVDataChange();
}

void TfrmJV::btnGLAccountsClick() {
    if (!shell::shell().HasAccess("GLAccounts", _("GL Accounts")))
        return;
    // When the registry gives no window, nothing happens.
    if (QWidget* w = ui::windowRegistry().findOrCreate("frmGLAccounts")) {
        w->showNormal();
        w->raise();
    }
}

// Opens the history without passing on an account or a year, unlike openGLHistory.
void TfrmJV::mnuHistoryClick() {
    if (!shell::shell().HasAccess("GLHistory", _("GL History")))
        return;
    if (QWidget* w = ui::windowRegistry().findOrCreate("frmGLHistory")) {
        w->showNormal();
        w->raise();
    }
}

// Qt passes a key up to this window only if the focused child did not use it. With no lines open,
// Page Down gets the default handling.
void TfrmJV::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_PageDown && lines_.isOpen()) {
        btnNewClick();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace vorlix::ledger
