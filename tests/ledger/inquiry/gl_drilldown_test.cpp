// The drill-down of GL history rows: Source through the document openers (with
// their rights and the purged-document message), JV by id or by period and
// number, and Copy JV into a new, unsaved entry window.
#include "../jv_list_fixture.h"

#include "ledger/inquiry/history/GLHistoryDrillDown.h"
#include "ledger/vouchers/entry/JVForm.h"
#include "shell/Globals.h"
#include "support/company/ScopedOpener.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QLabel>

namespace vorlix::ledger {
namespace {

using OpenResult = ui::WindowRegistry::OpenResult;
using test::ScopedOpener;
using test::VoucherRow;

// Calls the drill-down functions with history lines and checks two results: which opener or
// voucher window was reached, and the exact dialog log. row() supplies a line, the inherited
// fixture stores the vouchers it refers to, openVoucherWindow() finds the resulting form in the
// window registry and lines() reads its detail table. A voucher window outlives the call that
// opened it, so it has to be cancelled before the next case and, at the latest, in TearDown.
class GLDrillDown : public ::testing::Test, public test::JVListFixture {
  protected:
    void SetUp() override {
        setFiscalYear(2024);
        // The 50 comes back in the copy test as the JVID of the new voucher.
        setControl(50, 2000);
        engine::Table accounts(db(), "GLAccnt");
        accounts.open();
        accounts.appendRecord({1, "1000", "Cash", QVariant(), 1, false, false});
        accounts.appendRecord({2, "4000", "Rent", QVariant(), 4, false, false});
        engine::Table sub1(db(), "GLAcSub1");
        sub1.open();
        sub1.appendRecord({7, "01", "North", false});
    }
    void TearDown() override {
        // Cancels one window per pass and searches again, so the loop ends once no voucher window
        // is visible.
        while (TfrmJV* window = openVoucherWindow())
            window->btnCancelClick();
        // Runs events still queued by the closed windows while the company exists.
        QApplication::processEvents();
        // This is a global, so leaving it on would carry the rights check into the tests that
        // follow.
        shell::SecurityActive = false;
    }

    // A history row of document ids 11..15 and voucher number 1001.
    static LedgerLine row(const QString& source, const QString& transType, QVariant jvId = {}) {
        // The five document ids all differ, so the number an opener receives tells which field it
        // came from. Without a jvId the id stays Null, and a voucher can then only be found by
        // period and number.
        LedgerLine r;
        r.jvNumber = 1001;
        r.jvId = jvId;
        r.glYear = 2024;
        r.glPeriod = 3;
        r.source = source;
        r.transType = transType;
        r.description = "Office chairs";
        r.apInvoiceId = 11;
        r.chequeId = 12;
        r.arInvoiceId = 13;
        r.paymentId = 14;
        r.adjustmentId = 15;
        return r;
    }
    // Returns the first visible match. Hidden voucher windows do not count, because a cancelled
    // one may still be in the registry.
    static TfrmJV* openVoucherWindow() {
        for (QWidget* w : ui::windowRegistry().windows())
            if (auto* jv = qobject_cast<TfrmJV*>(w); jv && jv->isVisible())
                return jv;
        return nullptr;
    }
    // The JVID of the voucher window that opened, or "none".
    static QString openedVoucher() {
        TfrmJV* window = openVoucherWindow();
        return window ? window->tblJV().fieldByName("JVID").asString() : QString("none");
    }
    // "seq account sub1 amount debit credit text" for each line, nulls as "-".
    static QStringList lines(TfrmJV& window) {
        // Works on the window's own table and leaves its cursor at the end, so anything about the
        // current line must be checked before this call.
        engine::Table& t = window.tblJVDet();
        const auto text = [&](const char* field) {
            const engine::Field& f = t.fieldByName(field);
            return f.isNull() ? QString("-") : f.asString();
        };
        QStringList out;
        for (t.first(); !t.eof(); t.next())
            out << QStringList{text("Seq"),   text("GLAccountID"), text("SubAccount1ID"),  text("GLAmount"),
                               text("Debit"), text("Credit"),      text("LineDescription")}
                       .join(' ');
        return out;
    }
    // The user row holds only a name and no rights are granted. Security goes on here, after the
    // setup, and the new user becomes the current one.
    void denyEverythingTo(const QString& user) {
        engine::Table users(db(), "Users");
        users.open();
        users.insert();
        users.fieldByName("UserName").setValue(user);
        users.post();
        shell::SecurityActive = true;
        company.context().CurrentUserName = user;
    }
};

// Each case pairs a source and type with the expected opener call; an empty string means that no
// opener runs. The types do not cross over: Chq opens a document for AP but not for AR, and Pmt
// the other way round. IN opens the adjustment even for the made-up type Xyz.
TEST_F(GLDrillDown, SourceOpensTheDocumentThatPostedTheRow) {
    // Declared before the openers because their lambdas write to it by reference, so it must
    // outlive them.
    QStringList opened;
    // Held in a vector so that all five openers live through the cases; a local in the loop would
    // be gone before the first row is opened.
    std::vector<std::unique_ptr<ScopedOpener>> openers;
    for (const char* kind : {"APInvoice", "APCheque", "ARInvoice", "ARPayment", "InvAdjustment"})
        openers.push_back(std::make_unique<ScopedOpener>(kind, [&opened, kind](qint64 id) {
            opened << QString("%1 %2").arg(kind).arg(id);
            return OpenResult::Shown;
        }));
    const struct {
        const char* source;
        const char* transType;
        const char* opens;
    } cases[] = {
        {"AP", "Inv", "APInvoice 11"},     {"AP", "Chq", "APCheque 12"},      {"AP", "Pmt", ""},
        {"AR", "Inv", "ARInvoice 13"},     {"AR", "Pmt", "ARPayment 14"},     {"AR", "Chq", ""},
        {"IN", "Adj", "InvAdjustment 15"}, {"IN", "Xyz", "InvAdjustment 15"}, {"BK", "Inv", ""},
    };
    for (const auto& c : cases) {
        opened.clear();
        openLineSource(row(c.source, c.transType));
        EXPECT_EQ(opened.join(','), c.opens) << c.source << " " << c.transType;
    }
    // A row whose source and type have no document is passed over without a message.
    EXPECT_TRUE(company.dialogs().log().isEmpty());
}

TEST_F(GLDrillDown, MissingSourceSaysItMayHaveBeenPurged) {
    // NotFound from the opener is what brings up the message, which names the row by its
    // description and not by its document id.
    ScopedOpener purged("APInvoice", [](qint64) { return OpenResult::NotFound; });
    openLineSource(row("AP", "Inv"));
    EXPECT_EQ(company.dialogs().log(),
              QStringList{"information: Source not found for 'Office chairs'...\nIt may have been purged."});
}

TEST_F(GLDrillDown, SourceWithoutTheWindowsRightOpensNothing) {
    bool called = false;
    ScopedOpener opener("ARPayment", [&](qint64) {
        called = true;
        return OpenResult::Shown;
    });
    // No voucher 3 is stored here. If the right were checked after the search, the log would hold
    // a not-found message in place of the refusal.
    denyEverythingTo("clerk");
    openLineSource(row("AR", "Pmt"));
    openLineVoucher(row("GL", "JV", 3));
    copyHistoryJV(row("GL", "JV", 3));
    EXPECT_FALSE(called);
    EXPECT_EQ(company.dialogs().log(), (QStringList{"error: clerk is not allowed access to AR Payments.",
                                                    "error: clerk is not allowed access to JVs.",
                                                    "error: clerk is not allowed access to JVs."}));
    EXPECT_EQ(openVoucherWindow(), nullptr);
}

TEST_F(GLDrillDown, EmptyHistoryRowDoesNothing) {
    LedgerLine empty = row("GL", "JV", 3);
    // The Null voucher number is what makes the row empty. Its jvId is still 3 and voucher 3
    // exists, so the silence cannot come from a failed search.
    empty.jvNumber = QVariant();
    addVoucher({3, 2024, 3, 1001});
    openLineSource(empty);
    openLineVoucher(empty);
    copyHistoryJV(empty);
    EXPECT_TRUE(company.dialogs().log().isEmpty());
    EXPECT_EQ(openVoucherWindow(), nullptr);
}

TEST_F(GLDrillDown, JVOpensTheVoucherByIdOrByItsPeriodAndNumber) {
    // Vouchers 5 and 6 share the number 1007, so only the period can tell them apart.
    addVoucher({5, 2023, 12, 1007, "GL", "JV", {2023, 12, 31}, "Accrued wages", 40});
    addVoucher({6, 2024, 1, 1007, "GL", "JV", {2024, 1, 20}, "Office rent", 75});
    addVoucher({7, 2024, 3, 1010, "GL", "JV", {2024, 3, 1}, "Insurance", 90});
    // A JVR row is searched one period back: period 4 of 2024 leads to period 3 and finds voucher
    // 7. The same number as a plain JV is searched in period 4 itself, finds nothing and causes
    // the single message expected at the end.
    struct Case {
        const char* transType;
        int year, period, number;
        QVariant jvId;
        const char* opens;
    } cases[] = {
        {"JV", 2020, 9, 1010, 7, "7"},    // the id wins over the period
        {"JVR", 2024, 1, 1007, {}, "5"},  // reversed in period 1: entered in period 12 of the year before
        {"JV", 2024, 1, 1007, {}, "6"},  {"JVR", 2024, 4, 1010, {}, "7"}, {"JV", 2024, 4, 1010, {}, "none"},
    };
    for (const Case& c : cases) {
        LedgerLine r = row("GL", c.transType, c.jvId);
        r.glYear = c.year;
        r.glPeriod = c.period;
        r.jvNumber = c.number;
        openLineVoucher(r);
        EXPECT_EQ(openedVoucher(), c.opens) << c.transType << " " << c.period << "/" << c.year;
        // openedVoucher() reports the first visible window, so one left open would be taken for
        // the result of the next case.
        if (TfrmJV* window = openVoucherWindow())
            window->btnCancelClick();
    }
    EXPECT_EQ(company.dialogs().log(),
              QStringList{"information: JV '1010' not found...\nIt may have been deleted or purged."});
}

TEST_F(GLDrillDown, AHistoryRowIsReadFromItsColumnsAndGLSourceOpensItsVoucher) {
    addVoucher({5, 2023, 12, 1007, "GL", "JV", {2023, 12, 31}, "Accrued wages", 40});
    engine::Table hist(db(), "GLHist");
    hist.open();
    hist.insert();
    // JVID is not among the values, so the voucher must be found by period: JVR in 1/2024 leads
    // back to 12/2023 and number 1007, which is voucher 5.
    const QVariantMap values{{"GLAccountID", 1},
                             {"GLYear", 2024},
                             {"GLPeriod", 1},
                             {"Source", "GL"},
                             {"TransType", "JVR"},
                             {"JVNumber", 1007},
                             {"TransDate", QDate(2023, 12, 31)},
                             {"Amount", QVariant::fromValue(engine::Currency::fromDouble(-40))},
                             {"TransDescription", "Accrued wages week 52"},
                             {"ChequeID", 0},
                             {"AdjustmentID", 4}};
    for (auto it = values.begin(); it != values.end(); ++it)
        hist.fieldByName(it.key()).setValue(it.value());
    hist.post();

    const LedgerLine r = LedgerLine::fromCurrent(hist);
    EXPECT_TRUE(r.jvId.isNull());
    EXPECT_EQ(r.jvNumber.toInt(), 1007);
    EXPECT_EQ(QString("%1/%2 %3 %4").arg(r.glPeriod).arg(r.glYear).arg(r.source, r.transType),
              "1/2024 GL JVR");
    EXPECT_EQ(r.description, "Accrued wages week 52");
    // A stored 0 and a column that was never written stay distinct: chequeId is 0, while
    // apInvoiceId below is Null.
    EXPECT_EQ(r.chequeId.toInt(), 0);
    EXPECT_EQ(r.adjustmentId.toInt(), 4);
    EXPECT_TRUE(r.apInvoiceId.isNull());

    // With source GL there is no separate document, so this call opens the voucher window itself.
    openLineSource(r);
    EXPECT_EQ(openedVoucher(), "5");
    EXPECT_EQ(openVoucherWindow()->lblTotals->text(), "Debits: 40.00   Credits: 40.00CR");
}

TEST_F(GLDrillDown, CopyOfAVoucherOfAnotherSourceIsRefused) {
    // The voucher exists, has a line and matches the row's id, which leaves the source as the only
    // ground for refusal.
    addVoucher({4, 2024, 3, 1001, "AP", "Inv"});
    addLine(4, 1, 1, 60);
    copyHistoryJV(row("AP", "Inv", 4));
    EXPECT_EQ(company.dialogs().log(),
              QStringList{"error: Unable to copy JV '1001'...\nIts source is not GL"});
    EXPECT_EQ(openVoucherWindow(), nullptr);
}

// Voucher 0 has the period and number that row() uses, and it has a line. Reading a Null id as 0,
// or falling back to period and number as openLineVoucher() does, would copy it; the expected
// message shows that copying does neither.
TEST_F(GLDrillDown, CopyOfARowWithoutVoucherIdCopiesNothing) {
    addVoucher({0, 2024, 3, 1001});  // the first voucher of a company has id 0
    addLine(0, 1, 1, 100);
    addVoucher({8, 2024, 3, 1008});  // a voucher without lines
    LedgerLine noLines = row("GL", "JV", 8);
    noLines.jvNumber = 1008;
    copyHistoryJV(row("GL", "JV"));
    // Voucher 8 has a header, but with no lines to copy it is reported in the same words as a
    // missing one.
    copyHistoryJV(noLines);
    EXPECT_EQ(company.dialogs().log(),
              (QStringList{"information: JV '1001' not found...\nIt may have been deleted or purged.",
                           "information: JV '1008' not found...\nIt may have been deleted or purged."}));
    EXPECT_EQ(openVoucherWindow(), nullptr);
}

TEST_F(GLDrillDown, CopyFillsANewUnsavedVoucherWithTheLinesAndTheRowsText) {
    // The header says "Rent" and the history row "Rent march", so the copy shows which of the two
    // texts it took.
    VoucherRow source{3, 2024, 3, 1003};
    source.description = "Rent";
    source.recurring = true;
    addVoucher(source);
    addLine(3, 1, 1, 100, "cash", 7);
    addLine(3, 2, 2, -100, "march");
    // Sequence 5 leaves a gap after 2. The copy keeps the numbers, and NextLineSeq must be 6, one
    // past the highest; counting the three lines would give 4.
    addLine(3, 5, 2, 0, "memo");
    LedgerLine r = row("GL", "JV", 3);
    r.jvNumber = 1003;
    r.description = "Rent march";

    copyHistoryJV(r);
    TfrmJV* window = openVoucherWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(company.dialogs().log().isEmpty());
    EXPECT_EQ(window->windowTitle(), "New (copied) Journal Voucher");
    EXPECT_EQ(window->tblJVDet().fieldByName("Seq").asInteger(), 1);  // the first line is current
    // The sign decides the column: 100 goes to Debit, -100 to Credit as a positive 100, and 0
    // leaves both Null.
    EXPECT_EQ(lines(*window),
              (QStringList{"1 1 7 100 100 - cash", "2 2 - -100 - 100 march", "5 2 - 0 - - memo"}));
    EXPECT_EQ(window->NextLineSeq, 6);
    engine::Table& header = window->tblJV();
    EXPECT_EQ(header.state(), engine::DatasetState::Insert);
    EXPECT_EQ(header.fieldByName("JVID").asInteger(), 50);
    EXPECT_EQ(header.fieldByName("TransDescription").asString(), "Rent march");
    // The amount is the total of one side; the signed lines add up to 0.
    EXPECT_EQ(header.fieldByName("JVAmount").asCurrency(), engine::Currency::fromDouble(100));
    EXPECT_TRUE(header.fieldByName("Recurring").asBoolean());
    EXPECT_EQ(window->lblTotals->text(), "Debits: 100.00   Credits: 100.00CR");
    // Only the source voucher and its three lines are stored: the copy lives in the window until
    // it is saved.
    EXPECT_EQ(count("SELECT COUNT(*) FROM JV"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM JVDet"), 3);
}

}  // namespace
}  // namespace vorlix::ledger
