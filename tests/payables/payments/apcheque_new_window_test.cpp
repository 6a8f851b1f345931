// The new-payments dialog, offscreen: Single Payment closes at once, the batch
// checks stop it in their order, the batch runs and tells its count, Cancel
// brings back what the dialog showed, and the typed and picked inputs.
#include "appayment_fixture.h"

#include "payables/payments/APChequeNewForm.h"
#include "support/company/ScopedOpener.h"
#include "ui/pickers/Pickers.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

namespace vorlix::payables {
namespace {

class APChequeNewWindow : public test::APPaymentTest {
  protected:
    // The picker is replaced before the dialog exists. It notes the request in `asked` and answers
    // with `chosen`; both are static because the lambda captures nothing.
    APChequeNewWindow() {
        ui::registerPicker("Vendor",
                           [](const ui::PickRequest& request, const QRect&) -> std::optional<QVariant> {
                               asked = request;
                               return chosen;
                           });
        w = std::make_unique<TfrmAPChequeNew>();
        w->show();
    }
    ~APChequeNewWindow() override { shell::UserCountry = "unknown"; }
    // Dates and period that pass every check: today, in the fiscal year.
    void setGoodInputs() {
        // The period is checked against the fiscal year, so that year is set to the current one.
        // SetPeriod comes last, so that the period it works out belongs to the dates just set.
        setFiscalYear(QDate::currentDate().year());
        w->DueDate = w->ChequeDate = QDate::currentDate();
        w->SetPeriod();
    }
    void setFiscalYear(int year) {
        engine::Table& c = company.context().tblCompany();
        c.edit();
        c.fieldByName("FiscalYear").setValue(year);
        c.post();
    }
    // Sends the focus event straight to the edit, so the handler has run by the time this returns
    // and no window needs the real keyboard focus.
    static void leave(QLineEdit* edit) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &out);
    }
    static void key(QWidget* target, int code, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, code, {}, text);
        QApplication::sendEvent(target, &press);
    }
    // Static values outlive a test, so a test that depends on the choice must set `chosen` itself.
    inline static ui::PickRequest asked;
    inline static std::optional<QVariant> chosen;
    std::unique_ptr<TfrmAPChequeNew> w;
};

TEST_P(APChequeNewWindow, SinglePaymentOpensANewPaymentWithoutCheckingTheBatch) {
    QList<qint64> opened;
    // Takes the place of the payment window while in scope and notes the ids it is asked for. Id 0
    // asks for a new payment.
    const test::ScopedOpener opener("APCheque", [&](qint64 id) {
        opened << id;
        return ui::WindowRegistry::OpenResult::Shown;
    });
    QWidget list;
    // Runs inside the modal call of newAPPayments, on the dialog which that function opens.
    company.dialogs().modalActing([](QDialog& d) {
        auto& dialog = static_cast<TfrmAPChequeNew&>(d);
        dialog.GLPeriod = 0;  // would be refused by the batch
        dialog.optSingleCheque->setChecked(true);
        EXPECT_FALSE(dialog.grpSelection->isEnabled());
        dialog.btnOKClick();
    });
    EXPECT_EQ(newAPPayments(list), QDialog::Accepted);
    EXPECT_EQ(company.dialogs().log(), QStringList{"runModal: frmAPChequeNew"});
    EXPECT_EQ(opened, QList<qint64>{0});
    // The dialog is kept: the next New finds it with its choice.
    auto* kept = qobject_cast<TfrmAPChequeNew*>(ui::windowRegistry().find("frmAPChequeNew"));
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(kept->optSingleCheque->isChecked());
    // The dialog outlives newAPPayments, so the test has to delete it.
    delete kept;
}

// Each click must stop at the first check that fails, so every step mends the earlier fault and
// leaves the next one. The log then lists the checks in their order.
TEST_P(APChequeNewWindow, TheBatchChecksStopItInTheirOrder) {
    w->GLYear = 0;
    w->btnOKClick();
    w->GLYear = 2019;
    w->btnOKClick();
    // Next year lies past the fiscal year whatever the clock says, so the empty period is what
    // stops this click.
    w->GLYear = QDate::currentDate().year() + 1;
    w->GLPeriod = 0;
    w->btnOKClick();
    setGoodInputs();
    // 31 days ahead is refused outright, while the one day ahead tried below only asks. The date
    // is changed after setGoodInputs, so the period stays valid and cannot be the cause.
    w->ChequeDate = QDate::currentDate().addDays(31);
    w->btnOKClick();
    company.dialogs().answer(ui::Answer::Cancel);
    w->ChequeDate = QDate::currentDate().addDays(1);
    w->btnOKClick();
    EXPECT_EQ(company.dialogs().log(),
              (QStringList{
                  "error: Field 'Year of Period' must have a value",
                  "error: GL Period is prior to current fiscal year \nas defined by \"Your Company\"",
                  "error: Field 'Period' must have a value", "error: Payment date is too far in the future",
                  "okCancel: Payment Date is a future date."}));
    // No refusal closes the dialog, and neither does Cancel at the question.
    EXPECT_TRUE(w->isVisible());
}

TEST_P(APChequeNewWindow, TheBatchTellsItsCountAndNeedsABankOfTheCurrency) {
    setGoodInputs();
    addDueInvoice(10, 1, 100, QDate::currentDate());
    addDueInvoice(20, 2, 200, QDate::currentDate());
    w->btnOKClick();
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_EQ(company.dialogs().log(), QStringList{"information: 2 payment(s) were created."});
    // Two vendors with one due invoice each give two payments, both on bank 1.
    EXPECT_EQ(rows("SELECT VendorID, BankID, ChequeAmount FROM APCheq ORDER BY ChequeID"),
              (QStringList{"1 1 100", "2 1 200"}));

    company.dialogs().clearLog();
    w->show();
    w->btnOKClick();  // both vendors now have an open payment
    // A run that creates no payment still closes the dialog, but with Rejected, so the caller can
    // tell it from a run that made some.
    EXPECT_EQ(w->result(), QDialog::Rejected);
    EXPECT_EQ(company.dialogs().log(), QStringList{"information: 0 payment(s) were created."});

    company.dialogs().clearLog();
    w->show();
    w->cboCurrency->setCurrentIndex(w->cboCurrency->findText("Euro"));
    engine::Query q(db());
    // Currency 2 is the Euro chosen above. Without a bank for it the run is refused with one
    // error, no count is told and the dialog stays open.
    q.setSql("DELETE FROM Bank WHERE CurrencyID = 2");
    q.execSql();
    w->btnOKClick();
    ASSERT_EQ(company.dialogs().log().size(), 1);
    EXPECT_TRUE(company.dialogs().log()[0].startsWith("error: No bank found for selected currency.\n"));
    EXPECT_TRUE(w->isVisible());
}

TEST_P(APChequeNewWindow, CancelBringsBackTheValuesShownAtOpening) {
    const qint64 dollar = w->SelectedCurrencyID();
    EXPECT_EQ(dollar, 1);
    const QDate due = w->DueDate;
    chosen = QVariant(qint64(2));
    w->btnVendorClick();
    EXPECT_EQ(asked.caption, "Vendor (Dollar)");
    // The picker offers only vendors of the currency chosen in the dialog, here the dollar with id
    // 1.
    EXPECT_EQ(asked.baseFilter, "(CurrencyID = 1)");
    w->cboCurrency->setCurrentIndex(w->cboCurrency->findText("Euro"));
    w->DueDate = due.addDays(9);
    w->GLPeriod = 7;
    w->optSingleCheque->setChecked(true);
    // The vendor stays chosen when the currency changes afterwards.
    EXPECT_EQ(w->editVendor->text(), "Beta");

    w->btnCancelClick();
    EXPECT_EQ(w->SelectedCurrencyID(), dollar);
    // VendorID 0 with an empty edit means that the batch is not limited to one vendor.
    EXPECT_EQ(w->VendorID, 0);
    EXPECT_EQ(w->editVendor->text(), "");
    EXPECT_EQ(w->DueDate, due);
    EXPECT_TRUE(w->optAutoCreate->isChecked());

    // Kept values show again at the next opening; Delete in the vendor edit removes the limit.
    w->btnVendorClick();
    // Hiding is not Cancel: the vendor picked just before is kept and shown again.
    w->hide();
    w->show();
    EXPECT_EQ(w->VendorID, 2);
    key(w->editVendor, Qt::Key_Delete);
    EXPECT_EQ(w->VendorID, 0);
    EXPECT_EQ(w->editVendor->text(), "");
}

TEST_P(APChequeNewWindow, TypedDatesAndPeriodsAreTakenOnLeavingTheirEdits) {
    w->editChequeDate->setText("29/02/00");
    // setText clears the modified flag of a QLineEdit, so it is set by hand to make the text look
    // typed.
    w->editChequeDate->setModified(true);
    leave(w->editChequeDate);
    // The day comes first and 00 is read as 2000, a leap year, so 29 February exists. Period and
    // year follow the new payment date.
    EXPECT_EQ(w->ChequeDate, QDate(2000, 2, 29));
    EXPECT_EQ(w->GLPeriod, 2);
    EXPECT_EQ(w->GLYear, 2000);
    EXPECT_EQ(w->editChequeDate->text(), "29 Feb 2000");

    w->editGLYear->setText("17");
    leave(w->editGLYear);
    EXPECT_EQ(w->GLYear, 2017);
    EXPECT_EQ(w->editGLYear->text(), "2017");
    w->editGLPeriod->setText("13");
    leave(w->editGLPeriod);
    // Three digits are no two-digit year. This is the second of the three refusals, after period
    // 13 and before 31 February, a day that does not exist.
    w->editGLYear->setText("123");
    leave(w->editGLYear);
    w->editDueDate->setText("31/02/21");
    w->editDueDate->setModified(true);
    leave(w->editDueDate);
    const QStringList log = company.dialogs().log();
    ASSERT_EQ(log.size(), 3);
    EXPECT_EQ(log[0], "error: Period must be between 1 and 12");
    EXPECT_EQ(log[1], "error: Period invalid...\nEnter year as 2 digits.\nExample: for 2017 enter 17");
    EXPECT_TRUE(log[2].startsWith("error: ")) << log[2].toStdString();
    // A refused period leaves the one before it, the 2 that came from the payment date.
    EXPECT_EQ(w->GLPeriod, 2);
}

INSTANTIATE_TEST_SUITE_P(Backends, APChequeNewWindow,
                         ::testing::Values(engine::Backend::SQLite, engine::Backend::PostgreSQL),
                         [](const auto& info) {
                             return info.param == engine::Backend::SQLite ? "SQLite" : "PostgreSQL";
                         });

}  // namespace
}  // namespace vorlix::payables
