/*
 * Moves a window into place at its first show, through an event filter on the application that
 * sees the events of every object in the GUI thread. Two dynamic properties on the window carry
 * the state: one marks it as handled, the other, set by openCentredOnScreen(), makes the filter
 * ignore its opener.
 */
#include "ui/windows/WindowPlacement.h"

#include "ui/dialogs/PopupPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace vorlix::ui {

namespace {

class WindowPlacement : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow() || window->testAttribute(Qt::WA_Moved) || window->property(kPlaced).toBool())
            return false;
        const Qt::WindowType type = window->windowType();
        if (type != Qt::Window && type != Qt::Dialog)
            return false;  // menus, tool tips, pop-ups place themselves
        // Marked before the move, so a window that is hidden and shown again stays where the user
        // left it.
        window->setProperty(kPlaced, true);
        const QWidget* opener = window->parentWidget() != nullptr ? window->parentWidget()->window()
                                                                  : QApplication::activeWindow();
        // A hidden opener, or the window itself being the active one, counts as no opener: the
        // window's own screen is used then, with an empty opener rectangle.
        if (opener == window || (opener != nullptr && !opener->isVisible()) ||
            window->property(kOnScreen).toBool())
            opener = nullptr;
        const QScreen* screen = opener != nullptr ? opener->screen() : window->screen();
        if (screen == nullptr)
            return false;
        window->move(placedOver(window->frameGeometry(), opener ? opener->frameGeometry() : QRect(),
                                screen->availableGeometry()));
        return false;
    }

    static constexpr const char* kOnScreen = "vorlixCentredOnScreen";

  private:
    static constexpr const char* kPlaced = "vorlixPlaced";
};

}  // namespace

// Has an effect only before the first show, when the filter reads the property.
void openCentredOnScreen(QWidget& window) {
    window.setProperty(WindowPlacement::kOnScreen, true);
}

void installWindowPlacement(QApplication& app) {
    app.installEventFilter(new WindowPlacement(&app));
}

}  // namespace vorlix::ui
