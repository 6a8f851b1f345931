/*
 * Builds the controls of a picker and moves its table. Keys typed in a find box go through
 * findBoxKey(), which either changes the focus, passes the key to the list or calls the caller's
 * find function; locateTyped() is the search such a function can use. The table helpers set order,
 * filter and current row. Created widgets are children of the picker, which deletes them.
 */
#include "ui/pickers/PickerParts.h"

#include "ui/pickers/PickerKeys.h"
#include "ui/language/Translate.h"

#include <QApplication>
#include <QHeaderView>

namespace vorlix::ui {

QLineEdit* makeFindBox(QDialog& picker, const char* objectName) {
    auto* box = new QLineEdit(&picker);
    box->setObjectName(objectName);
    QFont bold = box->font();
    bold.setBold(true);
    box->setFont(bold);
    // The picker's own eventFilter() sees the box's events before the box does.
    box->installEventFilter(&picker);
    return box;
}

DBGrid* makePickerGrid(QDialog& picker, DataSource* source, std::vector<GridColumn> columns) {
    auto* grid = new DBGrid(&picker);
    grid->setDataSource(source);
    grid->setColumns(std::move(columns));
    grid->horizontalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QObject::connect(grid, &QAbstractItemView::clicked, &picker, &QDialog::accept);
    return grid;
}

void makeHiddenOkCancel(QDialog& picker, QPushButton*& ok, QPushButton*& cancel) {
    ok = new QPushButton(_("&OK"), &picker);
    cancel = new QPushButton(_("&Cancel"), &picker);
    ok->hide();
    cancel->hide();
    chooseWithEnter(picker);  // the buttons are never seen
    QObject::connect(ok, &QPushButton::clicked, &picker, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &picker, &QDialog::reject);
}

// The tests run in order: list movement, change of box, then typed text. False means the key was
// not used and the box may edit with it as usual.
bool findBoxKey(const QKeyEvent& key, QLineEdit& box, QLineEdit& numberBox, QLineEdit& nameBox, QWidget& list,
                const std::function<void(QLineEdit&, QChar)>& find) {
    if (key.key() == Qt::Key_Down || key.key() == Qt::Key_Up) {
        list.setFocus();
        // The list gets a copy of the key, so the press that moves the focus also moves the row.
        QKeyEvent copy(QEvent::KeyPress, key.key(), key.modifiers());
        QApplication::sendEvent(&list, &copy);
        return true;
    }
    // With "120" in the number box, Right leaves it only from cursor position 3; before that it
    // moves the cursor.
    if (key.key() == Qt::Key_Right && &box == &numberBox && box.cursorPosition() == box.text().size()) {
        nameBox.setFocus();
        return true;
    }
    if (key.key() == Qt::Key_Left && &box == &nameBox && box.cursorPosition() == 0) {
        numberBox.setFocus();
        return true;
    }
    const QString text = key.text();
    // Exactly one character with a code above 27 counts as typed, which leaves out control
    // characters such as Return (13) and Tab (9).
    if (text.size() == 1 && text[0].unicode() > 27 && key.key() != Qt::Key_Backspace) {
        find(box, text[0]);
        return true;
    }
    return false;
}

bool locateTyped(engine::Table& table, const QString& field, const QString& text, bool caseInsensitive) {
    // The partial-key option makes "12" match a field that starts with 12, and the case option is
    // added only on request.
    const int options = engine::LocatePartialKey | (caseInsensitive ? engine::LocateCaseInsensitive : 0);
    if (table.locate({field}, {text}, options))
        return true;
    QApplication::beep();
    return false;
}

void locateOrFirst(engine::Table& table, const char* keyField, const QVariant& key) {
    // A number 0 and the text "0" both read as "0" here, so either means no key.
    const bool empty = key.isNull() || key.toString().isEmpty() || key.toString() == QLatin1String("0");
    // A key that locate() does not find also ends on the first row.
    if (empty || !table.locate({keyField}, {key}))
        table.first();
}

QVariant currentKey(engine::Table& table, const char* keyField, const QVariant& none) {
    // The empty test comes first because an empty table has no current row to read.
    return table.isEmpty() ? none : table.fieldByName(keyField).value();
}

void filterTable(engine::Table& table, const QString& filter) {
    if (filter.isEmpty()) {
        // Only switches filtering off; the filter text is not changed here.
        table.setFiltered(false);
        return;
    }
    table.setFilter(filter);
    table.setFiltered(true);
}

void orderTable(engine::Table& table, const QString& indexName) {
    // Compared without case, so a different spelling of the same index does not set it again.
    if (table.indexName().compare(indexName, Qt::CaseInsensitive) != 0)
        table.setIndexName(indexName);
}

}  // namespace vorlix::ui
