// Text a field cannot hold, typed into a data-aware edit or a grid cell: one
// message in the user's language, the focus and the text stay for correction,
// nothing is written; and a grid keeps showing its rows while one is appended.
#include "PrintQString.h"
#include "support/TestDatabase.h"
#include "ui/controls/DBEdit.h"
#include "ui/controls/DBGrid.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/ScriptedDialogs.h"
#include "ui/language/Translate.h"

#include "engine/Table.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>

namespace ui = vorlix::ui;
using namespace vorlix::engine;

namespace {

// Declaration order matters: company exists before tblLine opens on it, and dsLine comes after the
// table it observes. Destruction runs the other way round.
class BadInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        previous_ = ui::installDialogs(std::make_unique<ui::ScriptedDialogs>());
        db().createTable(TableDef{"Line", {}, {}}
                             .add("Seq", FieldType::Integer, true)
                             .add("Amount", FieldType::Currency)
                             .add("Day", FieldType::Date)
                             .primary({"Seq"}));
        // The rows are stored through a separate table before tblLine opens, so the grid starts
        // with both of them.
        Table seed(db(), "Line");
        seed.open();
        seed.appendRecord({1, 10.0});
        seed.appendRecord({2, 20.0});
        tblLine.open();
        dsLine.setDataset(&tblLine);
        grid->setDataSource(&dsLine);
        grid->setColumns({{"Seq"}, {"Amount"}, {"Day"}});
        editAmount->setDataSource(&dsLine);
        editAmount->setDataField("Amount");
        for (QWidget* w : std::initializer_list<QWidget*>{grid, editAmount, elsewhere})
            layout->addWidget(w);
        window.resize(400, 300);
        // The tests compare QApplication::focusWidget(), which needs an active window; the events
        // are processed so that the activation takes effect before a test starts.
        window.show();
        window.activateWindow();
        QApplication::processEvents();
    }
    void TearDown() override {
        // The language is global, so a test that switched to Spanish must not leave it to the next
        // one.
        ui::setLanguage("en");
        ui::installDialogs(std::move(previous_));
    }

    // The cast holds because SetUp() installed a ScriptedDialogs.
    ui::ScriptedDialogs& dialogs() { return static_cast<ui::ScriptedDialogs&>(ui::dialogs()); }
    Database& db() { return company.db(); }
    // Reads through a table of its own, so the amounts come from the database and not from the
    // edit buffer of tblLine.
    QStringList storedAmounts() {
        Table reader(db(), "Line");
        reader.open();
        QStringList out;
        for (reader.first(); !reader.eof(); reader.next())
            out << reader.fieldByName("Amount").asString();
        return out;
    }
    // The cell's editor, opened on `column` of the current row with `text` in it.
    QLineEdit* typeIntoCell(int column, const QString& text) {
        // Works on row 0, the record with Seq 1. The result is null when edit() did not give the
        // focus to a line edit, so callers check it before use.
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, column));
        grid->edit(grid->currentIndex());
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (editor != nullptr)
            editor->setText(text);
        return editor;
    }

    vorlix::test::TestDatabase company{Backend::SQLite};
    Table tblLine{db(), "Line"};
    ui::DataSource dsLine;
    QWidget window;
    // The layout and the controls are children of window, which deletes them.
    QVBoxLayout* layout = new QVBoxLayout(&window);
    ui::DBGrid* grid = new ui::DBGrid(&window);
    ui::DBEdit* editAmount = new ui::DBEdit(&window);
    QLineEdit* elsewhere = new QLineEdit(&window);
    std::unique_ptr<ui::Dialogs> previous_;
};

// Each case runs the whole cycle of refusal, attempt to leave and Esc on the same record, and the
// stored amounts are compared once after all of them.
TEST_F(BadInputTest, GridCellKeepsRefusedTextOpenForCorrection) {
    ui::setLanguage("es");
    struct Case {
        int column;
        const char* text;
        const char* message;
    };
    // Column 1 is Amount and column 2 is Day. The texts are letters, a number beyond the range of
    // a double, a doubled sign, and a date whose day does not exist in its month.
    for (const Case& c : {Case{1, "abc", "'abc' no es un valor Moneda válido para el campo 'Amount'"},
                          {1, "1e999", "'1e999' no es un valor Moneda válido para el campo 'Amount'"},
                          {1, "--5", "'--5' no es un valor Moneda válido para el campo 'Amount'"},
                          {2, "31/02/26", "'31/02/26' no es una fecha válida"}}) {
        SCOPED_TRACE(c.text);
        // Emptied for each case so that the comparison below proves exactly one message.
        dialogs().clearLog();
        QLineEdit* editor = typeIntoCell(c.column, c.text);
        ASSERT_NE(editor, nullptr);
        EXPECT_FALSE(grid->commitEditor());
        EXPECT_EQ(dialogs().log(), QStringList{"error: " + QString::fromUtf8(c.message)});
        // The same widget must still be the cell's editor; a new one opened with the same text
        // would not pass.
        EXPECT_EQ(grid->indexWidget(grid->currentIndex()), editor);
        EXPECT_EQ(QApplication::focusWidget(), editor);
        EXPECT_EQ(editor->text(), c.text);

        // Leaving the cell the way a click elsewhere does: refused again, still open.
        elsewhere->setFocus();
        EXPECT_EQ(QApplication::focusWidget(), editor);
        EXPECT_EQ(editor->text(), c.text);

        // Esc abandons the text; the record is as it was.
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(editor, &esc);
        EXPECT_EQ(grid->indexWidget(grid->currentIndex()), nullptr);
        // Drops any edit the attempt began, so the next case starts from the stored record.
        dsLine.cancel();
    }
    EXPECT_EQ(storedAmounts(), (QStringList{"10", "20"}));

    // Corrected, the same cell writes.
    QLineEdit* editor = typeIntoCell(1, "abc");
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(grid->commitEditor());
    editor->setText("12.5");
    // commitEditor() moves the text into the record and post() writes the record, so the stored
    // amount is checked after both.
    EXPECT_TRUE(grid->commitEditor());
    EXPECT_TRUE(dsLine.post());
    EXPECT_EQ(storedAmounts(), (QStringList{"12.5", "20"}));
}

TEST_F(BadInputTest, EditRefusesOnceAndKeepsFocusAndText) {
    // A default-constructed QLocale copies the current default, which is kept here to be restored
    // below.
    const QLocale locale;
    QLocale::setDefault(QLocale::c());  // "." is the decimal separator: "12,50" is no amount
    editAmount->setFocus();
    editAmount->selectAll();
    // Key events take the path of real typing, which setText() would bypass.
    for (const QChar c : QString("12,50")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(editAmount, &press);
    }
    // Losing the focus triggers the check, so the locale is put back after this line. The focus
    // moves away and returns, yet the log must hold a single message.
    elsewhere->setFocus();
    QLocale::setDefault(locale);
    EXPECT_EQ(dialogs().log(),
              QStringList{"error: '12,50' is not a valid Currency value for field 'Amount'"});
    EXPECT_EQ(QApplication::focusWidget(), editAmount);
    EXPECT_EQ(editAmount->text(), "12,50");
    dsLine.cancel();
    EXPECT_EQ(storedAmounts(), (QStringList{"10", "20"}));
}

TEST_F(BadInputTest, AppendedRowShowsLastWhileTheOthersStay) {
    // Lists what the model shows, one "Seq:Amount" text per row. An amount of 25.0 appears as
    // "25.00" and an empty one as nothing, as in "3:".
    auto texts = [this] {
        QStringList rows;
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            rows << grid->model()->index(r, 0).data().toString() + ":" +
                        grid->model()->index(r, 1).data().toString();
        return rows;
    };
    grid->grab();  // the rows are on screen
    tblLine.last();
    tblLine.edit();
    tblLine.fieldByName("Amount").setValue(25.0);
    tblLine.post();  // nothing paints between the post and the append
    tblLine.append();
    tblLine.fieldByName("Seq").setValue(3);
    // The appended row counts before it is posted: it stands at index 2, after the changed row 2,
    // and neither stored row is hidden or repeated.
    EXPECT_EQ(texts(), (QStringList{"1:10.00", "2:25.00", "3:"}));
    EXPECT_EQ(grid->currentIndex().row(), 2);
    tblLine.post();
    // Posting turns the pending row into a stored one, and the list must look the same as before.
    EXPECT_EQ(texts(), (QStringList{"1:10.00", "2:25.00", "3:"}));
}

// The safety net of the application object: what a handler lets escape is
// shown, translated, and the program goes on with the next event.
TEST_F(BadInputTest, AnExceptionLeavingAHandlerIsShownAndTheProgramGoesOn) {
    // Throws two kinds of exception: an engine error with a translatable text and an argument, and
    // a plain standard exception.
    class Refusing : public QWidget {
      protected:
        void keyPressEvent(QKeyEvent*) override {
            throw EngineError(InvalidState, N_("'%1' is not a valid date"), {"31/02/26"});
        }
        void keyReleaseEvent(QKeyEvent*) override { throw std::runtime_error("plain"); }
    };
    ui::setLanguage("es");
    Refusing refusing;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a");
    // sendEvent() answers false instead of passing the exception on to the test, and the second
    // event is still delivered after the first one failed.
    EXPECT_FALSE(QApplication::sendEvent(&refusing, &press));
    EXPECT_FALSE(QApplication::sendEvent(&refusing, &release));
    // The engine error is translated with its argument put in place of %1, while the text of the
    // standard exception is shown as it is.
    EXPECT_EQ(dialogs().log(),
              (QStringList{QString::fromUtf8("error: '31/02/26' no es una fecha válida"), "error: plain"}));
}

}  // namespace
