// The entry window's Unpost button: No leaves the posted invoice as it is;
// Yes unposts it, the window shows it editable and the list is told.
#include "posting_fixture.h"

#include "payables/invoiceposting/APInvoicePosting.h"
#include "payables/invoices/APInvoiceForm.h"

#include <QLabel>
#include <QPushButton>
#include <memory>

namespace vorlix::payables {
namespace {

// Posts one stored invoice, opens it in the entry window and clicks the same button twice, each
// time with a scripted answer to the question. After each click the stored Posted flag is compared
// with what the window shows, so database and screen are checked together. Every test runs on both
// backends.
class UnpostButtonTest : public test::APPostingTest {};

TEST_P(UnpostButtonTest, NoKeepsThePostedInvoiceAndYesUnpostsIt) {
    addPostable(1, 1, 200, {120, 80});
    exec("UPDATE APInv SET InvoiceDate = '" + QDate::currentDate().toString(Qt::ISODate) + "'");
    {
        // The posting object lives only in this block, so it is destroyed before the window opens
        // the invoice.
        APInvoicePosting posting(db());
        ASSERT_TRUE(posting.acquire());
        posting.postAll();
    }
    auto w = std::make_unique<TfrmAPInvoice>();
    ASSERT_TRUE(w->startEdit(1));
    w->show();
    qint64 told = 0;
    w->onSaved = [&](qint64 id) { told = id; };
    auto* btnUnpost = w->findChild<QPushButton*>("btnUnpost");
    ASSERT_TRUE(btnUnpost->isVisible());

    // The answer must be scripted before the click, because the question is asked while click()
    // runs.
    company.dialogs().answer(ui::Answer::No);
    btnUnpost->click();
    EXPECT_EQ(company.dialogs().lastLine(), "yesNo: Desregistrar este factura?");
    EXPECT_EQ(postedFlags(), QStringList{"1 True"});
    EXPECT_TRUE(btnUnpost->isVisible());

    company.dialogs().answer(ui::Answer::Yes);
    btnUnpost->click();
    EXPECT_EQ(postedFlags(), QStringList{"1 False"});
    EXPECT_TRUE(vouchers().isEmpty());
    EXPECT_FALSE(btnUnpost->isVisible());
    EXPECT_FALSE(w->findChild<QLabel*>("lblPosted")->isVisible());
    EXPECT_EQ(told, 1);
    // A posted invoice refuses edit(), so success here shows the lock is gone in the open window
    // without loading it again.
    EXPECT_TRUE(w->dsAPInv.edit());
}

INSTANTIATE_TEST_SUITE_P(Backends, UnpostButtonTest,
                         ::testing::Values(engine::Backend::SQLite, engine::Backend::PostgreSQL),
                         [](const auto& info) {
                             return info.param == engine::Backend::SQLite ? "SQLite" : "PostgreSQL";
                         });

}  // namespace
}  // namespace vorlix::payables
