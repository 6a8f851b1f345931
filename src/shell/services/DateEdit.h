// The date edit of the document entry windows: a DBEdit over a date field that
// takes typed dates through TextToDate (the date as shown is read back as it
// is); "+" and "-" move the date one day (an empty date counts as today),
// Ctrl+Enter and a double-click open the calendar right under the edit.
#pragma once

#include "ui/controls/DBEdit.h"

#include <QDate>
#include <functional>

namespace vorlix::engine {
class Field;
}

namespace vorlix::shell {

class DateEdit : public ui::DBEdit {
    Q_OBJECT
  public:
    explicit DateEdit(QWidget* parent = nullptr);

    // Gives `field` the display format of the short date format ("MMM d, yyyy"
    // when it begins with M, else "dd MMM yyyy") and the typed-text rule above.
    static void bindDateField(engine::Field& field);

    QString calendarCaption;  // the calendar's title, translated by the caller
    // The calendar: starts at the field's date (today when empty); OK puts the
    // record in edit and stores the date; the edit then has the focus, text selected.
    void openCalendar();
    // The date moved by `days`, the record put in edit first; a refusal is shown.
    void stepDays(int days);

    std::function<QDate()> today = [] { return QDate::currentDate(); };

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace vorlix::shell
