/*
 * Runs the date pop-up around one value, date_. Arrow keys, month buttons and grid clicks all go
 * through SetDate, which brings the grid and the title in line with it. A clicked day, Today and
 * Enter accept the dialog, after which the caller reads the date; Esc rejects it. Keys are caught
 * both on the dialog and, by an event filter, on the calendar grid.
 */
#include "shell/services/CalendarForm.h"

#include "engine/DisplayFormat.h"
#include "shell/Globals.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/language/Translate.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace vorlix::shell {

TfrmCalendar::TfrmCalendar(QWidget* parent) : QDialog(parent, Qt::Tool) {
    setObjectName("frmCalendar");
    btnPrevMonth = new QPushButton("<", this);
    btnPrevMonth->setFlat(true);
    btnNextMonth = new QPushButton(">", this);
    btnNextMonth->setFlat(true);
    lblTitle = new QLabel(this);
    lblTitle->setAlignment(Qt::AlignCenter);
    QFont titleFont = font();
    titleFont.setPixelSize(13);
    lblTitle->setFont(titleFont);
    auto* top = new QHBoxLayout;
    top->addWidget(btnPrevMonth);
    top->addWidget(lblTitle, 1);
    top->addWidget(btnNextMonth);

    Calendar1 = new QCalendarWidget(this);
    // The calendar's own header is hidden because the two buttons and lblTitle above take its
    // place.
    Calendar1->setNavigationBarVisible(false);
    Calendar1->setGridVisible(false);
    Calendar1->setFirstDayOfWeek(Qt::Sunday);
    Calendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    Calendar1->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);

    btnToday = new QPushButton(this);
    btnToday->setFocusPolicy(Qt::NoFocus);
    // OK and Cancel exist only for Enter and Esc; they never take the focus.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(top);
    layout->addWidget(Calendar1, 1);
    layout->addWidget(btnToday);
    resize(qRound(186 * ScreenScale), qRound(169 * ScreenScale) + 40);

    connect(btnPrevMonth, &QPushButton::clicked, this, &TfrmCalendar::btnPrevMonthClick);
    connect(btnNextMonth, &QPushButton::clicked, this, &TfrmCalendar::btnNextMonthClick);
    connect(btnToday, &QPushButton::clicked, this, &TfrmCalendar::btnTodayClick);
    // This signal comes from mouse clicks only. Setting the date in code does not raise it, so
    // SetDate cannot close the pop-up by way of Calendar1Click.
    connect(Calendar1, &QCalendarWidget::clicked, this, &TfrmCalendar::Calendar1Click);
    // The window previews keys: the grid's own arrow handling never runs.
    Calendar1->installEventFilter(this);
    // The grid that holds the focus is an inner child of the calendar widget, so a filter on
    // Calendar1 alone would miss its keys.
    for (QWidget* child : Calendar1->findChildren<QWidget*>())
        child->installEventFilter(this);
    ui::translateComponent(this);
    SetDate(QDate::currentDate());
}

// The grid holds only a day, so date_ is the real value and keeps the time of day too. Change the
// date through here, or the grid and title fall out of step with it.
void TfrmCalendar::SetDate(const QDateTime& date) {
    date_ = date;
    Calendar1->setSelectedDate(date.date());
    Calendar1->setCurrentPage(date.date().year(), date.date().month());
    Calendar1Change();
}

void TfrmCalendar::Calendar1Change() {
    // "MMMM, yyyy" with the catalogue language's month names.
    lblTitle->setText(engine::formatDate(date_.date(), "MMMM, yyyy"));
}

bool TfrmCalendar::popUpUnder(const QRect& anchor) {
    ui::placeUnder(*this, anchor);
    return ui::dialogs().runModal(*this) == QDialog::Accepted;
}

void TfrmCalendar::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void TfrmCalendar::FormShow() {
    // Read again at each showing, since the pop-up is reused. Today's caption and its click share
    // this moment, so they agree even when midnight passes while the window is open.
    shownAt_ = now();
    btnToday->setText(_("Today: ") + engine::formatDate(shownAt_.date(), ShortDateFormat));
}

void TfrmCalendar::Calendar1Click(const QDate& day) {
    // Takes the QDate overload, so a clicked day has the time 00:00, while Today keeps the time of
    // shownAt_.
    SetDate(day);
    accept();
}

void TfrmCalendar::btnTodayClick() {
    // shownAt_ is invalid until the window is first shown; the clock then stands in for it.
    SetDate(shownAt_.isValid() ? shownAt_ : now());
    accept();
}

// addMonths falls back to the last day of a shorter month: 31 March goes to 28 February (29 in a
// leap year), and the next-month button then gives 28 March, not 31.
void TfrmCalendar::btnPrevMonthClick() { SetDate(QDateTime(date_.date().addMonths(-1), date_.time())); }

void TfrmCalendar::btnNextMonthClick() { SetDate(QDateTime(date_.date().addMonths(1), date_.time())); }

bool TfrmCalendar::FormKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    // Arrow keys can carry the keypad flag, so it is masked out before the comparison. Ctrl with
    // Shift is not "Ctrl only" and moves by a day, as a plain arrow does.
    const bool ctrlOnly = (modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier;
    switch (key) {
        case Qt::Key_Left:
            ctrlOnly ? btnPrevMonthClick() : SetDate(date_.addDays(-1));
            return true;
        case Qt::Key_Right:
            ctrlOnly ? btnNextMonthClick() : SetDate(date_.addDays(1));
            return true;
        case Qt::Key_Up:
            SetDate(date_.addDays(-7));
            return true;
        case Qt::Key_Down:
            SetDate(date_.addDays(7));
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            accept();
            return true;
        case Qt::Key_Escape:
            reject();
            return true;
        default:
            return false;
    }
}

bool TfrmCalendar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // True stops the key here, so the grid does not move its own selection as well; other keys
        // go on to it.
        if (FormKeyDown(key->key(), key->modifiers()))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmCalendar::keyPressEvent(QKeyEvent* event) {
    if (!FormKeyDown(event->key(), event->modifiers()))
        QDialog::keyPressEvent(event);
}

}  // namespace vorlix::shell
