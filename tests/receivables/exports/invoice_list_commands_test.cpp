// The invoices list's export and e-mail commands on its rows: the list export
// writes only the rows the Outstanding filter leaves, and the one-invoice
// commands take the current invoice.
#include "../invoicelist/invoice_list_fixture.h"

#include "receivables/invoicelist/ARInvoicesForm.h"

#include <QAction>
#include <QTemporaryDir>

namespace vorlix::receivables {
namespace {

// Drives the list window itself: invoices are stored through the fixture, menu actions are
// triggered by object name, and the written files are read back as raw bytes. Dialog answers are
// scripted, so each is queued before the command that asks for it.
class InvoiceListCommands : public test::InvoiceListTest {
  protected:
    QByteArray written(const QString& path) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    QTemporaryDir dir;
};

TEST_P(InvoiceListCommands, ExportsTakeTheListsRowsAndItsCurrentInvoice) {
    addInvoice(1, "1001", 100);
    addInvoice(2, "1002", 50);
    exec("UPDATE ARInv SET Owing = 0 WHERE ARInvoiceID = 1");
    TfrmARInvoices list;
    list.findChild<QAction*>("mnuOutstanding")->trigger();

    const QString all = dir.filePath("ARInvoices.csv");
    company.dialogs().choose(all);
    list.findChild<QAction*>("mnuExport")->trigger();
    // Splitting at the line feed gives the header, the one row for 1002 and an empty piece after
    // the last line end, hence 3. Invoice 1001 is left out because its Owing is 0.
    const QList<QByteArray> lines = written(all).split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[1].contains(",\"1002\","));

    // The command is given no invoice id, so the table must stand on invoice 2 first.
    ASSERT_TRUE(list.tblARInv.locate({"ARInvoiceID"}, {2}));
    const QString one = dir.filePath("ARInvoice1002.csv");
    company.dialogs().choose(one);
    list.findChild<QAction*>("popExportInvoice")->trigger();
    EXPECT_TRUE(written(one).startsWith("\"Test Ltd\",Invoice,,,,\r\n"));
    EXPECT_TRUE(written(one).contains("\r\n\"Acme Ltd.\",Same,\"1002\",,,\r\n"));

    company.dialogs().clearLog();
    // No ends the command at this question, and scriptDone then shows that the queued answer was
    // used.
    company.dialogs().answer(ui::Answer::No);
    list.findChild<QAction*>("mnuEmailInvoice")->trigger();
    EXPECT_TRUE(company.dialogs().lastLine().startsWith("yesNo: Info required for sending emails"));
    EXPECT_TRUE(company.dialogs().scriptDone());
}

VORLIX_BOTH_BACKENDS(InvoiceListCommands);

}  // namespace
}  // namespace vorlix::receivables
