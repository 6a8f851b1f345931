/*
 * Puts the shared product panel into a frameless window of fixed, scaled size and centres it, all
 * in the constructor.
 */
#include "shell/mainwindow/SplashForm.h"

#include "shell/mainwindow/ProductPanel.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"

#include <QScreen>
#include <QVBoxLayout>

namespace vorlix::shell {

TfrmSplash::TfrmSplash(double screenScale, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName("frmSplash");
    auto* panel = new ProductPanel(this);
    panel->setObjectName("Panel1");
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    // The size must be final before the move below, since the centring subtracts the middle of the
    // window's own rectangle.
    setFixedSize(ui::scaled(298, screenScale), ui::scaled(178, screenScale));
    ui::translateComponent(this);
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

}  // namespace vorlix::shell
