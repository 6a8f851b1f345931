/*
 * Prints the waiting cheques of one bank and settles their numbers. Choosing a bank builds a
 * ChequeRun, from which the count and total are shown. OK asks for the first number and the
 * printer, then printRun locks the cheque table, builds the run afresh, stores the numbers, prints
 * and asks whether the paper came out right. Numbers are stored before printing, so a failure or a
 * "No" has to reset them. Refused entries leave the dialog open for another try, while a finished
 * or failed run closes it.
 */
#include "payables/cheques/APChequesPrintForm.h"

#include "engine/DisplayFormat.h"
#include "engine/Query.h"
#include "ledger/vouchers/posting/TableLockHold.h"
#include "payables/cheques/APChequeReport.h"
#include "report/engine/ReportGenerator.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/services/ReportPrinting.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/ProgressPanel.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

#include <QComboBox>
#include <QFormLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorlix::payables {

namespace {

bool unitedStates() {
    return shell::UserCountry == "United States";
}

engine::Database& database() {
    return shell::shell().database();
}

}  // namespace

// Lower case, for use inside sentences; callers append the plural ending themselves.
QString chequeNoun() {
    return unitedStates() ? _("check") : _("cheque");
}

// True when the user confirmed the printed cheques. The dialog reads the banks while it is
// constructed, so the try covers its creation as well as its run.
bool printCheques(QWidget* parent) {
    if (!shell::printerReady())
        return false;
    try {
        TfrmAPChequesPrint dialog(parent);
        return ui::dialogs().runModal(dialog) == QDialog::Accepted;
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
        return false;
    }
}

TfrmAPChequesPrint::TfrmAPChequesPrint(QWidget* parent) : QDialog(parent) {
    setObjectName("frmAPChequesPrint");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(unitedStates() ? _("Print AP Checks") : _("Print AP Cheques"));
    lblRecordCount = new QLabel(this);
    lblRecordCount->setObjectName("lblRecordCount");
    lblRecordCount->setAlignment(Qt::AlignCenter);
    const ui::ProgressPanel panel = ui::makeProgressPanel(*this, lblRecordCount);
    ProgressBar1 = panel.bar;
    ProgressBar1->hide();
    btnOK = panel.btnOK;
    btnCancel = panel.btnCancel;
    btnOK->setDefault(true);

    auto* bankRow = new QFormLayout;
    cboBank = new QComboBox(this);
    cboBank->setObjectName("cboBank");
    bankRow->addRow(_("Bank:"), cboBank);
    // Puts the bank row above the progress panel; the cast relies on makeProgressPanel having
    // given the dialog a QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->insertLayout(0, bankRow);

    connect(btnOK, &QPushButton::clicked, this, &TfrmAPChequesPrint::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    FillBankCombo();
    // Called by hand for the first count: the combo's activated signal comes from the user's
    // choice, not from setCurrentIndex.
    cboBankClick();
    connect(cboBank, &QComboBox::activated, this, &TfrmAPChequesPrint::cboBankClick);
}

TfrmAPChequesPrint::~TfrmAPChequesPrint() = default;

// Fills the combo and bankIds_ side by side, so a combo index is also the index of the bank's id.
// Both must be cleared and extended together.
void TfrmAPChequesPrint::FillBankCombo() {
    cboBank->clear();
    bankIds_.clear();
    engine::Query banks(database());
    banks.sql = {"SELECT BankID, BankName, CurrencyID FROM Bank ORDER BY BankName, BankID"};
    banks.open();
    const qint64 home = shell::shell().tblCompany().fieldByName("DefaultCurrencyID").asInteger();
    int homeBank = -1;
    for (banks.first(); !banks.eof(); banks.next()) {
        // Remembers the first bank in the company's currency; count() is read before addItem, so
        // it is the index this bank is about to get. With no default currency or no match, the
        // first bank is selected.
        if (homeBank < 0 && home >= 1 && banks.fieldByName("CurrencyID").asInteger() == home)
            homeBank = cboBank->count();
        cboBank->addItem(banks.fieldByName("BankName").asString());
        bankIds_.push_back(banks.fieldByName("BankID").asInteger());
    }
    if (cboBank->count() > 0)
        cboBank->setCurrentIndex(std::max(homeBank, 0));
}

qint64 TfrmAPChequesPrint::selectedBankId() const {
    const int index = cboBank->currentIndex();
    // 0 stands for no bank selected, as when the table is empty.
    return index >= 0 ? bankIds_[size_t(index)] : 0;
}

int TfrmAPChequesPrint::ChequesToPrint() const {
    return run_ ? int(run_->payments().size()) : 0;
}

void TfrmAPChequesPrint::cboBankClick() {
    ui::guarded([&] {
        ui::WaitCursor hourglass;
        // Replaces the previous bank's run; ChequesToPrint and the total below read the new one.
        run_ = std::make_unique<ChequeRun>(database(), selectedBankId());
        QString text = QString::number(ChequesToPrint()) +
                       (unitedStates() ? _(" check(s) to be printed") : _(" cheque(s) to be printed"));
        if (ChequesToPrint() > 0) {
            engine::Currency total;
            for (const ChequePayment& p : run_->payments())
                total += p.amount;
            // The total is labelled with the first payment's currency, and front() needs the run
            // to be non-empty, as tested above.
            text += "\n" + engine::formatMoney(total, ui::kAmountFormat) + " " +
                    run_->payments().front().currencyName;
        }
        lblRecordCount->setText(text);
    });
}

// Returns nullopt both for Cancel and after a refused entry has been reported; btnOKClick then
// simply returns, and the dialog stays open.
std::optional<qint64> TfrmAPChequesPrint::askFirstNumber() {
    QInputDialog ask(this);
    ask.setObjectName("FirstChequeNo");
    ask.setWindowTitle(ui::applicationTitle());
    ask.setLabelText(_("Please enter the number of the first ") + chequeNoun() + "...");
    if (ui::dialogs().runModal(ask) != QDialog::Accepted)
        return std::nullopt;
    const QString typed = ask.textValue();
    bool isNumber = false;
    const qint64 first = typed.trimmed().toLongLong(&isNumber);
    if (!isNumber) {
        ui::dialogs().error(_("'%1' is not a valid integer value").arg(typed));
        return std::nullopt;
    }
    // Zero passes this test; just negative numbers are refused.
    if (first < 0) {
        ui::dialogs().error("'" + typed + "'" + _(" is not a valid ") + chequeNoun() + _(" no"));
        return std::nullopt;
    }
    // The stored number has eight characters: a run must not pass the largest.
    if (!run_->fits(first)) {
        ui::dialogs().error("'" + typed + "'" + _(" is too large: the numbers of this run would pass ") +
                            "99,999,999");
        return std::nullopt;
    }
    const QStringList used = run_->usedNumbers(first);
    // Reused numbers are a warning, not a refusal. Cancel is the preset answer, so a hasty Enter
    // does not print them.
    if (!used.isEmpty() &&
        ui::dialogs().okCancel(_("These numbers are already used by payments of this bank: ") +
                                   used.join(", ") + "\n" + _("Print anyway?"),
                               ui::Answer::Cancel) != ui::Answer::Ok)
        return std::nullopt;
    return first;
}

void TfrmAPChequesPrint::btnOKClick() {
    ui::guarded([&] {
        setResult(QDialog::Rejected);
        // With no banks at all the combo has no index either; that case falls through to the zero
        // count below.
        if (cboBank->count() > 0 && cboBank->currentIndex() < 0) {
            cboBank->setFocus();
            ui::dialogs().error(_("Choose an item from the list"));
            return;
        }
        if (ChequesToPrint() == 0) {
            done(QDialog::Rejected);
            return;
        }
        // An open AP payment window could be changing the payments this run is about to number.
        if (ui::windowRegistry().findEntry("frmAPCheque") != nullptr) {
            ui::dialogs().error(_("A conflicting program is running...") + "\n" + _("Please close ") +
                                _("AP Payment form"));
            return;
        }
        const std::optional<qint64> first = askFirstNumber();
        if (!first)
            return;
        report::PageSetup letter;
        const std::optional<report::PrintSettings> chosen =
            report::reportPrinter().choose(report::PrintOffer{0, 1, false, letter.pageLayout()});
        if (!chosen)
            return;
        report::PrintSettings settings = *chosen;
        // Each form carries its own cheque number, so further copies would repeat numbers on other
        // forms. The run goes on with one copy.
        if (settings.copies > 1) {
            ui::dialogs().information(_("Multiple copies is not supported for printing ") + chequeNoun() +
                                      _("s."));
            settings.copies = 1;
        }
        try {
            done(printRun(*first, settings) ? QDialog::Accepted : QDialog::Rejected);
        } catch (const std::exception& e) {
            ui::dialogs().error(ui::errorMessage(e));
            done(QDialog::Rejected);
        }
    });
}

// Returns whether the user confirmed the printout. An exception leaves only after the numbers have
// been reset.
bool TfrmAPChequesPrint::printRun(qint64 firstNumber, const report::PrintSettings& settings) {
    // Held to the end of the function, through printing, the question and any reset.
    ledger::TableLockHold lock(
        database(), "APCheq.DAT",
        _("Unable to lock Cheques table... this table is being updated by another job."));
    ui::WaitCursor hourglass;
    // What prints is what the lock now holds.
    run_ = std::make_unique<ChequeRun>(database(), selectedBankId());
    const std::vector<ChequeForm> forms = run_->forms(firstNumber);
    // From here on the numbers are in the database, so each way out other than a confirmed print
    // must go through reset.
    run_->store(forms);
    bool confirmed = false;
    try {
        TrptAPCheque report(forms, shell::UserCountry);
        report::ReportGenerator generator(report);
        generator.run();
        report::reportPrinter().print(generator.document(), settings);
        lblRecordCount->clear();
        confirmed = ui::dialogs().yesNo(chequeNoun() + _("(s) printed OK?")) == ui::Answer::Yes;
    } catch (...) {
        run_->reset();
        // Passed on so that btnOKClick can show the message.
        throw;
    }
    if (!confirmed) {
        lblRecordCount->setText(_("Resetting ") + chequeNoun() + _("(s)"));
        // At least 1, since a range of 0 to 0 turns a QProgressBar into a busy indicator.
        ProgressBar1->setMaximum(std::max(1, ChequesToPrint()));
        ProgressBar1->setValue(0);
        ProgressBar1->show();
        run_->reset([this] { ProgressBar1->setValue(ProgressBar1->value() + 1); });
    }
    return confirmed;
}

void TfrmAPChequesPrint::keyPressEvent(QKeyEvent* event) {
    // Alt is swallowed here and does not reach QDialog's own key handling.
    if (event->key() == Qt::Key_Alt)
        return event->accept();
    QDialog::keyPressEvent(event);
}

}  // namespace vorlix::payables
