// The calendar pop-up: month and day steps, the Today button's remembered
// moment, its keys and its placement under its edit on the screen.
#include "shell/services/CalendarForm.h"

#include "shell/services/RangeDateEdit.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/dialogs/ScriptedDialogs.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <gtest/gtest.h>

namespace vorlix::shell {
namespace {

// A month step keeps the day where it can and otherwise falls back to the last day of the month:
// the 31st becomes 28 in 2023 and 29 in the leap year 2024. The original day isn't remembered, so
// stepping back from 29 February gives 29 January, not the 31st.
TEST(Calendar, NextMonthFromTheLastOfJanuaryGivesTheLastOfFebruary) {
    TfrmCalendar calendar;
    calendar.SetDate(QDate(2023, 1, 31));
    calendar.btnNextMonthClick();
    EXPECT_EQ(calendar.GetDate().date(), QDate(2023, 2, 28));
    calendar.SetDate(QDate(2024, 1, 31));
    calendar.btnNextMonthClick();
    EXPECT_EQ(calendar.GetDate().date(), QDate(2024, 2, 29));
    calendar.btnPrevMonthClick();
    EXPECT_EQ(calendar.GetDate().date(), QDate(2024, 1, 29));
}

TEST(Calendar, KeysStepDaysWeeksAndMonths) {
    TfrmCalendar calendar;
    calendar.SetDate(QDateTime(QDate(2023, 12, 28), QTime(10, 30)));
    // Down adds seven days, 28 December to 4 January, so this one step crosses both a month and a
    // year, and the title must follow.
    EXPECT_TRUE(calendar.FormKeyDown(Qt::Key_Down, Qt::NoModifier));
    EXPECT_EQ(calendar.GetDate(), QDateTime(QDate(2024, 1, 4), QTime(10, 30)));  // time of day kept
    EXPECT_EQ(calendar.lblTitle->text(), QLocale("en").toString(QDate(2024, 1, 4), "MMMM, yyyy"));
    calendar.FormKeyDown(Qt::Key_Up, Qt::NoModifier);
    EXPECT_EQ(calendar.GetDate().date(), QDate(2023, 12, 28));
    calendar.FormKeyDown(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);  // not Ctrl alone: one day
    EXPECT_EQ(calendar.GetDate().date(), QDate(2023, 12, 27));
    // Ctrl alone turns the arrow into a month step, from 27 December to 27 November.
    calendar.FormKeyDown(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(calendar.GetDate().date(), QDate(2023, 11, 27));
    calendar.FormKeyDown(Qt::Key_Right, Qt::NoModifier);
    EXPECT_EQ(calendar.GetDate().date(), QDate(2023, 11, 28));
    // False tells the caller that the key wasn't used, and the date stays as it is.
    EXPECT_FALSE(calendar.FormKeyDown(Qt::Key_A, Qt::NoModifier));
}

TEST(Calendar, TodayGivesTheMomentRememberedAtShow) {
    TfrmCalendar calendar;
    QDateTime clock(QDate(2023, 5, 31), QTime(23, 59));
    // The lambda reads clock by reference, so moving clock on after FormShow would show up if the
    // button asked for the time again. Two minutes later it is already 1 June, yet Today still
    // gives 31 May 23:59.
    calendar.now = [&] { return clock; };
    calendar.FormShow();
    clock = QDateTime(QDate(2023, 6, 1), QTime(0, 1));
    calendar.btnTodayClick();
    EXPECT_EQ(calendar.GetDate(), QDateTime(QDate(2023, 5, 31), QTime(23, 59)));
    EXPECT_EQ(calendar.result(), QDialog::Accepted);
}

// Unlike the key steps, which keep the time of day, a click drops the 8:00 and gives midnight of
// the clicked day.
TEST(Calendar, ClickGivesAWholeDateAndOk) {
    TfrmCalendar calendar;
    calendar.SetDate(QDateTime(QDate(2023, 5, 3), QTime(8, 0)));
    calendar.Calendar1Click(QDate(2023, 5, 17));
    EXPECT_EQ(calendar.GetDate(), QDateTime(QDate(2023, 5, 17), QTime(0, 0)));
    EXPECT_EQ(calendar.result(), QDialog::Accepted);
}

// Opened from a date edit, the pop-up lies right under the edit; near the
// bottom-right corner of the screen it lies right above it, moved left, wholly
// on the screen.
TEST(Calendar, PopUpUnderItsEditAndNearTheCornerAboveItOnTheScreen) {
    // The previous dialogs are held here and put back at the end, so later tests don't meet this
    // script.
    std::unique_ptr<ui::Dialogs> previous = ui::installDialogs(std::make_unique<ui::ScriptedDialogs>());
    auto& script = static_cast<ui::ScriptedDialogs&>(ui::dialogs());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    window.resize(160, 40);
    auto* date = new RangeDateEdit("From", "Date From", &window);
    // The first place leaves room below and to the right. At the second, a window 160 wide starts
    // 120 from the right edge, so the pop-up has to move left as well as up.
    for (const QPoint at : {screen.topLeft() + QPoint(20, 20), screen.bottomRight() - QPoint(120, 60)}) {
        window.move(at);
        window.show();
        // The move and the show must have taken effect before the edit's place on the screen is
        // measured.
        QApplication::processEvents();
        const QRect edit = ui::globalRect(*date->edit);
        QRect shown;
        // The script rejects the pop-up for us, and the callback takes its frame geometry for the
        // checks after openCalendar returns.
        script.modal(QDialog::Rejected, [&shown](QDialog& calendar) { shown = calendar.frameGeometry(); });
        date->openCalendar();
        EXPECT_TRUE(screen.contains(shown)) << "from " << at.x() << "," << at.y();
        if (at == screen.topLeft() + QPoint(20, 20)) {
            // QRect's bottom is the last pixel row inside the rectangle, so adding 1 gives the
            // first row below the edit; in the other case the pop-up ends on the row just above
            // it.
            EXPECT_EQ(shown.topLeft(), edit.bottomLeft() + QPoint(0, 1));
        } else {
            EXPECT_EQ(shown.bottom(), edit.top() - 1);
            EXPECT_EQ(shown.right(), screen.right());
        }
    }
    EXPECT_TRUE(script.scriptDone());
    // The calendar outlives its use and stays in the registry, so it is deleted here by its name.
    delete ui::windowRegistry().find("frmCalendar");
    ui::installDialogs(std::move(previous));
}

}  // namespace
}  // namespace vorlix::shell
