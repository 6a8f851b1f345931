// The invoice window's Unpost button: shown on a posted invoice only, it takes
// the invoice back and leaves the window on it, unposted and editable.
#include "posting_fixture.h"

#include "receivables/invoicelist/ARInvoicesForm.h"
#include "receivables/invoicelist/InvoiceListRegistration.h"
#include "receivables/invoices/ARInvoiceForm.h"
#include "receivables/invoices/InvoicesRegistration.h"
#include "ui/windows/WindowRegistry.h"

#include <QLabel>
#include <QPushButton>

namespace vorlix::receivables {
namespace {

// Adds to the posting fixture the two window kinds the test needs. An invoice is posted with
// post(), its window is fetched through open(), and the button's handler is called directly with
// the dialog answers queued beforehand.
class UnpostButtonTest : public test::PostingTest {
  protected:
    UnpostButtonTest() {
        registerInvoices();
        registerInvoiceList();
    }
    // A derived destructor runs before those of its bases, so the windows go while the company
    // they were opened on still exists.
    ~UnpostButtonTest() override {
        for (QWidget* w : ui::windowRegistry().windows())
            delete w;
    }
    // Relies on the window just opened being the last one in the registry; gives null when it was
    // not shown or is of another class.
    TfrmARInvoice* open(qint64 id) {
        if (ui::windowRegistry().openDocument("ARInvoice", id) != ui::WindowRegistry::OpenResult::Shown)
            return nullptr;
        return qobject_cast<TfrmARInvoice*>(ui::windowRegistry().windows().last());
    }
};

TEST_P(UnpostButtonTest, UnpostsThePostedInvoiceAndLeavesItEditable) {
    addPrinted(1, "1001", Home, 20.00);
    // addPrinted uses a fixed day in March 2026; the run's own date keeps the later save
    // independent of how far the clock is from that day.
    exec(QString("UPDATE ARInv SET InvoiceDate = '%1'").arg(QDate::currentDate().toString(Qt::ISODate)));
    addPricedLine(1, 1, 10, 1, 20.00);
    ASSERT_EQ(post(), 1);
    // Created while the invoice is still posted, so the check on its own dataset further down
    // proves that unposting refreshes an open list.
    auto& list = *static_cast<TfrmARInvoices*>(ui::windowRegistry().findOrCreate("frmARInvoices"));
    TfrmARInvoice* w = open(1);
    ASSERT_NE(w, nullptr);
    auto* button = w->findChild<QPushButton*>("btnUnpost");
    EXPECT_FALSE(button->isHidden());
    EXPECT_EQ(button->toolTip(), "Unpost this invoice");

    company.dialogs().answer(ui::Answer::No);
    w->btnUnpostClick();
    EXPECT_EQ(company.dialogs().lastLine(), "yesNo: Desregistrar este factura?");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ARInv WHERE Posted = true"), 1);

    company.dialogs().answer(ui::Answer::Yes);
    w->btnUnpostClick();
    // Neither count can be negative, so a sum of 0 means both are 0.
    EXPECT_EQ(count("SELECT COUNT(*) FROM ARInv WHERE Posted = true") + count("SELECT COUNT(*) FROM JV"), 0);
    EXPECT_TRUE(button->isHidden());
    EXPECT_TRUE(w->findChild<QLabel*>("lblPosted")->isHidden());
    EXPECT_FALSE(list.tblARInv.fieldByName("Posted").asBoolean()) << "the open list shows it unposted";
    EXPECT_TRUE(w->dsARInv.guarded([&] { w->tblARInv.edit(); }));
    w->tblARInv.fieldByName("Description").setValue("Changed");
    EXPECT_TRUE(w->btnOKClick());
    // Printed survives the unposting; the Posted flag and the voucher are what goes.
    EXPECT_EQ(rows("SELECT Description, Printed FROM ARInv"), QStringList{"Changed True"});

    // A second unposting from a window still showing it posted is refused by the disk.
    exec("UPDATE ARInv SET Posted = true");
    // Stands in for a voucher of a posted invoice, which the refused run has to leave in place.
    insert("JV", {{"JVID", 50}, {"GLYear", 2026}, {"GLPeriod", 3}, {"JVNumber", 5000}, {"ARInvoiceID", 1}});
    // Must be opened between the two updates: it loads Posted as true, and the row is then changed
    // behind its back.
    TfrmARInvoice* second = open(1);
    exec("UPDATE ARInv SET Posted = false");
    company.dialogs().answer(ui::Answer::Yes);
    second->btnUnpostClick();
    EXPECT_EQ(company.dialogs().lastLine(),
              "error: La desregistrar falló. Inténtalo de nuevo.\n\n"
              "El factura ya ha sido desregistrado por otro usuario.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM JV"), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, UnpostButtonTest,
                         ::testing::Values(engine::Backend::SQLite, engine::Backend::PostgreSQL),
                         [](const auto& info) {
                             // The returned text becomes part of the test name, where GoogleTest
                             // accepts no spaces or punctuation.
                             return info.param == engine::Backend::SQLite ? "SQLite" : "PostgreSQL";
                         });

}  // namespace
}  // namespace vorlix::receivables
