/*
 * Routes closing and keys for record windows. Closing normally asks closeRule(), while finish()
 * sets a flag that skips it.
 */
#include "ui/windows/EntryWindow.h"

#include <QKeyEvent>

namespace vorlix::ui {

void EntryWindow::Panel2DblClick() {
    resize(designSize_);
}

bool EntryWindow::keepsEnter(const QWidget*) const {
    return false;
}

void EntryWindow::finish() {
    // Must be set before close(), which calls closeEvent() before it returns. It is not reset, so
    // later closes skip the question too.
    closing_ = true;
    close();
}

void EntryWindow::setDesignSize(const QSize& size) {
    designSize_ = size;
    resize(size);
}

void EntryWindow::closeEvent(QCloseEvent* event) {
    if (closing_)
        return event->accept();
    closeEntryWindow(*this, *event, closeRule());
}

void EntryWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Alt)
        return event->accept();
    // The focus widget can be null, so an override of keepsEnter() must allow for that.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !keepsEnter(focusWidget())) {
        focusNextChild();
        return event->accept();
    }
    QWidget::keyPressEvent(event);
}

}  // namespace vorlix::ui
