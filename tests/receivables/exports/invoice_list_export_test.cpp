// The invoices list export: the unquoted header, quoted texts with doubled
// quotes, an empty description as nothing, "." amounts, only the rows of a
// filtered list in its order, CR LF line ends.
#include "../invoices/invoice_fixture.h"

#include "engine/Query.h"
#include "receivables/exports/InvoiceListExport.h"

#include <QTemporaryDir>

namespace vorlix::receivables {
namespace {

class InvoiceListExport : public test::InvoiceTest {};

TEST_P(InvoiceListExport, FilteredListInItsOrder) {
    addInvoice(1, "1001", 100);
    addInvoice(2, "1002", 10.5, true);
    addInvoice(3, "1003", 50);
    engine::Query set(db());
    set.setSql("UPDATE ARInv SET Description = '12\" pipe', InvoiceDate = '2026-03-05', GLYear = 2026, "
               "GLPeriod = 3, Owing = 0, Printed = true WHERE ARInvoiceID = 2");
    set.execSql();
    set.setSql("UPDATE ARInv SET Description = NULL WHERE ARInvoiceID = 3");
    set.execSql();

    engine::Query list(db());  // as the list shows it: without 1001, newest first
    list.setSql("SELECT I.*, C.CustomerNo, C.CustomerName, 12 AS Age FROM ARInv I "
                "INNER JOIN Customer C ON C.CustomerID = I.CustomerID "
                "WHERE I.InvoiceNo <> '1001' ORDER BY I.InvoiceNo DESC");
    list.open();
    QTemporaryDir dir;
    const QString path = dir.filePath("ARInvoices.csv");
    report::writeCsv(list, invoiceListCsvExport(), path);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 4);  // three lines and the empty rest after the last CR LF
    EXPECT_EQ(lines[0], "GLYear,Period,Date,Age,Customer no.,Name,Invoice no.,Description,Amount,Owing,"
                        "Printed,Posted\r");
    EXPECT_TRUE(lines[1].contains(",12,\"1\",\"Acme Ltd.\",\"1003\",,53.5,53.5,No,No\r")) << lines[1].constData();
    EXPECT_EQ(lines[2], "2026,3,05/03/2026,12,\"1\",\"Acme Ltd.\",\"1002\",\"12\"\" pipe\",11.235,0,Yes,Yes\r");
    EXPECT_EQ(lines[3], "");
}

VORLIX_BOTH_BACKENDS(InvoiceListExport);

}  // namespace
}  // namespace vorlix::receivables
