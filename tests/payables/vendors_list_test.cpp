// The vendor list window: the filter and its dialog, sorting, delete, Find
// through the vendor picker, the exports, the printed list and the views of
// one vendor's documents.
#include "payables/vendorlist/VendorsFilter.h"
#include "payables/vendorlist/VendorsFilterForm.h"
#include "payables/vendorlist/VendorsForm.h"
#include "payables/vendorlist/VendorsReport.h"
#include "payables_fixture.h"
#include "report/output/CsvExport.h"
#include "report/engine/ReportGenerator.h"
#include "shell/lists/ListDelete.h"
#include "shell/lists/ListExports.h"
#include "ui/controls/DBGrid.h"
#include "ui/pickers/Pickers.h"
#include "ui/windows/WindowRegistry.h"

#include <QComboBox>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace vorlix::payables {
namespace {

using test::PayablesTest;

// A plain TEST, as building the text needs no database. Parts left at their defaults or 0 drop
// out, and the rest are joined with AND. The country is upper-cased and matched from its start, so
// can becomes 'CAN%'; a leading * becomes %, so *ada matches anywhere.
TEST(VendorsFilterText, JoinsTheChosenPartsInOrder) {
    const struct {
        VendorsFilterChoice choice;
        const char* text;
    } cases[] = {
        {{}, ""},
        {{2, 1, "can", SuspendedChoice::No},
         "(VendorTypeID = 2) AND (CurrencyID = 1) AND (UPPER(Country) LIKE 'CAN%') AND (Suspended <> true)"},
        {{0, 0, "*ada", SuspendedChoice::Yes}, "(UPPER(Country) LIKE '%ADA%') AND (Suspended = true)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vendorsFilterText(c.choice), c.text);
}

// Keeps one list window over three vendors chosen to differ in type, currency, suspension, country
// and balance, so that each filter or export shows which rows it took. The helpers work the
// window's menu handlers and dialogs as a user would.
class VendorsList : public PayablesTest {
  protected:
    VendorsList() {
        addType(2, "Wholesale");
        addVendor(1, "1001", "Acme \"Big\" Ltd", 2, false, 1);
        addVendor(2, "1002", "Bolt Co", 2, true, 1);
        addVendor(3, "1003", "Cog Inc", QVariant(), false, 2);
        engine::Query q(db());
        q.setSql(
            "UPDATE Vendor SET Country = 'Canada', Phone = '555-1', Notes = 'one\r\ntwo' WHERE VendorID = 1");
        q.execSql();
        q.setSql("UPDATE Vendor SET Country = 'Côte d''Ivoire', Contact = 'Ann' WHERE VendorID = 3");
        q.execSql();
        insert("VBalance", {{"VendorID", 1}, {"Balance", 1234.5}});
        // The list is a member and so was built before this body ran; the refreshes bring in the
        // rows added above.
        list.tblBalance.refresh();
        list.tblParty.refresh();
    }
    // Queues the choices and the OK click, then opens the dialog, which carries them out. The
    // reference captures hold because this happens before the function returns.
    void filterWith(const std::function<void(TfrmVendorsFilter&)>& choose) {
        company.dialogs().modalActing([&](QDialog& d) {
            auto& filter = static_cast<TfrmVendorsFilter&>(d);
            filter.FormShow();
            choose(filter);
            filter.btnOKClick();
        });
        list.mnuFilterClick();
    }
    // Selects by the id stored with the item, not by its text or position.
    static void select(QComboBox* combo, qint64 id) { combo->setCurrentIndex(combo->findData(id)); }
    // Puts the list on the vendor, has an Ok ready for the dialog and looks in the database
    // afterwards, so the result tells whether the row is really gone.
    bool deletes(qint64 id) {
        list.tblParty.locate({"VendorID"}, {id});
        company.dialogs().answer(ui::Answer::Ok);
        list.mnuDeleteClick();
        return count(QStringLiteral("SELECT COUNT(*) FROM Vendor WHERE VendorID = %1").arg(id)) == 0;
    }

    TfrmVendors list;
    QTemporaryDir dir;
};

TEST_P(VendorsList, FilterDialogBuildsTheFilterOnBothBackendsAndTheMenuResetsIt) {
    filterWith([](TfrmVendorsFilter& f) {
        select(f.cboVendorType, 2);
        select(f.cboCurrency, 1);
        f.editCountry->setText("can");
        f.optSuspendedNo->setChecked(true);
    });
    EXPECT_EQ(
        list.tblParty.filter(),
        "(VendorTypeID = 2) AND (CurrencyID = 1) AND (UPPER(Country) LIKE 'CAN%') AND (Suspended <> true)");
    // Just Acme is left: Bolt is suspended, and Cog has no type and another currency.
    EXPECT_EQ(list.tblParty.recordCount(), 1);
    EXPECT_EQ(list.windowTitle(), "Vendors (Filtered)");
    filterWith([](TfrmVendorsFilter& f) {
        // Clears the first round's choices, which the dialog keeps; they would otherwise exclude
        // vendor 1003.
        f.btnResetClick();
        f.editCountry->setText(QString::fromUtf8("Côte d'Ivoire"));
    });
    // The country holds an apostrophe and an accented letter, so this match needs the quote
    // escaped and the upper-casing to agree on both sides.
    EXPECT_EQ(list.tblParty.recordCount(), 1);
    EXPECT_EQ(list.tblParty.fieldByName("VendorNo").asString(), "1003");
    filterWith([](TfrmVendorsFilter& f) { f.btnResetClick(); });
    EXPECT_FALSE(list.tblParty.filtered());
    filterWith([](TfrmVendorsFilter& f) { f.optSuspendedYes->setChecked(true); });
    // The menu reset must clear the filter, the caption, the filter icon and the dialog's
    // remembered choice, which was Suspended: Yes a moment ago.
    list.resetFromMenu(true);
    EXPECT_FALSE(list.tblParty.filtered());
    EXPECT_EQ(list.windowTitle(), "Vendors");
    EXPECT_TRUE(list.findChild<QToolButton*>("imgFilterOff")->isHidden());
    EXPECT_TRUE(list.frmVendorsFilter->optSuspendedAll->isChecked());
}

TEST_P(VendorsList, SortSwitchesTheBoldTitle) {
    // Asks the header's font, as the bold title marks the sorted column: 0 is the number, 1 the
    // name.
    const auto bold = [this](int column) {
        return list.DBGrid1->model()->headerData(column, Qt::Horizontal, Qt::FontRole).value<QFont>().bold();
    };
    EXPECT_TRUE(bold(1));
    list.mnuSortNumberClick();
    EXPECT_EQ(list.tblParty.indexName(), "VendorNo");
    EXPECT_TRUE(bold(0));
    EXPECT_FALSE(bold(1));
}

TEST_P(VendorsList, DeleteRefusesVendorsWithDocumentsAndOtherwiseTakesEverythingInOneGo) {
    // Gives every vendor one kind of document: an invoice for 1, a payment for 2, a receipt for 3.
    // Each refusal can then have a single cause.
    addInvoice(1, 1, true);
    insert("APCheq", {{"ChequeID", 1}, {"VendorID", 2}});
    insert("IReceipt", {{"ReceiptID", 1}, {"VendorID", 3}});
    const struct {
        qint64 id;
        const char* refusal;
    } refused[] = {
        {1, "error: Unable to delete '1001: Acme \"Big\" Ltd'...\rInvoice(s) exist for this vendor"},
        {2, "error: Unable to delete '1002: Bolt Co'...\rPayment(s) exist for this vendor"},
        {3, "error: Unable to delete '1003: Cog Inc'...\rReceipt(s) exist for this vendor"},
    };
    for (const auto& r : refused) {
        EXPECT_FALSE(deletes(r.id));
        EXPECT_EQ(company.dialogs().lastLine(), r.refusal);
    }

    addVendor(4, "1004", "Dyn");
    insert("VBalance", {{"VendorID", 4}, {"Balance", 5.0}});
    insert("VContact", {{"VendorID", 4}, {"FirstName", "Ann"}});
    insert("VContact", {{"VendorID", 4}, {"FirstName", "Bob"}});
    insert("VendGLAC", {{"VendorID", 4}, {"Seq", 1}, {"GLAccountID", 1}});
    list.tblParty.refresh();
    // Adds up the vendor's detail rows: 1 balance + 2 contacts + 1 account = 4.
    const char* rows =
        "SELECT (SELECT COUNT(*) FROM VBalance WHERE VendorID = 4) + (SELECT COUNT(*) FROM VContact "
        "WHERE VendorID = 4) + (SELECT COUNT(*) FROM VendGLAC WHERE VendorID = 4)";
    list.tblParty.locate({"VendorID"}, {4});
    // Calls the delete directly with a callback that throws, a failure the menu offers no way to
    // cause. The exception must reach the caller and the four rows must survive.
    EXPECT_THROW(
        shell::deleteWithDetails(db(), {"Vendor", "VendorID", {}, "VBalance", {"VContact", "VendGLAC"}}, 4,
                                 "1004", "Dyn", [] { throw std::runtime_error("failed half-way"); }),
        std::runtime_error);
    EXPECT_EQ(count(rows), 4) << "a failure half-way leaves all in place";
    EXPECT_TRUE(deletes(4));
    // The same delete through the menu takes the details along with the vendor.
    EXPECT_EQ(count(rows), 0);
}

TEST_P(VendorsList, FindHandsTheFilterToThePickerAndNamesAVendorOutsideTheList) {
    ui::PickRequest asked;
    // Records the request and answers vendor 2, which has currency 1 and so lies outside the
    // filter applied below. The message must still name it.
    ui::registerPicker("Vendor", [&](const ui::PickRequest& r, const QRect&) -> std::optional<QVariant> {
        asked = r;
        return QVariant(2);
    });
    list.applyFilter("(CurrencyID = 2)");
    list.btnFindClick();
    EXPECT_EQ(asked.caption, "Find Vendor");
    EXPECT_EQ(asked.baseFilter, "(CurrencyID = 2)");
    EXPECT_EQ(company.dialogs().lastLine(), "error: 'Bolt Co' not found in list");
    // The picker refers to the local variable asked, so it is removed before that variable goes.
    ui::registerPicker("Vendor", {});
}

TEST_P(VendorsList, ExportAndReportFollowTheList) {
    // The export takes its row order from the list, so sorting by number fixes the expected lines.
    list.mnuSortNumberClick();
    const QString path = dir.filePath("v.csv");
    report::writeCsv(list.tblParty,
                     shell::listExport(db(), {"Vendors", "Vendor no.", "Vendor name", "VendorNo",
                                              "VendorName", "VendorID", "VBalance"}),
                     path);
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    // Texts are quoted with inner quotes doubled, the balance is bare and empty values give
    // nothing between the commas. An address with nothing but a country comes out as ", Canada".
    EXPECT_EQ(QString::fromUtf8(f.readAll()),
              "Vendor no.,Name,Address,Phone,Contact,Balance\r\n"
              "\"1001\",\"Acme \"\"Big\"\" Ltd\",\", Canada\",\"555-1\",,1234.5\r\n"
              "\"1002\",\"Bolt Co\",,,,\r\n"
              "\"1003\",\"Cog Inc\",\", Côte d'Ivoire\",,\"Ann\",\r\n");
    // Leaves out Cog, whose currency is 2; the report reads the same table and so must not print
    // it.
    list.applyFilter("(CurrencyID = 1)");
    TrptVendors report(list.tblParty);
    report::ReportGenerator generator(report);
    generator.run();
    const QString page = generator.document().pageText(0);
    EXPECT_EQ(report.title, "Vendors");
    EXPECT_FALSE(page.contains("Cog"));
    EXPECT_LT(page.indexOf("Acme"), page.indexOf("Bolt"));
    EXPECT_LT(page.indexOf("one"), page.indexOf("two")) << "long notes take several lines";
}

TEST_P(VendorsList, DocumentViewsCallTheirOpenersWithTheVendor) {
    // No opener is registered yet, so the user gets a message instead of a window.
    list.mnuReceiptsClick();
    EXPECT_EQ(company.dialogs().lastLine(), "error: The VendorReceipts window is not available.");
    std::vector<std::pair<QString, qint64>> opened;
    const QString kinds[] = {"VendorReceipts", "VendorInvoices", "VendorPayments"};
    // Each opener copies its kind but refers to the local vector, noting which one was called and
    // with what id.
    for (const QString& kind : kinds)
        ui::windowRegistry().registerOpener(kind, [&opened, kind](qint64 id) {
            opened.emplace_back(kind, id);
            return ui::WindowRegistry::OpenResult::Shown;
        });
    list.tblParty.locate({"VendorID"}, {3});
    list.mnuReceiptsClick();
    list.mnuInvoicesClick();
    list.mnuChequesClick();
    // Removed again because the registry outlives this test and the openers refer to the vector
    // opened.
    for (const QString& kind : kinds)
        ui::windowRegistry().registerOpener(kind, {});
    // Three calls in click order, each with the id of the vendor the list stands on.
    EXPECT_EQ(opened, (std::vector<std::pair<QString, qint64>>{
                          {"VendorReceipts", 3}, {"VendorInvoices", 3}, {"VendorPayments", 3}}));
}

VORLIX_BOTH_BACKENDS(VendorsList);

}  // namespace
}  // namespace vorlix::payables
