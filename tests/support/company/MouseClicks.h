// A value typed into an edit and a button clicked with the mouse, as the user
// does it: the press gives the button the focus before the button acts, so the
// edit is left for the button and not for the next field.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace vorlix::test {

// Focuses `edit` in its window made active, replaces its text with `text`
// (marked as typed) and clicks `button` with the left mouse button.
inline void typeThenClick(QLineEdit& edit, const QString& text, QAbstractButton& button) {
    QApplication::setActiveWindow(edit.window());
    edit.setFocus();
    QApplication::processEvents();
    edit.setText(text);
    edit.setModified(true);
    Q_EMIT edit.textEdited(text);
    QTest::mouseClick(&button, Qt::LeftButton);
    QApplication::processEvents();
}

}  // namespace vorlix::test
