// The cheque print dialog: the bank chosen and the count, the first number's
// checks, the refusal while a payment entry window is open, one copy only,
// and the confirmation that keeps or clears the run's numbers.
#include "cheque_fixture.h"

#include "payables/cheques/APChequesPrintForm.h"
#include "report/RecordingPrinter.h"
#include "ui/windows/WindowRegistry.h"

#include <QComboBox>
#include <QInputDialog>
#include <QLabel>

namespace vorlix::payables {
namespace {

// Drives the cheque print dialog with the report printer swapped for a recording one, so jobs and
// page text can be checked without paper. A test queues its dialog replies first, then builds the
// form and calls the click handlers directly. The replies are used up in the order they are asked
// for, and the dialog log shows which questions came. numbers() then reads back what the run left
// on the payments.
class ChequesPrintDialog : public test::ChequeRunTest {
  protected:
    // The first number typed into its question; nullopt cancels it.
    void type(std::optional<QString> text) {
        if (!text) {
            company.dialogs().modal(QDialog::Rejected);
            return;
        }
        // The text is captured by value because the handler runs later, when the question opens
        // and type() has long returned.
        company.dialogs().modal(QDialog::Accepted, [text](QDialog& ask) {
            EXPECT_EQ(static_cast<QInputDialog&>(ask).labelText(),
                      "Please enter the number of the first cheque...");
            static_cast<QInputDialog&>(ask).setTextValue(*text);
        });
    }
    ChequesPrintDialog() {
        auto printer = std::make_unique<report::testing::RecordingPrinter>();
        // The plain pointer is taken before ownership moves to the installed printer, and stays
        // usable until the destructor swaps that printer out.
        printer_ = printer.get();
        printer_->answer = report::PrintSettings{};
        previous_ = report::installReportPrinter(std::move(printer));
    }
    ~ChequesPrintDialog() override { report::installReportPrinter(std::move(previous_)); }

    report::testing::RecordingPrinter* printer_;
    std::unique_ptr<report::ReportPrinter> previous_;
};

TEST_P(ChequesPrintDialog, TheHomeCurrencyBankIsChosenAndItsChequesCounted) {
    TfrmAPChequesPrint dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Print AP Cheques");
    ASSERT_EQ(dialog.cboBank->count(), 2);
    EXPECT_EQ(dialog.cboBank->currentText(), "Zeta dollars");
    EXPECT_EQ(dialog.lblRecordCount->text(), "3 cheque(s) to be printed\n3,300.00 Dollar");
    // Index 0 is the euro bank, so the home currency bank was preselected although it stands
    // second. The handler is called by hand in place of the user's pick.
    dialog.cboBank->setCurrentIndex(0);
    dialog.cboBankClick();
    EXPECT_EQ(dialog.lblRecordCount->text(), "1 cheque(s) to be printed\n50.00 Euro");

    // The scope must be alive when the second form is built; the wording changes to checks while
    // count and amount stay the same.
    test::CountryScope country("United States");
    TfrmAPChequesPrint us(nullptr);
    EXPECT_EQ(us.windowTitle(), "Print AP Checks");
    EXPECT_EQ(us.lblRecordCount->text(), "3 check(s) to be printed\n3,300.00 Dollar");
}

TEST_P(ChequesPrintDialog, AFirstNumberThatCannotBeUsedKeepsTheDialogOpen) {
    // Payment 30 already holds 501. A run started at the free number 500 reaches it, which brings
    // the question in the last case.
    addPayment(30, 1, 5, kDate, 3, "501");
    const struct {
        std::optional<QString> typed;
        QString message;
    } cases[] = {
        {std::nullopt, ""},
        {"-1", "error: '-1' is not a valid cheque no"},
        {"x1", "error: 'x1' is not a valid integer value"},
        {"99999995", "error: '99999995' is too large: the numbers of this run would pass 99,999,999"},
        {"500", "okCancel: These numbers are already used by payments of this bank: 501\nPrint anyway?"},
    };
    for (const auto& c : cases) {
        company.dialogs().clearLog();
        type(c.typed);
        if (c.message.startsWith("okCancel"))
            company.dialogs().answer(ui::Answer::Cancel);
        TfrmAPChequesPrint dialog(nullptr);
        // A new QDialog already reports Rejected. With -1 set first, Rejected afterwards can only
        // come from the click.
        dialog.setResult(-1);
        dialog.btnOKClick();
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << c.message.toStdString();
        const QStringList log = company.dialogs().log();
        // One log line is the number question itself; a second appears when the typed text is
        // refused or questioned.
        EXPECT_EQ(log.size(), c.message.isEmpty() ? 1 : 2);
        EXPECT_EQ(log.last(), c.message.isEmpty() ? "runModal: FirstChequeNo"
                                                  : c.message);
    }
    EXPECT_TRUE(printer_->offers.empty());
    EXPECT_EQ(numbers().mid(0, 3), QStringList({"10 -", "11 -", "12 -"}));
}

TEST_P(ChequesPrintDialog, RefusedWhileAPaymentEntryWindowIsOpen) {
    // A bare widget will do, since the object name is what marks it as an entry window.
    auto entry = std::make_unique<QWidget>();
    entry->setObjectName("frmAPCheque");
    ui::windowRegistry().add(entry.get());
    TfrmAPChequesPrint dialog(nullptr);
    dialog.btnOKClick();
    // The exact log also shows that the first number was never asked for.
    EXPECT_EQ(company.dialogs().log(),
              QStringList({"error: A conflicting program is running...\nPlease close AP Payment form"}));
}

TEST_P(ChequesPrintDialog, OneCopyPrintsAndOnlyYesKeepsTheNumbers) {
    printer_->answer->copies = 3;
    // No goes first, so the second pass shows that the run can be repeated from the same number 0
    // with the same questions.
    for (const ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
        company.dialogs().clearLog();
        type("0");
        company.dialogs().answer(answer);
        TfrmAPChequesPrint dialog(nullptr);
        dialog.btnOKClick();
        EXPECT_EQ(company.dialogs().log(),
                  QStringList({"runModal: FirstChequeNo",
                               "information: Multiple copies is not supported for printing cheques.",
                               "yesNo: cheque(s) printed OK?"}));
        EXPECT_EQ(printer_->jobs.back().copies, 1);
        EXPECT_EQ(dialog.result(), answer == ui::Answer::Yes ? QDialog::Accepted : QDialog::Rejected);
    }
    EXPECT_EQ(printer_->jobs.size(), 2u);
    // Numbers do not follow the payment ids: 10 gets 0, 12 gets 2 and 11 gets 3. Payment 20 stays
    // without one.
    EXPECT_EQ(numbers(), QStringList({"10 0", "11 3", "12 2", "20 -"}));
    EXPECT_TRUE(printer_->firstPages.front().contains("***One Thousand***00/100 Dollar"));
}

// TEST_P cases run only when instantiated, so without this line the tests above would not run.
VORLIX_BOTH_BACKENDS(ChequesPrintDialog);

}  // namespace
}  // namespace vorlix::payables
