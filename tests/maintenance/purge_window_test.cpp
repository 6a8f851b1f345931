// The purge dialog: the proposed year, a refused year keeping the dialog, the
// confirmation (Cancel removes nothing), AP only after it, and a GL purge.
#include "engine/Query.h"
#include "maintenance/PurgeForm.h"
#include "support/company/TestCompany.h"
#include "ui/windows/WindowRegistry.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace vorlix::maintenance {
namespace {

// Drives the purge dialog on a company with fiscal year 2024 and two posted vouchers, from 2019
// and 2022. ok() fills in a new dialog and presses OK, returning -1 when the dialog stays open and
// its result otherwise. Questions are answered from answers queued beforehand, and the message log
// with the voucher count shows how far the run went.
struct PurgeCompany {
    PurgeCompany() {
        engine::Table& row = company.context().tblCompany();
        row.open();
        // Editing needs an existing row, so an empty Company table gets its first one here.
        row.isEmpty() ? row.append() : row.edit();
        row.fieldByName("FiscalYear").setValue(2024);
        row.post();
        for (const auto& [id, year] : {std::pair{1, 2019}, {2, 2022}}) {
            engine::Query q(company.db());
            q.setSql("INSERT INTO JV (JVID, GLYear, GLPeriod, Posted) VALUES (:id, :y, 1, TRUE)");
            q.setParam("id", id);
            q.setParam("y", year);
            q.execSql();
        }
    }
    int vouchers() {
        engine::Query q(company.db());
        q.setSql("SELECT COUNT(*) AS n FROM JV");
        q.open();
        return int(q.fieldByName("n").asInteger());
    }
    // Shows the dialog, chooses `system`, types `year` and presses OK.
    int ok(const QString& system, const QString& year) {
        TfrmPurge dialog;
        ui::windowRegistry().add(&dialog);
        dialog.show();
        // Read before the year is overwritten, since this is the only moment the dialog's own
        // proposal can be seen: 2024 - 3 = 2021.
        proposed = dialog.editYear->text();
        dialog.cboSystem->setCurrentText(system);
        dialog.editYear->setText(year);
        dialog.btnOKClick();
        return dialog.isVisible() ? -1 : dialog.result();
    }
    QString proposed;
    test::TestCompany company;
};

const QString kQuestion = "okCancel: This will delete GL data prior to 2021...\nDo you want to continue?";

TEST(PurgeWindow, RefusedYearKeepsTheDialogAndCancelRemovesNothing) {
    PurgeCompany purge;
    // No answer is queued yet, because a refused year must end the attempt before the question is
    // asked. The log below confirms it, with the error first and a single question.
    EXPECT_EQ(purge.ok("GL", "2024"), -1);
    EXPECT_EQ(purge.proposed, "2021");
    purge.company.dialogs().answer(ui::Answer::Cancel);
    EXPECT_EQ(purge.ok("GL", "2021"), QDialog::Rejected);
    EXPECT_EQ(purge.company.dialogs().log(),
              QStringList({"error: Year too recent. Must be at least one year before current fiscal year", kQuestion}));
    EXPECT_EQ(purge.vouchers(), 2);
}

TEST(PurgeWindow, ArrowsAndArrowKeysStepTheYear) {
    PurgeCompany purge;
    TfrmPurge dialog;
    dialog.show();
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    // The key goes straight to the edit field, so the test does not depend on which widget has the
    // focus. From the proposed 2021 it leads to 2022, and two clicks down then give 2020.
    QApplication::sendEvent(dialog.editYear, &up);
    EXPECT_EQ(dialog.editYear->text(), "2022");
    auto* down = dialog.findChild<QToolButton*>("btnDown");
    ASSERT_NE(down, nullptr);
    down->click();
    down->click();
    EXPECT_EQ(dialog.editYear->text(), "2020");
}

TEST(PurgeWindow, APIsRefusedAfterTheConfirmationAndGLPurges) {
    PurgeCompany purge;
    // One answer for each of the two runs, used in order; AP asks its question too, before it says
    // that it is not available.
    purge.company.dialogs().answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    // The dialog closes as accepted although AP removes nothing, so the voucher count is what
    // shows that no data went.
    EXPECT_EQ(purge.ok("AP", "2021"), QDialog::Accepted);
    EXPECT_EQ(purge.vouchers(), 2);
    EXPECT_EQ(purge.ok("GL", "2021"), QDialog::Accepted);
    // Only the 2019 voucher lies before 2021; the one from 2022 stays.
    EXPECT_EQ(purge.vouchers(), 1);
    EXPECT_EQ(purge.company.dialogs().log(),
              QStringList({"okCancel: This will delete AP data prior to 2021...\nDo you want to continue?",
                           "information: AP purge is not available in this version.", kQuestion}));
    EXPECT_TRUE(purge.company.context().tblCompany().active());
}

}  // namespace
}  // namespace vorlix::maintenance
