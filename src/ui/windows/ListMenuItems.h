// Named menu items and pop-up actions of a list window, each running a handler
// of the window (a member function or any callable) when triggered.
#pragma once

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QString>
#include <initializer_list>
#include <QWidget>

namespace vorlix::ui {

template <class Window>
class ListMenuItems {
  public:
    explicit ListMenuItems(Window& window) : window_(window) {}

    // An item `name` of `menu`.
    template <class Handler>
    QAction* item(QMenu* menu, const char* name, const QString& text, Handler handler) const {
        QAction* a = menu->addAction(text);
        a->setObjectName(name);
        QObject::connect(a, &QAction::triggered, &window_, handler);
        return a;
    }

    // A pop-up action `name`, owned by the window and placed in no menu.
    template <class Handler>
    QAction* popup(const char* name, const QString& text, Handler handler) const {
        auto* a = new QAction(text, &window_);
        a->setObjectName(name);
        QObject::connect(a, &QAction::triggered, &window_, handler);
        return a;
    }

    // A checkable item of `menu` in `group` holding `index` as its data; runs sort(index).
    template <class Sort>
    QAction* sortItem(QMenu* menu, QActionGroup* group, const char* name, const QString& text,
                      const QString& index, Sort sort) const {
        QAction* a = item(menu, name, text, [sort, index] { sort(index); });
        a->setCheckable(true);
        a->setData(index);
        group->addAction(a);
        return a;
    }

    // Makes `items` checkable and exclusive in one group of the window.
    void exclusive(std::initializer_list<QAction*> items) const {
        auto* group = new QActionGroup(&window_);
        for (QAction* a : items) {
            a->setCheckable(true);
            group->addAction(a);
        }
    }

  private:
    Window& window_;
};

// Ticks the window's sort item holding `index` (see sortItem).
inline void tickSortItem(QWidget& window, const QString& index) {
    for (QAction* a : window.findChildren<QAction*>())
        if (a->isCheckable() && !index.isEmpty() && a->data().toString() == index)
            a->setChecked(true);
}

}  // namespace vorlix::ui
