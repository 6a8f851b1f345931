// What the windows that enter one record share: OK and Cancel end the window
// without the save question (finish()); closing it any other way follows the
// window's closeRule() (closeEntryWindow); Enter moves to the next control
// unless the focused one keeps it (a memo, a grid: keepsEnter()); Alt alone is
// dropped; a double click on the bottom panel brings back the first size.
#pragma once

#include "ui/windows/EntryClose.h"

#include <QSize>
#include <QWidget>

namespace vorlix::ui {

class EntryWindow : public QWidget {
  public:
    using QWidget::QWidget;

    // The bottom panel's double click.
    void Panel2DblClick();

  protected:
    // The record's state for the save question, with OK's and Cancel's work.
    virtual EntryCloseRule closeRule() = 0;
    // True where Enter belongs to the focused control.
    virtual bool keepsEnter(const QWidget* focus) const;

    // Closes the window without asking (after OK's save, or Cancel's drop).
    void finish();
    // Sizes the window and remembers the size for Panel2DblClick.
    void setDesignSize(const QSize& size);

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    bool closing_ = false;
    QSize designSize_;
};

}  // namespace vorlix::ui
