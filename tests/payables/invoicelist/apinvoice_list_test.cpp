// The AP invoice list window: views and filter, the empty list, delete, find,
// export, print, payments, closing and an invoice saved in an entry window.
#include "apinvoice_list_fixture.h"

#include "engine/DisplayFormat.h"
#include "ledger/common/PostingDialog.h"
#include "payables/invoicelist/APInvoiceChequesForm.h"
#include "payables/invoicelist/APInvoiceListRegistration.h"
#include "payables/invoicelist/APInvoicesExport.h"
#include "payables/invoicelist/APInvoicesFilterForm.h"
#include "payables/invoicelist/APInvoicesFindForm.h"
#include "payables/invoicelist/APInvoicesReport.h"
#include "payables/invoices/APInvoiceForm.h"
#include "report/engine/ReportGenerator.h"
#include "shell/Globals.h"
#include "support/company/ScopedOpener.h"
#include "ui/controls/DBGrid.h"
#include "ui/windows/WindowRegistry.h"

#include <QCheckBox>
#include <QFile>
#include <QMenu>
#include <QRadioButton>
#include <QTemporaryDir>

namespace vorlix::payables {
namespace {

// Exercises the whole list window: its view switches, dialogs, export, report and record commands.
// Most tests store invoices, open the list, call resetFromMenu() for a known view and then act as
// the user would. filterWith() and findWith() queue an action for a modal dialog and then open it
// from the list. Results are read from the table's filter and current row, from the window title
// and from the dialog log.
class APInvoiceList : public test::APInvoiceListTest {
  protected:
    // The queued action runs inside mnuFilterClick() below, before this method returns, so
    // capturing by reference is enough. The list must already be open.
    void filterWith(const std::function<void(TfrmAPInvoicesFilter&)>& choose) {
        company.dialogs().modalActing([&](QDialog& d) {
            auto& filter = static_cast<TfrmAPInvoicesFilter&>(d);
            choose(filter);
            filter.btnOKClick();
        });
        list->mnuFilterClick();
    }
    void findWith(const std::function<void(TfrmAPInvoicesFind&)>& fill) {
        company.dialogs().modalActing([&](QDialog& d) {
            auto& find = static_cast<TfrmAPInvoicesFind&>(d);
            fill(find);
            // -1 stands for no decision yet. An accepted search changes it, while a refused one
            // leaves the dialog open, and it must then be rejected or the modal call would not
            // end.
            find.setResult(-1);
            find.btnOKClick();
            if (find.result() == -1)
                find.reject();  // the user gives up after a refusal
        });
        list->btnFindClick();
    }
    // Writes the rows of the current view through the real export definition and reads the file
    // back as text.
    QString exported() {
        const QString path = dir.filePath("ap.csv");
        report::writeCsv(list->tblAPInv, apInvoicesCsvExport(), path);
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    }
    // Each test gets its own folder, removed with the fixture.
    QTemporaryDir dir;
};

TEST_P(APInvoiceList, MenuOpensTheOutstandingViewUnfilteredAndKeepsTheOrder) {
    addListed(1, 10005, "A", 10, 0);
    addListed(2, 10006, "B", 20, 20, {}, QDate(2021, 3, 2));
    addListed(3, 10005, "C", 30, 5, {}, QDate(2021, 3, 3), true);
    TfrmAPInvoices& l = open();
    // A new list starts with the latest invoice date first.
    EXPECT_EQ(l.tblAPInv.indexName(), "InvoiceDateInvoiceNoDESC");
    // Sort order and filter are both changed, so the reset below can be seen to drop one and keep
    // the other.
    l.sortBy("InvoiceNo");
    filterWith([](TfrmAPInvoicesFilter& f) { f.presetVendor(10005); });
    EXPECT_EQ(l.tblAPInv.filter(), "(VendorID = 10005)");
    l.resetFromMenu(true);
    EXPECT_EQ(l.windowTitle(), "AP Invoices (Outstanding)");
    EXPECT_FALSE(l.mnuFilter->isChecked());
    EXPECT_TRUE(l.chkOutstanding->isChecked());
    EXPECT_EQ(l.tblAPInv.filter(), "Owing <> 0");
    // A owes nothing and drops out. By date, newest first, the two would read C, B.
    EXPECT_EQ(listedNumbers(), (QStringList{"B", "C"})) << "sorted by number still";
    EXPECT_EQ(l.filterDialog()->VendorID, 0) << "the dialog was reset";

    // With neither switch on there is no condition left, so filtering is turned off altogether and
    // the menu item follows the box.
    l.chkOutstanding->click();
    EXPECT_EQ(l.windowTitle(), "AP Invoices");
    EXPECT_FALSE(l.tblAPInv.filtered());
    EXPECT_FALSE(l.mnuOutstanding->isChecked());
}

TEST_P(APInvoiceList, FilterDialogBuildsTheViewAndTurnsItselfOff) {
    addListed(1, 10005, "A", 10, 10);
    addListed(2, 10005, "B", 20, 20, {}, QDate(2021, 3, 2), true);
    addListed(3, 10006, "C", 30, 30);
    TfrmAPInvoices& l = open();
    l.resetFromMenu(false);
    filterWith([](TfrmAPInvoicesFilter& f) {
        f.presetVendor(10005);
        f.optPostedNo->setChecked(true);
    });
    EXPECT_EQ(l.tblAPInv.filter(), "(VendorID = 10005) AND (Posted <> true) AND (Owing <> 0)");
    EXPECT_EQ(l.windowTitle(), "AP Invoices (Outstanding, Filtered)");
    // B fails as posted and C as another vendor's, which leaves A.
    EXPECT_EQ(listedNumbers(), QStringList{"A"});
    // Switching the outstanding view off removes its own condition and leaves the dialog's in
    // place.
    l.mnuOutstanding->trigger();
    EXPECT_EQ(l.tblAPInv.filter(), "(VendorID = 10005) AND (Posted <> true)");
    EXPECT_EQ(l.windowTitle(), "AP Invoices (Filtered)");

    // Cancel puts back what the dialog showed.
    company.dialogs().modalActing([](QDialog& d) {
        auto& f = static_cast<TfrmAPInvoicesFilter&>(d);
        f.show();
        f.optPostedAll->setChecked(true);
        f.presetVendor(0);
        f.btnCancelClick();
    });
    // trigger() toggles a checkable action before its slot runs, which a direct call to the
    // handler would not do.
    l.mnuFilter->trigger();
    EXPECT_TRUE(l.mnuFilter->isChecked()) << "the menu's click does not untick the filter";
    EXPECT_EQ(l.filterDialog()->VendorID, 10005);
    EXPECT_TRUE(l.filterDialog()->optPostedNo->isChecked());

    // OK with nothing chosen counts as turning the filter off.
    filterWith([](TfrmAPInvoicesFilter& f) {
        f.presetVendor(0);
        f.optPostedAll->setChecked(true);
    });
    EXPECT_FALSE(l.mnuFilter->isChecked());
    EXPECT_FALSE(l.tblAPInv.filtered());
    EXPECT_EQ(l.windowTitle(), "AP Invoices");

    filterWith([](TfrmAPInvoicesFilter& f) { f.optPostedYes->setChecked(true); });
    EXPECT_EQ(listedNumbers(), QStringList{"B"});
    // The icon clears the dialog's choice too, so the next opening does not start from the old
    // one.
    l.imgFilterOffClick();
    EXPECT_FALSE(l.tblAPInv.filtered());
    EXPECT_TRUE(l.filterDialog()->optPostedAll->isChecked());
    EXPECT_EQ(l.windowTitle(), "AP Invoices");
}

TEST_P(APInvoiceList, VendorListOpensTheInvoicesOfOneVendor) {
    addListed(1, 10005, "A", 10, 10);
    addListed(2, 10006, "B", 20, 20);
    registerAPInvoiceList();
    open();
    // Registered, this window is the one the vendor opener uses, so the checks below can read it.
    ui::windowRegistry().add(list);
    list->resetFromMenu(false);
    EXPECT_EQ(ui::windowRegistry().openDocument("VendorInvoices", 10006),
              ui::WindowRegistry::OpenResult::Shown);
    // The vendor condition joins the outstanding view, which stays on.
    EXPECT_EQ(list->tblAPInv.filter(), "(VendorID = 10006) AND (Owing <> 0)");
    EXPECT_EQ(list->filterDialog()->editVendor->text(), "Water Ltd");
    EXPECT_EQ(list->windowTitle(), "AP Invoices (Outstanding, Filtered)");
    EXPECT_EQ(listedNumbers(), QStringList{"B"});
}

// Saved in an entry window the list did not open, an invoice shows in the list
// without Refresh and the list stands on it.
TEST_P(APInvoiceList, AnInvoiceSavedInAnyEntryWindowShowsAtOnce) {
    addListed(1, 10005, "A", 10, 10);
    addStoredLine(1, 1, 1, 10);
    addListed(2, 10006, "B", 20, 20);
    TfrmAPInvoices& l = open();
    ui::windowRegistry().add(list);
    l.show();
    // The list starts on the other invoice, so standing on invoice 1 afterwards must come from the
    // save.
    ASSERT_TRUE(l.tblAPInv.locate({"APInvoiceID"}, {2}));
    auto* w = new TfrmAPInvoice;
    ASSERT_TRUE(w->startEdit(1));
    w->show();
    // The table has to be in edit state before a field is set.
    w->tblAPInv.edit();
    w->tblAPInv.fieldByName("Description").setValue("Meter");
    // If OK is refused, the dialog log in the failure text tells why.
    ASSERT_TRUE(w->btnOKClick()) << company.dialogs().log().join('\n').toStdString();
    EXPECT_EQ(l.tblAPInv.fieldByName("APInvoiceID").asInteger(), 1);
    EXPECT_EQ(l.tblAPInv.fieldByName("Description").asString(), "Meter");
}

TEST_P(APInvoiceList, EmptyListCommandsDoNothingButNewAndTheHeadings) {
    TfrmAPInvoices& l = open();
    l.resetFromMenu(false);
    company.dialogs().clearLog();
    // With no current row these must neither ask nor open anything.
    l.mnuDeleteClick();
    l.mnuCopyClick();
    l.mnuCopyNegClick();
    l.mnuChequesClick();
    l.mnuVendorClick();
    EXPECT_TRUE(company.dialogs().log().isEmpty());
    EXPECT_TRUE(windowsOf<TfrmAPInvoice>().isEmpty());
    // Edit is the exception: without a row to edit it opens a new invoice.
    l.mnuEditClick();
    ASSERT_EQ(windowsOf<TfrmAPInvoice>().size(), 1);
    EXPECT_EQ(windowsOf<TfrmAPInvoice>()[0]->tblAPInv.state(), engine::DatasetState::Insert);

    // An empty view still exports its heading line, ended by CR LF.
    EXPECT_EQ(exported(),
              "GLYear,Period,Date,Age,Due,Vendor no.,Name,Invoice no.,Description,Amount,Owing,Posted\r\n");
    TrptAPInvoices report(l.tblAPInv, false, true);
    report::ReportGenerator generator(report);
    generator.run();
    const QString page = generator.document().pageText(0);
    EXPECT_TRUE(page.contains("Invoice no."));
    // Without rows the report prints its headings but leaves out the totals.
    EXPECT_FALSE(page.contains("Report Totals:"));
}

TEST_P(APInvoiceList, ExportAndReportShowTheRowsAsTheGridDoes) {
    // Dates are counted back from today so that the age is 10 whenever the test runs.
    const QDate tenDaysAgo = QDate::currentDate().addDays(-10);
    addListed(1, 10005, "N1", 1234.5, -20, "Electricity \"peak\"", tenDaysAgo);
    // One day older, so it comes second in the newest-first order.
    addListed(2, 10006, "N2", 5, 5, {}, tenDaysAgo.addDays(-1), true);
    engine::Query q(db());
    q.setSql("UPDATE APInv SET GLYear = 2024, GLPeriod = 3 WHERE APInvoiceID = 1");
    q.execSql();
    TfrmAPInvoices& l = open();
    l.resetFromMenu(false);
    l.tblAPInv.first();
    EXPECT_EQ(l.tblAPInv.fieldByName("Periodppyyyy").asString(), "3/2024");
    EXPECT_EQ(l.tblAPInv.fieldByName("Age").asInteger(), 10);

    // The expected dates use the same format setting as the export, so the test holds whatever
    // that setting is.
    const QString date = engine::formatDate(tenDaysAgo, shell::ShortDateFormat);
    const QString file = exported();
    const QStringList lines = file.split("\r\n");
    // Heading, two rows, and the empty piece after the last line end.
    ASSERT_EQ(lines.size(), 4) << file.toStdString();
    // Money is quoted because it holds a thousands comma, and a quote inside text is doubled. A
    // negative owing is shown in brackets, and that column ends with a blank. Due falls in March
    // 2021 because addListed() changes the invoice date but not the due date.
    EXPECT_EQ(lines[1], QString("2024,3,%1,10,%2,\"10005\",\"Power Co\",\"N1\",\"Electricity \"\"peak\"\"\","
                                "\"1,234.50\",\"(20.00) \",No")
                            .arg(date, engine::formatDate(QDate(2021, 3, 8), shell::ShortDateFormat)));
    EXPECT_TRUE(lines[2].endsWith(",\"5.00\",\"5.00 \",Yes")) << lines[2].toStdString();
    EXPECT_EQ(lines[3], "");

    // The flags false, true give the outstanding title here, while apInvoicesCaption() takes true,
    // false for the same words.
    TrptAPInvoices report(l.tblAPInv, false, true);
    EXPECT_EQ(report.title, "AP Invoices (Outstanding)");
    report::ReportGenerator generator(report);
    generator.run();
    const QString page = generator.document().pageText(0);
    EXPECT_LT(page.indexOf("N1"), page.indexOf("N2"));
    EXPECT_TRUE(page.contains("Report Totals:"));
    // 1,234.50 + 5.00 = 1,239.50 for the amounts; -20 + 5 = -15 owing, shown in brackets.
    EXPECT_TRUE(page.contains("1,239.50")) << page.toStdString();
    EXPECT_TRUE(page.contains("(15.00)")) << page.toStdString();
}

TEST_P(APInvoiceList, DeleteTakesUnpostedInvoicesWithTheirLinesOnly) {
    addListed(1, 10005, "U1", 100, 100);
    addStoredLine(1, 1, 1, 60);
    addStoredLine(1, 2, 2, 40);
    // Posted but wholly unpaid, unlike P2 below, which owes 20 of 70. The two get different
    // refusals.
    addListed(2, 10005, "P1", 50, 50, {}, QDate(2021, 3, 2), true);
    addListed(3, 10005, "P2", 70, 20, {}, QDate(2021, 3, 3), true);
    addStoredLine(3, 1, 1, 70);
    TfrmAPInvoices& l = open();
    l.resetFromMenu(false);

    // A failure half-way leaves both the invoice and its lines.
    l.tblAPInv.locate({"APInvoiceID"}, {1});
    // The hook throws as the invoice row is about to go. Both counts below must be unchanged, so
    // invoice and lines are deleted together or not at all.
    l.tblAPInv.beforeDelete = [](engine::Dataset&) { throw std::runtime_error("forced"); };
    company.dialogs().answer(ui::Answer::Ok);
    l.mnuDeleteClick();
    EXPECT_EQ(company.dialogs().log().first(), "okCancel: Delete invoice 'U1'?");
    EXPECT_EQ(company.dialogs().lastLine(), "error: forced");
    EXPECT_EQ(count("SELECT COUNT(*) FROM APInv WHERE APInvoiceID = 1"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM APInvDet WHERE APInvoiceID = 1"), 2);

    l.tblAPInv.beforeDelete = nullptr;
    l.tblAPInv.locate({"APInvoiceID"}, {1});
    company.dialogs().answer(ui::Answer::Ok);
    l.mnuDeleteClick();
    EXPECT_EQ(count("SELECT COUNT(*) FROM APInv WHERE APInvoiceID = 1"), 0);
    // The lines must go with their invoice, or they would be left without a header.
    EXPECT_EQ(count("SELECT COUNT(*) FROM APInvDet WHERE APInvoiceID = 1"), 0);

    company.dialogs().clearLog();
    l.tblAPInv.locate({"APInvoiceID"}, {2});
    company.dialogs().answer(ui::Answer::Ok);
    l.mnuDeleteClick();
    EXPECT_TRUE(
        company.dialogs().lastLine().startsWith("information: No se puede borrar el factura 'P1' until "
                                                "unposted. Posted invoices cannot be deleted..."));
    EXPECT_EQ(count("SELECT COUNT(*) FROM APInv WHERE APInvoiceID = 2"), 1);

    // Paid in part: only a reversing copy undoes it.
    l.tblAPInv.locate({"APInvoiceID"}, {3});
    // Ok answers the delete question, Yes the offer of a reversing copy; the replies are used in
    // that order.
    company.dialogs().answer(ui::Answer::Ok).answer(ui::Answer::Yes);
    l.mnuDeleteClick();
    EXPECT_TRUE(
        company.dialogs().lastLine().endsWith("menu Records | Copy -ve\n\nCreate reversing invoice now?"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM APInv WHERE APInvoiceID = 3"), 1);
    const auto copies = windowsOf<TfrmAPInvoice>();
    ASSERT_EQ(copies.size(), 1);
    // The offer leads to the same kind of copy as Copy -ve, with the R added to the number.
    EXPECT_EQ(copies[0]->tblAPInv.fieldByName("InvoiceNo").asString(), "P2R");
}

TEST_P(APInvoiceList, FindByNumberVendorOrDescription) {
    // The falling dates put the rows in the order N1, N2, N3, which the description search below
    // depends on.
    addListed(1, 10005, "N1", 10, 10, "Electricity March", QDate(2021, 3, 3));
    addListed(2, 10006, "N2", 20, 20, "Water", QDate(2021, 3, 2));
    addListed(3, 10005, "N3", 30, 30, "ELECTRICITY april", QDate(2021, 3, 1));
    TfrmAPInvoices& l = open();
    l.resetFromMenu(false);

    findWith([](TfrmAPInvoicesFind& f) {
        f.editInvoice->setText("N2");
        // The picker is not run, so id and name are set together: the id narrows the search and
        // the name appears in the message. N2 belongs to the other vendor and is not found.
        f.VendorID = 10005;
        f.editVendor->setText("Power Co");
    });
    EXPECT_EQ(company.dialogs().lastLine(), "error: Invoice 'N2' not found for 'Power Co'");
    findWith([](TfrmAPInvoicesFind& f) { f.editInvoice->setText("N2"); });
    EXPECT_EQ(l.tblAPInv.fieldByName("APInvoiceID").asInteger(), 2);
    findWith([](TfrmAPInvoicesFind& f) { f.editInvoice->setText("N9"); });
    EXPECT_EQ(company.dialogs().lastLine(), "error: Invoice 'N9' not found");

    // The dialog stays open between the OKs of one description search.
    QStringList found;
    company.dialogs().modalActing([&](QDialog& d) {
        auto& f = static_cast<TfrmAPInvoicesFind&>(d);
        f.editDescription->setText("elec");
        // Upper and lower case match alike: the first OK finds N1, the second N3. The third finds
        // no more and leaves the list on N3.
        for (int i = 0; i < 3; ++i) {
            f.btnOKClick();
            found << l.tblAPInv.fieldByName("InvoiceNo").asString();
        }
        // New text starts a new search from the top; carrying on from N3 would miss N2, which
        // stands above it.
        f.editDescription->setText("wat");
        f.btnOKClick();
        found << l.tblAPInv.fieldByName("InvoiceNo").asString();
        // With no match at all the message differs from the one after the last match.
        f.editDescription->setText("gas");
        f.btnOKClick();
        f.reject();
    });
    // This empties the log but not the queued action, which still runs on the next line.
    company.dialogs().clearLog();
    l.btnFindClick();
    EXPECT_EQ(found, (QStringList{"N1", "N3", "N3", "N2"}));
    EXPECT_EQ(company.dialogs().log(),
              (QStringList{"runModal: frmAPInvoicesFind",
                           "error: No more invoices with 'elec' in description found",
                           "error: No invoices with 'gas' in description found"}));
    EXPECT_TRUE(l.findDialog()->editDescription->text().isEmpty()) << "closing empties the boxes";
}

TEST_P(APInvoiceList, PaymentsWindowListsThePaymentsAndOpensThem) {
    // The payments of 250 and 50 add up to 300, so nothing is owing.
    addListed(1, 10005, "N1", 300, 0);
    addListed(2, 10005, "N2", 10, 10, {}, QDate(2021, 3, 2));
    // No cheque number is stored here, which the payments window shows as Not Printed.
    insert("APCheq", {{"ChequeID", 7},
                      {"VendorID", 10005},
                      {"ChequeDate", QDate(2021, 4, 1)},
                      {"ChequeAmount", money(250)},
                      {"PaidBy", 2}});
    insert("APCheq", {{"ChequeID", 8},
                      {"VendorID", 10005},
                      {"ChequeNo", "T-1"},
                      {"ChequeDate", QDate(2021, 4, 2)},
                      {"ChequeAmount", money(50)},
                      {"PaidBy", 5}});
    insert("APInvChq", {{"APInvoiceID", 1}, {"ChequeID", 7}, {"Seq", 1}, {"PaymentAmount", money(250)}});
    insert("APInvChq", {{"APInvoiceID", 1}, {"ChequeID", 8}, {"Seq", 1}, {"PaymentAmount", money(50)}});
    TfrmAPInvoices& l = open();
    l.resetFromMenu(true);
    // Invoice 1 is paid in full and would be missing from the outstanding view, so that view is
    // switched off.
    l.mnuOutstanding->trigger();

    l.tblAPInv.locate({"APInvoiceID"}, {2});
    l.mnuChequesClick();
    EXPECT_EQ(company.dialogs().lastLine(), "information: No payments exist for invoice 'N2'.");
    EXPECT_TRUE(windowsOf<TfrmAPInvoiceCheques>().isEmpty());

    l.tblAPInv.locate({"APInvoiceID"}, {1});
    l.mnuChequesClick();
    const auto shown = windowsOf<TfrmAPInvoiceCheques>();
    ASSERT_EQ(shown.size(), 1);
    TfrmAPInvoiceCheques& w = *shown[0];
    EXPECT_EQ(w.windowTitle(), "Payment(s) for invoice N1");
    QStringList rows;
    for (w.qryAPInvChq.first(); !w.qryAPInvChq.eof(); w.qryAPInvChq.next())
        rows << w.qryAPInvChq.fieldByName("PaidBy").displayText() + " " +
                    w.qryAPInvChq.fieldByName("ChequeNo").displayText();
    // Sorted here because the order of the payments is not what this test checks.
    rows.sort();
    EXPECT_EQ(rows, (QStringList{"Cheque Not Printed", "Tarjeta Credito T-1"}));

    std::vector<qint64> opened;
    // Stands in for the payment window while in scope: it records the requested id and reports it
    // as not found, which must bring the message below.
    test::ScopedOpener opener("APCheque", [&](qint64 id) {
        opened.push_back(id);
        return ui::WindowRegistry::OpenResult::NotFound;
    });
    w.qryAPInvChq.first();
    w.mnuPaymentClick();
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(company.dialogs().lastLine(), "information: Payment not found...\nIt may have been purged.");

    // Closing the list closes every payments window.
    QPointer<TfrmAPInvoiceCheques> watched = &w;
    l.show();
    l.close();
    // The payments window is released through a deferred delete; the QPointer turns null once that
    // has been carried out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
}

TEST_P(APInvoiceList, ClosingOffersPostingAndAnOpenEntryWindowKeepsTheListOpen) {
    addListed(1, 10005, "N1", 10, 10);
    TfrmAPInvoices& l = open();
    l.show();
    auto entry = std::make_unique<QWidget>();
    // The name alone makes this widget pass for an open invoice entry window.
    entry->setObjectName("frmAPInvoice");
    ui::windowRegistry().add(entry.get());
    // Closing offers the posting dialog. Its OK meets the open entry window and gives up, and the
    // list must then stay open.
    company.dialogs().modalActing([](QDialog& d) { static_cast<ledger::PostingDialog&>(d).btnOKClick(); });
    l.close();
    EXPECT_TRUE(l.isVisible()) << "Abort keeps the list";
    EXPECT_EQ(company.dialogs().log().first(), "runModal: frmAPInvoicesPost");

    entry.reset();
    // Declining to post does not hold the list back: it closes.
    company.dialogs().modal(QDialog::Rejected);
    l.close();
    EXPECT_FALSE(l.isVisible());

    company.dialogs().clearLog();
    l.mnuUnpostClick();
    EXPECT_TRUE(company.dialogs().lastLine().endsWith(
        "pueden ser desregistrados from the \"Edit\" screen if they need to be edited or deleted."));
}

TEST_P(APInvoiceList, TitleClicksSortOrOpenTheFilter) {
    addListed(1, 10005, "B", 10, 10, {}, QDate(2021, 3, 1));
    addListed(2, 10006, "A", 20, 20, {}, QDate(2021, 3, 2));
    TfrmAPInvoices& l = open();
    l.resetFromMenu(false);
    // Newest first, so A of 2 March precedes B of 1 March; sorting by number would give the same
    // rows, hence the check on the index name.
    EXPECT_EQ(listedNumbers(), (QStringList{"A", "B"}));
    // These are grid column positions, not the export's: Invoice no. is 4 here and 7 there,
    // counting from 0.
    l.DBGrid1TitleClick(4);  // Invoice no.
    // Events still waiting are handled first, so anything the click left on the queue is done
    // before the check.
    QCoreApplication::processEvents();
    EXPECT_EQ(l.tblAPInv.indexName(), "InvoiceNo");
    EXPECT_TRUE(l.findChild<QAction*>("mnuSortInvoiceno")->isChecked());

    // The Name heading opens the filter dialog, so a reply must be queued to close it.
    company.dialogs().modal(QDialog::Rejected);
    l.DBGrid1TitleClick(3);  // Name
    QCoreApplication::processEvents();
    EXPECT_EQ(company.dialogs().lastLine(), "runModal: frmAPInvoicesFilter");

    auto* sortBy = l.findChild<QMenu*>("mnuSortBy");
    // Age does not sort directly; its heading opens the Sort by menu, which is hidden again so
    // that no popup stays open.
    l.DBGrid1TitleClick(1);  // Age
    EXPECT_TRUE(sortBy->isVisible());
    sortBy->hide();
}

TEST_P(APInvoiceList, VendorPhoneAndEmailFollowTheCurrentRow) {
    // The newer date makes this the first row. Its vendor has a phone and e-mail, the other vendor
    // has neither.
    addListed(1, 10005, "P", 10, 10, {}, QDate(2021, 3, 2));
    addListed(2, 10006, "W", 20, 20, {}, QDate(2021, 3, 1));
    TfrmAPInvoices& l = open();
    l.resetFromMenu(false);
    EXPECT_TRUE(l.popPhone->isEnabled());
    EXPECT_TRUE(l.popEMail->isEnabled());
    // Moving to another row is enough to update both menu items, with no refresh in between.
    l.tblAPInv.locate({"APInvoiceID"}, {2});
    EXPECT_FALSE(l.popPhone->isEnabled());
    EXPECT_FALSE(l.popEMail->isEnabled());

    std::vector<qint64> opened;
    test::ScopedOpener opener("Vendor", [&](qint64 id) {
        opened.push_back(id);
        return ui::WindowRegistry::OpenResult::Shown;
    });
    l.mnuVendorClick();
    // The vendor's id of the current row is passed on, not the invoice id 2.
    EXPECT_EQ(opened, std::vector<qint64>{10006});
}

VORLIX_BOTH_BACKENDS(APInvoiceList);

}  // namespace
}  // namespace vorlix::payables
