// One GL account id field of an entry window: a number edit and a name edit
// showing the chosen account, a pick button and a list button. A printable key
// typed in either edit opens the account picker with that key; Delete clears
// the id; Esc and leaving an edit put back the account's text; the list
// button opens the GL accounts window on the account.
#pragma once

#include "ui/controls/DataSource.h"

#include <QObject>
#include <QPointer>

class QAbstractButton;
class QLineEdit;

namespace vorlix::engine {
class Field;
class Table;
}

namespace vorlix::shell {

class GLAccountFieldEditor : public QObject {
    Q_OBJECT
public:
    // `accounts` ("GLAccnt", open) and `source` must outlive the editor.
    GLAccountFieldEditor(ui::DataSource& source, const QString& idField, engine::Table& accounts, QLineEdit* number,
                         QLineEdit* name, QAbstractButton* pick, QAbstractButton* list);

    const QString& idField() const { return idField_; }
    QLineEdit* numberEdit() const { return number_; }

    void showAccount();                       // copies number and name of the chosen account into the edits
    // Opens the picker under the number edit, ordered by number when asked
    // from the number edit, else by name; OK puts the record in edit and sets the id.
    void openPicker(const QString& firstKey, bool fromNumber);
    void openList();
    void clearAccount();

    // A non-null id must exist in `accounts`, else "GL Account not found".
    static void requireExisting(engine::Field& id, engine::Table& accounts);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ui::DataSource& source_;
    QString idField_;
    engine::Table& accounts_;
    QPointer<QLineEdit> number_, name_;
};

}  // namespace vorlix::shell
