// The one date pop-up of the program. Created once at start; each caller sets
// the caption and the starting date, pops it up under its edit (popUpUnder)
// and reads GetDate() after OK.
#pragma once

#include <QDateTime>
#include <QDialog>
#include <functional>

class QCalendarWidget;
class QLabel;
class QPushButton;

namespace vorlix::shell {

class TfrmCalendar : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCalendar(QWidget* parent = nullptr);

    void SetDate(const QDateTime& date);
    void SetDate(const QDate& date) { SetDate(QDateTime(date, QTime(0, 0))); }
    QDateTime GetDate() const { return date_; }
    // Shows the pop-up modally right under `anchor` (the edit, in screen
    // coordinates), kept on the screen as PopupPlacement.h says; true after OK.
    bool popUpUnder(const QRect& anchor);

    QLabel* lblTitle;
    QPushButton* btnPrevMonth;
    QPushButton* btnNextMonth;
    QCalendarWidget* Calendar1;
    QPushButton* btnToday;

    void FormShow();
    void Calendar1Change();
    void Calendar1Click(const QDate& day);
    void btnTodayClick();
    void btnPrevMonthClick();
    void btnNextMonthClick();
    // Answers whether the key was one of the pop-up's own.
    bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers);

    // The clock, replaced by tests.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QDateTime date_;
    QDateTime shownAt_;
};

}  // namespace vorlix::shell
