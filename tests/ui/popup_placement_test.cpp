// Where pop-ups open: under the box or cell that opened them, above it when the
// screen has no room below, always inside the screen (a list's finder and
// dialogs centred over the list); and a grid's pop-up menu at the mouse after
// a right click but under the current cell when the keyboard asks for it.
#include "CountingDataset.h"
#include "ui/controls/DBGrid.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/pickers/Pickers.h"

#include "engine/Database.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QTimer>

namespace vorlix::ui {
namespace {

TEST(PopupPlacement, UnderTheAnchorAboveWhenNoRoomBelowAndInsideTheScreen) {
    const QRect screen(0, 0, 1024, 768);
    const QSize popup(200, 150);
    struct Case {
        const char* what;
        QRect anchor;
        QPoint expected;
    } const cases[] = {
        {"room below: right under, left edges lined up", QRect(100, 100, 80, 20), QPoint(100, 120)},
        {"just room below", QRect(100, 598, 80, 20), QPoint(100, 618)},
        {"no room below: right above", QRect(100, 700, 80, 20), QPoint(100, 550)},
        {"past the right edge: moved left", QRect(950, 100, 80, 20), QPoint(824, 120)},
        {"past the left edge: moved right", QRect(-40, 100, 80, 20), QPoint(0, 120)},
        {"bottom-right corner: above and moved left", QRect(1000, 740, 20, 20), QPoint(824, 590)},
        {"no room below nor above: kept on the screen's bottom", QRect(100, 100, 80, 560), QPoint(100, 618)},
    };
    // Below means the anchor's y plus its height: 598 + 20 = 618, and 618 + 150 = 768 just fits.
    // From 700 the popup would end at 870, so it goes to 700 - 150 = 550. With the 560 high anchor
    // it would end at 810 below and start at -50 above, so it is held at 768 - 150 = 618.
    // Sideways, 1024 - 200 = 824 is the furthest left edge.
    for (const Case& c : cases)
        EXPECT_EQ(popupTopLeft(c.anchor, popup, screen), c.expected) << c.what;

    // A second screen to the right of the first: its own edges count.
    EXPECT_EQ(popupTopLeft(QRect(1010, 50, 80, 20), popup, QRect(1024, 0, 1280, 1024)), QPoint(1024, 70));
}

TEST(PopupPlacement, APickerOpensUnderItsBoxAndAFinderCentredOverItsList) {
    QWidget picker;
    picker.resize(200, 100);
    PickRequest request;
    placePicker(picker, request, QRect(100, 100, 80, 20));
    EXPECT_EQ(picker.pos(), QPoint(100, 120));
    // As a finder the rectangle is the list to centre over, not a box to open under: 100 + (400 -
    // 200) / 2 = 200 across and 100 + (300 - 100) / 2 = 200 down.
    request.finder = true;
    placePicker(picker, request, QRect(100, 100, 400, 300));
    EXPECT_EQ(picker.pos(), QPoint(200, 200));
}

TEST(PopupPlacement, AListsDialogCentredOverTheListAndInsideTheAvailableArea) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget list, dialog;
    dialog.resize(400, 300);
    // The odd height leaves 101 pixels to share, and the half is dropped: 80 + 50 = 130. The
    // expected place also needs an available area of at least 600 by 430, or the dialog would be
    // pushed back inside.
    list.setGeometry(QRect(available.topLeft() + QPoint(100, 80), QSize(600, 401)));
    placeOver(dialog, list);
    EXPECT_EQ(dialog.pos(), available.topLeft() + QPoint(200, 130));

    // Past the top-left corner and past the bottom-right corner of the area.
    list.setGeometry(QRect(available.topLeft() - QPoint(300, 200), QSize(200, 100)));
    placeOver(dialog, list);
    EXPECT_EQ(dialog.pos(), available.topLeft());
    list.setGeometry(QRect(available.bottomRight() - QPoint(50, 50), QSize(200, 100)));
    placeOver(dialog, list);
    // QRect's bottomRight is the last pixel inside the area, so a dialog of 400 by 300 that ends
    // on it starts 399 and 299 before it.
    EXPECT_EQ(dialog.pos(), available.bottomRight() - QPoint(399, 299));
}

// A shown grid over ten rows with row 3, column 1 current, so that a menu asked for by keyboard
// has a cell to open under.
class GridMenus : public ::testing::Test {
  protected:
    void SetUp() override {
        rows.open();
        source.setDataset(&rows);
        grid.setDataSource(&source);
        grid.setGeometry(40, 40, 300, 200);
        grid.show();
        QApplication::processEvents();
        grid.setCurrentIndex(grid.model()->index(3, 1));
    }
    // Detaches the dataset while the grid, the source and the rows are all still alive, before the
    // members are destroyed.
    void TearDown() override { source.setDataset(nullptr); }

    // A temporary event is enough because sendEvent delivers it before returning and does not take
    // ownership, unlike postEvent.
    void send(QObject& to, QEvent&& event) { QApplication::sendEvent(&to, &event); }
    void shiftF10() { send(grid, QKeyEvent(QEvent::KeyPress, Qt::Key_F10, Qt::ShiftModifier)); }

    // Declaration order matters: the database is built on the session and the rows on the
    // database, and destruction runs the other way, grid first.
    engine::Session session;
    engine::Database db{session};
    test::CountingDataset rows{db, 10};
    DataSource source;
    DBGrid grid;
};

TEST_F(GridMenus, KeysOpenTheMenuUnderTheCurrentCellAndAClickAtTheMouse) {
    // Under this policy Qt emits customContextMenuRequested and shows no menu itself, so the test
    // can count the requests and read the anchor after each.
    grid.setContextMenuPolicy(Qt::CustomContextMenu);
    int asked = 0;
    QObject::connect(&grid, &QWidget::customContextMenuRequested, &grid, [&asked] { ++asked; });
    const QRect cell = currentCellRect(grid);
    ASSERT_EQ(cell.topLeft(), grid.viewport()->mapToGlobal(grid.visualRect(grid.currentIndex()).topLeft()));

    shiftF10();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(grid.menuAnchor(), cell);

    // The menu key (a keyboard context menu event), wherever the mouse is.
    const QPoint mouse = grid.mapToGlobal(QPoint(250, 10));
    // The position passed lies away from the current cell, so the anchor shows that the Keyboard
    // reason decides and not the coordinates.
    send(grid, QContextMenuEvent(QContextMenuEvent::Keyboard, QPoint(250, 10), mouse));
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(grid.menuAnchor(), cell);

    const QPoint click(120, 150);
    // Sent to the viewport, where Qt delivers mouse events of a scroll area; the click is in
    // viewport coordinates and has to be mapped to the screen from there.
    send(*grid.viewport(),
         QContextMenuEvent(QContextMenuEvent::Mouse, click, grid.viewport()->mapToGlobal(click)));
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(grid.menuAnchor(), QRect(grid.viewport()->mapToGlobal(click), QSize(1, 1)));
}

TEST_F(GridMenus, ShiftF10ShowsTheGridsActionsUnderTheCurrentCell) {
    grid.setContextMenuPolicy(Qt::ActionsContextMenu);
    grid.addAction(new QAction("New", &grid));
    grid.addAction(new QAction("Delete", &grid));
    QPoint shownAt;
    // Queued before the key is sent, because the open menu keeps shiftF10 from returning: the
    // timer fires in the menu's event loop, notes the position and closes it. If no menu opens,
    // shownAt stays at (0, 0).
    QTimer::singleShot(0, &grid, [&shownAt] {
        if (QWidget* menu = QApplication::activePopupWidget()) {
            shownAt = menu->pos();
            menu->close();
        }
    });
    shiftF10();
    // bottomLeft is still inside the cell, on its last pixel row, so one more pixel down is the
    // first row under it.
    EXPECT_EQ(shownAt, currentCellRect(grid).bottomLeft() + QPoint(0, 1));
}

}  // namespace
}  // namespace vorlix::ui
