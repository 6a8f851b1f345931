// A From, To or As-of date of a selection dialog or report wizard: an edit
// with a calendar button.
// While focused it takes two-digit day, month and year in the short date
// format; otherwise it shows "dd MMM yy" or nothing. "+" and "-" step a day
// (from today when empty), Ctrl+Enter opens the calendar. Every typed key and
// a date chosen in the calendar report `typed`, so the dialog can clear its
// period selection.
#pragma once

#include <QDate>
#include <QWidget>
#include <functional>

class QLineEdit;
class QToolButton;

namespace vorlix::shell {

class RangeDateEdit : public QWidget {
    Q_OBJECT
  public:
    // `name` gives "editDate" + name and "btnDate" + name; `caption` (translated) titles the calendar.
    RangeDateEdit(const QString& name, const QString& caption, QWidget* parent);

    QLineEdit* edit;
    QToolButton* button;

    QDate date() const { return date_; }
    // Stores `date` (null: none) and shows it as when not focused.
    void setDate(const QDate& date);
    // Reads the edit's text into the date. On a text that is no date the
    // edit takes the focus and the conversion message is thrown.
    void parse();
    // Leaves the edit without reading it (Cancel): the typed text is dropped.
    void dropTyping();

    void stepDays(int days);
    void openCalendar();

    // True while leaving the edit must not read it (the dialog's Cancel or Reset has the focus).
    std::function<bool()> skipReading = [] { return false; };
    std::function<QDate()> today = [] { return QDate::currentDate(); };
    // An as-of date: an empty edit is no date but the conversion error, also for "+" and "-".
    bool required = false;

  Q_SIGNALS:
    void typed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void enterEdit();
    void leaveEdit();
    void showShort();
    QString caption_;
    QDate date_;
};

// The short date format with two-digit day, month and year: "dd/MM/yy".
QString twoDigitDateFormat();

}  // namespace vorlix::shell
