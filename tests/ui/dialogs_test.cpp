/*
 * Exercises the service the program asks the user through, using a scripted implementation that
 * replies from what the test queued and logs each call as its method and text. Most cases use a
 * scripted object of their own; one installs it behind dialogs(), which is shared state, and so
 * has to put the earlier service back. The last case covers the rewriting of Windows file filters
 * into Qt's form.
 */
#include "ui/dialogs/Dialogs.h"
#include "PrintQString.h"
#include "ui/dialogs/FileFilter.h"
#include "ui/dialogs/ScriptedDialogs.h"

#include <gtest/gtest.h>
#include <QDialog>
#include <QLineEdit>

namespace ui = vorlix::ui;
using ui::Answer;

namespace {

TEST(ScriptedDialogs, AnswersFromTheScriptAndRecordsEveryText) {
    ui::ScriptedDialogs d;
    d.answer(Answer::No).answer(Answer::Retry).choose("/tmp/out.csv").choose("");
    d.error("Invoice no. must be unique");
    d.information("Done.");
    EXPECT_EQ(d.yesNo("Delete this record?", Answer::Yes), Answer::No);
    EXPECT_EQ(d.retryCancel("Please try again later."), Answer::Retry);
    EXPECT_EQ(d.saveFile({"Export", "csv", "CSV (*.csv)|*.csv", {}}), "/tmp/out.csv");
    EXPECT_EQ(d.chooseFolder("Backup folder", "/tmp"), "");
    EXPECT_TRUE(d.scriptDone());
    EXPECT_EQ(d.log(), (QStringList{"error: Invoice no. must be unique", "information: Done.",
                                    "yesNo: Delete this record?", "retryCancel: Please try again later.",
                                    "saveFile: Export", "chooseFolder: Backup folder"}));
}

TEST(ScriptedDialogs, AnUnscriptedQuestionFailsLoudlyAfterRecordingIt) {
    ui::ScriptedDialogs d;
    EXPECT_THROW(d.okCancel("Post these vouchers?", Answer::Ok), std::logic_error);
    EXPECT_THROW(d.openFile({"Import", {}, {}, {}}), std::logic_error);
    QDialog dialog;
    EXPECT_THROW(d.runModal(dialog), std::logic_error);
    // The dialog has no object name, so nothing follows the colon; the line exists because the
    // call is logged before it throws.
    EXPECT_EQ(d.lastLine(), "runModal: ");
}

TEST(ScriptedDialogs, ModalRunsLetTheTestFillTheDialog) {
    ui::ScriptedDialogs d;
    QDialog dialog;
    dialog.setObjectName("frmSelectCompany");
    auto* edit = new QLineEdit(&dialog);
    d.modal(QDialog::Accepted, [](QDialog& shown) { shown.findChild<QLineEdit*>()->setText("My Shop"); });
    EXPECT_EQ(d.runModal(dialog), QDialog::Accepted);
    EXPECT_EQ(edit->text(), "My Shop");
    EXPECT_EQ(d.log(), QStringList{"runModal: frmSelectCompany"});
}

TEST(DialogsService, InstallReturnsThePreviousServiceToPutBack) {
    auto scripted = std::make_unique<ui::ScriptedDialogs>();
    // Taken before the move, since the service owns the object from then on; it is valid only
    // until the next installDialogs, whose dropped return value destroys the scripted service.
    ui::ScriptedDialogs* raw = scripted.get();
    auto previous = ui::installDialogs(std::move(scripted));
    ui::dialogs().warning("Careful");
    EXPECT_EQ(raw->log(), QStringList{"warning: Careful"});
    ui::installDialogs(std::move(previous));
    EXPECT_EQ(ui::applicationTitle(), "Vorlix Contable");
}

TEST(FileFilter, WindowsFiltersBecomeQtFilters) {
    struct Case {
        const char* given;
        const char* expected;
    } const cases[] = {
        {"CSV (delimitado por comas) (*.csv)|*.csv", "CSV (delimitado por comas) (*.csv)"},
        {"Excel|*.xlsx|All files (*.*)|*.*", "Excel (*.xlsx);;All files (*.*)"},
        {"Pictures|*.bmp;*.jpg", "Pictures (*.bmp *.jpg)"},
        {"PDF (*.pdf)", "PDF (*.pdf)"},
        {"", ""},
    };
    // Label and pattern come in pairs: "Excel|*.xlsx" gains its pattern in parentheses, a label
    // that already ends with it is left alone, and ";" between patterns becomes a space.
    for (const Case& c : cases)
        EXPECT_EQ(ui::toQtFileFilter(c.given), c.expected) << c.given;
}

}  // namespace
