// Entry that survives bad input and works from the keyboard alone: refused
// amounts under a real message box, new lines that keep the others in view, a
// voucher typed without the mouse, an untouched new voucher closed silently,
// an unposting refused because another workstation was first, and a table of
// bad inputs over the voucher and the budget entry.
#include "../../ui/PrintQString.h"
#include "../jv_window_fixture.h"

#include "ledger/accounts/GLAccountSearchForm.h"
#include "ledger/budget/GLBudgetAccountForm.h"
#include "ledger/vouchers/entry/JVForm.h"
#include "ledger/vouchers/list/JVListRegistration.h"
#include "ledger/vouchers/list/JVsForm.h"
#include "shell/Globals.h"
#include "ui/controls/DBEdit.h"
#include "ui/controls/DBGrid.h"
#include "ui/dialogs/QtDialogs.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace vorlix::ledger {
namespace {

using engine::DatasetState;

// The keyboard helpers send events to whatever holds the focus, so a test first opens a window and
// focuses an edit or a cell. The window, the grid and the company come from the base class.
class JVEntryInput : public test::JVWindowTest {
  protected:
    // The windows are deleted first, while the company still exists. The language is shared by the
    // whole program, so it goes back to English for the next test.
    void TearDown() override {
        JVWindowTest::TearDown();
        ui::setLanguage("en");
    }
    // A key as the keyboard sends it: to the widget with the focus.
    static void key(int code, const QString& text = {}, Qt::KeyboardModifiers modifiers = {}) {
        // The press may destroy its own target, as when Enter ends a cell editor or closes a
        // window. The guarded pointer then turns null and the release is not sent.
        const QPointer<QWidget> target = QApplication::focusWidget();
        // A failed ASSERT returns from this helper only; the calling test is marked as failed but
        // goes on.
        ASSERT_NE(target, nullptr);
        QKeyEvent press(QEvent::KeyPress, code, modifiers, text);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, code, modifiers, text);
        if (target)
            QApplication::sendEvent(target, &release);
    }
    // Looks up the focus again for each character, so when the first one opens an editor or a
    // dialog the rest go to the widget that has the focus by then. The key code is 0, so only the
    // text tells what was typed.
    static void type(const QString& text) {
        for (const QChar c : text)
            key(0, QString(c));
    }
    // What the grid shows, one "debit|credit|account|description" per model row.
    QStringList shownLines() {
        // Reads the text of the model and not the fields of the dataset, so it also covers a line
        // not yet saved. An untouched new line reads "|||".
        QStringList rows;
        for (int r = 0; r < grid->model()->rowCount(); ++r) {
            QStringList cells;
            for (const char* field : {"Debit", "Credit", "GLAccount", "LineDescription"})
                cells << grid->model()->index(r, column(field)).data().toString().trimmed();
            rows << cells.join('|');
        }
        return rows;
    }
    // The next account picker run: shown, a key typed into its find box, Enter.
    void chooseAccountWithEnter() {
        // Only prepares the action, which runs when the next modal dialog starts, so this must be
        // called before the key that opens the picker.
        f.company.dialogs().modalActing([this](QDialog& d) {
            d.show();
            QApplication::processEvents();
            // The cast is unchecked: the next modal dialog has to be the account picker.
            auto& picker = static_cast<TfrmGLAccountSearch&>(d);
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
            // Goes straight to the find box, whatever has the focus, and accepts the account that
            // the key opening the picker has found.
            QApplication::sendEvent(picker.editFindGLAccount, &enter);
            window->activateWindow();  // as the end of a modal run does
            QApplication::processEvents();
        });
    }

};

// Closes every message box as soon as it runs its own event loop, keeping its text.
class BoxCloser : public QObject {
  public:
    QStringList texts;
    BoxCloser() {
        // A message box blocks its caller in a nested event loop, but timers still fire there.
        // Checking every 30 ms therefore closes the box and lets the blocked code go on.
        timer_.setInterval(30);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] {
            // Other modal dialogs, or none at all, give a null pointer here and are left alone.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                // One text is kept per box, so the length of the list also shows how many boxes
                // appeared.
                texts << box->text();
                box->done(QMessageBox::Ok);
            }
        });
        timer_.start();
    }

  private:
    QTimer timer_;
};

// The program's own dialogs, with their nested event loops: the child process
// ends with 0 only when every check held, so that a crash fails the test too.
TEST_F(JVEntryInput, RefusedAmountUnderARealMessageBoxKeepsTheVoucher) {
    // In this style the child starts the test program anew and runs this test from its beginning,
    // so the voucher stored below exists in the child as well.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    f.storeVoucher(5, QDate(2024, 3, 1), {{1, 80}, {2, -80}});
    EXPECT_EXIT(
        {
            QStringList problems;
            const auto check = [&problems](bool ok, const QString& what) {
                // Expectations that fail in the child would not reach the parent. The checks
                // collect their texts instead; these are printed at the end and decide the exit
                // code.
                if (!ok)
                    problems << what;
            };
            auto scripted = ui::installDialogs(std::make_unique<ui::QtDialogs>());
            ui::setLanguage("es");
            QLocale::setDefault(QLocale::c());
            open(TfrmJV::openExisting(5));
            BoxCloser closer;
            for (const QString& typed : {QString("abc"), QString("12,50")}) {
                // Both texts have to be refused. Each round ends by entering 80 again, so the
                // second one starts from a valid line.
                focusCell(0, "Debit");
                type(typed.left(1));  // the first key opens the cell's editor
                auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                check(editor != nullptr, "no cell editor for " + typed);
                // The check above has already noted the problem; leaving the loop avoids using the
                // null editor.
                if (editor == nullptr)
                    break;
                editor->setText(typed);
                // Returns only after the box is closed, because the refusal is shown while this
                // key is being handled.
                key(Qt::Key_Return, "\r");
                QApplication::processEvents();
                check(!window.isNull(), "window gone after " + typed);
                // Asks the window for its own focus widget, which it remembers even if it is not
                // the active window just after the box has closed.
                check(window->focusWidget() == editor && editor->text() == typed,
                      "editor not kept with " + typed);
                // The key helper relies on the application's focus, so the window is activated and
                // the editor focused before the good value is entered.
                window->activateWindow();
                editor->setFocus();
                // This is the stored amount, so the line balances with -80 again when the voucher
                // is saved.
                editor->setText("80");
                key(Qt::Key_Return, "\r");
                QApplication::processEvents();
            }
            const QString expected = "'%1' no es un valor Moneda válido para el campo 'Debit'";
            check(closer.texts == QStringList({expected.arg("abc"), expected.arg("12,50")}),
                  "boxes: " + closer.texts.join(" / "));
            check(window->tblJVDet().recordCount() == 2, "lines lost");
            window->tblJV().edit();
            window->tblJV().fieldByName("TransDescription").setValue("Rent of March");
            window->btnOKClick();
            QApplication::processEvents();
            check(closer.texts.size() == 2, "OK refused: " + closer.texts.join(" / "));
            check(f.lineRows(5) == 2, "lines not saved");
            for (const QString& p : problems)
                std::fprintf(stderr, "%s\n", p.toUtf8().constData());
            std::fflush(stderr);
            std::_Exit(problems.isEmpty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// Starts on the last column of the last line, from where both keys must lead to a new line. The
// shown lines prove that the two stored ones are still in the grid.
TEST_F(JVEntryInput, ThirdLineByEnterOrPageDownKeepsTheFirstTwoInView) {
    f.storeVoucher(5, QDate(2024, 3, 1), {{1, 80}, {2, -80}});
    for (const int way : {Qt::Key_Return, Qt::Key_PageDown}) {
        SCOPED_TRACE(way == Qt::Key_Return ? "Enter" : "Page Down");
        open(TfrmJV::openExisting(5));
        focusCell(1, "LineDescription");
        key(way, way == Qt::Key_Return ? "\r" : "");
        ASSERT_EQ(window->tblJVDet().state(), DatasetState::Insert);
        EXPECT_EQ(shownLines(), (QStringList{"80.00||1000|line", "|80.00|4000|line", "|||"}));
        EXPECT_EQ(grid->currentIndex().row(), 2);
        // Cancel drops the inserted line, so the second key also starts from two lines.
        window->btnCancelClick();
        QApplication::processEvents();
    }
}

TEST_F(JVEntryInput, VoucherTypedFromTheKeyboardAlone) {
    const QString format = shell::ShortDateFormat;
    // Day first, so "05/03/24" below means 5 March 2024. The format is a global that is put back
    // after the typing.
    shell::ShortDateFormat = "dd/MM/yyyy";
    open(TfrmJV::createNew());
    // Read now because the window is gone by the time the database is queried.
    const qint64 jvid = window->tblJV().fieldByName("JVID").asInteger();
    window->findChild<ui::DBEdit*>("editTransDate")->setFocus();
    // With everything selected, the first typed character replaces the date that the new voucher
    // starts with.
    window->findChild<ui::DBEdit*>("editTransDate")->selectAll();
    type("05/03/24");
    key(Qt::Key_Return, "\r");  // period
    key(Qt::Key_Return, "\r");  // year
    key(Qt::Key_Return, "\r");  // description
    type("Office rent");
    key(Qt::Key_PageDown);  // to the lines
    key(Qt::Key_PageDown);  // a first line
    // The first pass enters a debit of 125 and the key "1", which finds account 1000 with id 1.
    // The second enters a credit of 125 and "4", which finds account 4000 with id 2.
    for (const auto& [debit, account] : {std::pair{true, QString("1")}, std::pair{false, QString("4")}}) {
        if (!debit)
            key(Qt::Key_Return, "\r");  // the credit column
        type("125");
        key(Qt::Key_Return, "\r");
        if (debit)
            key(Qt::Key_Return, "\r");  // past the credit column
        chooseAccountWithEnter();
        type(account);  // opens the picker with that key
        if (debit)
            key(Qt::Key_PageDown);  // the next line
    }
    QPushButton* ok = nullptr;
    // The whole caption has to match, so a button whose caption merely contains OK is not taken.
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->text() == "&OK")
            ok = b;
    ASSERT_NE(ok, nullptr);
    ok->setFocus();
    // A push button clicks when Space is released, so the save runs during the second half of this
    // key.
    key(Qt::Key_Space, " ");
    QApplication::processEvents();
    shell::ShortDateFormat = format;

    // True only if both prepared picker runs were used; the log shows that no other dialog came
    // up.
    EXPECT_TRUE(f.company.dialogs().scriptDone());
    EXPECT_EQ(f.company.dialogs().log(),
              (QStringList{"runModal: frmGLAccountSearch", "runModal: frmGLAccountSearch"}));
    EXPECT_TRUE(window.isNull());
    // JVAmount is the total of the debits, 125, and not the sum of both lines, which is zero.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM JV WHERE JVID = :JVID AND TransDescription = 'Office rent' "
                      "AND TransDate = '2024-03-05' AND JVAmount = 125",
                      jvid),
              1);
    // A credit is stored as a negative amount, so one row matches each half of the condition.
    EXPECT_EQ(
        f.count("SELECT COUNT(*) FROM JVDet WHERE JVID = :JVID AND ((GLAccountID = 1 AND GLAmount = 125) OR "
                "(GLAccountID = 2 AND GLAmount = -125))",
                jvid),
        2);
}

TEST_F(JVEntryInput, PickerChoosesWithEnterAndCancelsWithEsc) {
    TfrmGLAccountSearch& picker = TfrmGLAccountSearch::instance();
    // The codes are cast to int so that the three pairs share one type, which the list needs.
    // Return and the Enter of the number pad are different keys in Qt.
    for (const auto& [code, result] : {std::pair{int(Qt::Key_Return), int(QDialog::Accepted)},
                                       std::pair{int(Qt::Key_Enter), int(QDialog::Accepted)},
                                       std::pair{int(Qt::Key_Escape), int(QDialog::Rejected)}}) {
        picker.setResult(-1);
        picker.show();
        QApplication::processEvents();
        for (QWidget* from : std::initializer_list<QWidget*>{picker.editFindAccountName, picker.DBGrid1}) {
            // -1 is neither Accepted nor Rejected, so the result checked below can only come from
            // this key. The picker is shown again because the key before has hidden it.
            picker.setResult(-1);
            picker.show();
            QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
            QApplication::sendEvent(from, &press);
            EXPECT_EQ(picker.result(), result) << from->objectName().toStdString() << " key " << code;
            EXPECT_FALSE(picker.isVisible());
        }
    }
}

// A new voucher as numbered, and the next one OK & New starts with the saved
// voucher's date and period: both untouched, both close without a question.
TEST_F(JVEntryInput, UntouchedNewVoucherClosesSilentlyAndLeavesNoRow) {
    f.storeVoucher(5, QDate(2024, 3, 1), {{1, 80}, {2, -80}});
    open(TfrmJV::openExisting(5));
    // Period 4 deliberately differs from the March date, to tell a kept period from one derived
    // from the date.
    window->tblJV().edit();
    window->tblJV().fieldByName("GLPeriod").setValue(4);
    window->btnOKClick(true);
    ASSERT_FALSE(window.isNull());
    EXPECT_EQ(window->tblJV().fieldByName("TransDate").asDate(), QDate(2024, 3, 1));
    EXPECT_EQ(window->tblJV().fieldByName("GLPeriod").asInteger(),
              4);  // the kept period wins over the date's
    // The first round closes the window that OK & New has left open with the next voucher; the
    // second opens a fresh one.
    for (const bool fromOkAndNew : {true, false}) {
        SCOPED_TRACE(fromOkAndNew ? "OK & New" : "New");
        if (!fromOkAndNew)
            open(TfrmJV::createNew());
        const qint64 jvid = window->tblJV().fieldByName("JVID").asInteger();
        EXPECT_TRUE(window->close());
        QApplication::processEvents();
        // The log is not cleared between rounds, so any question in either of them would show up
        // here.
        EXPECT_EQ(f.company.dialogs().log(), QStringList());
        EXPECT_EQ(f.headerRows(jvid), 0);
    }
}

TEST_F(JVEntryInput, UnpostingRefusedBecauseAnotherWorkstationWasFirstShowsTheVoucherUnposted) {
    // Registers the list window, so that the registry can create "frmJVs" by name below.
    registerJVListWindows();
    f.storeVoucher(5, QDate(2024, 3, 1), {{1, 80}, {2, -80}});
    f.storeVoucher(6, QDate(2024, 3, 2), {{1, 10}, {2, -10}});
    // Writes with SQL past the open windows, whose datasets keep the old value until they read the
    // row again.
    const auto setPosted = [this](bool posted) {
        engine::Query q(f.db());
        q.setSql("UPDATE JV SET Posted = :Posted WHERE JVID = 5");
        q.setParam("Posted", posted);
        q.execSql();
    };
    setPosted(true);
    auto* list = qobject_cast<TfrmJVs*>(ui::windowRegistry().findOrCreate("frmJVs"));
    ASSERT_NE(list, nullptr);
    list->tblJV.refresh();
    // The list is parked on voucher 6, so finding it on 5 at the end proves that the refusal moved
    // it there.
    list->tblJV.locate({"JVID"}, {6});
    open(TfrmJV::openExisting(5));
    auto* posted = window->findChild<QLabel*>("lblPosted");
    auto* unpost = window->findChild<QPushButton*>("btnUnpost");
    ASSERT_TRUE(posted->isVisible());

    setPosted(false);  // the other workstation
    // The answer has to be ready before the click, since the question is asked within it.
    f.company.dialogs().answer(ui::Answer::Yes);
    window->btnUnpostClick();
    EXPECT_EQ(f.company.dialogs().lastLine(), "error: JV has already been unposted by another user.");
    EXPECT_FALSE(window->tblJV().fieldByName("Posted").asBoolean());
    EXPECT_FALSE(posted->isVisible());
    EXPECT_FALSE(unpost->isVisible());
    EXPECT_EQ(list->tblJV.fieldByName("JVID").asInteger(), 5);
}

// Bad text in the voucher's header and lines and in the budget entry: its
// message, and nothing reaches the disk.
TEST_F(JVEntryInput, BadInputsGiveTheirMessageAndWriteNothing) {
    const QString format = shell::ShortDateFormat;
    shell::ShortDateFormat = "dd/MM/yyyy";
    f.storeVoucher(5, QDate(2024, 3, 1), {{1, 80}, {2, -80}});
    const QString lineText = QString(30, 'x');  // with a 30-character header: 61 characters
    struct Case {
        const char* control;  // an edit of the header, or a grid column
        QString text;
        QString message;
    };
    const std::vector<Case> cases{
        {"editTransDate", "31/02/26", "error: '31/02/26' is not a valid date"},
        {"editTransDate", "", "error: 'Date' must be entered"},
        {"editGLPeriod", "abc", "error: 'abc' is not a valid Smallint value for field 'GLPeriod'"},
        {"Debit", "abc", "error: 'abc' is not a valid Currency value for field 'Debit'"},
        {"Debit", "1e999", "error: '1e999' is not a valid Currency value for field 'Debit'"},
        {"Credit", "--5", "error: '--5' is not a valid Currency value for field 'Credit'"},
        {"LineDescription", lineText,
         QString::fromUtf8("error: Descripción + Descripción de la Línea es demasiado larga...")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.control + QString(" ") + c.text).toStdString());
        open(TfrmJV::openExisting(5));
        f.company.dialogs().clearLog();
        // The name decides the route: if the window has an edit so called, the case is for the
        // header, otherwise the name is a field of the grid.
        if (auto* edit = window->findChild<ui::DBEdit*>(c.control)) {
            edit->setFocus();
            edit->selectAll();
            // Removes the selected text, so the case with an empty text leaves the date blank.
            key(Qt::Key_Delete);
            type(c.text);
            key(Qt::Key_Return, "\r");
            QApplication::processEvents();
            if (c.text.isEmpty()) {  // an empty date is refused when saving
                window->btnOKClick();
            } else {
                // A refused value keeps the focus and stays as typed, so that the user can correct
                // it.
                EXPECT_EQ(QApplication::focusWidget(), edit);
                EXPECT_EQ(edit->text(), c.text);
            }
        } else {
            // The line text is too long only together with the header, so this case first gives
            // the header 30 characters.
            if (c.text == lineText) {
                window->tblJV().edit();
                window->tblJV().fieldByName("TransDescription").setValue(QString(30, 'y'));
            }
            focusCell(0, c.control);
            // The first character opens the cell's editor; the full text is then set in one step.
            type(c.text.left(1));
            if (auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
                editor->setText(c.text);
            key(Qt::Key_Return, "\r");  // past the last column: the line is checked
        }
        // Only the start of the first message is compared. An empty log gives an empty string and
        // fails the check without a crash.
        EXPECT_TRUE(f.company.dialogs().log().value(0).startsWith(c.message))
            << f.company.dialogs().log().join(" / ").toStdString();
        window->btnCancelClick();
        QApplication::processEvents();
        // A table opened afresh shows what is stored and not what the window holds.
        engine::Table jv(f.db(), "JV");
        jv.open();
        ASSERT_TRUE(jv.locate({"JVID"}, {5}));
        EXPECT_EQ(jv.fieldByName("TransDate").asDate(), QDate(2024, 3, 1));
        EXPECT_EQ(jv.fieldByName("GLPeriod").asInteger(), 3);
        EXPECT_EQ(f.count("SELECT COUNT(*) FROM JVDet WHERE JVID = :JVID AND LineDescription = 'line' AND "
                          "(GLAmount = 80 OR GLAmount = -80)",
                          5),
                  2);
    }
    shell::ShortDateFormat = format;
}

}  // namespace
}  // namespace vorlix::ledger
