/*
 * Lays out the product block as a grid: the icon at the left, the texts stacked beside it and the
 * notice across the full width. The constructor does all the work, and the labels are children of
 * the panel, so Qt frees them with it.
 */
#include "shell/mainwindow/ProductPanel.h"

#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>

namespace vorlix::shell {

ProductPanel::ProductPanel(QWidget* parent) : QFrame(parent) {
    auto* icon = new QLabel(this);
    icon->setObjectName("imgIcon");
    icon->setPixmap(QApplication::windowIcon().pixmap(32, 32));

    auto* maker = new QLabel(kMakerName, this);
    maker->setObjectName("lblMaker");
    auto* product = new QLabel(ui::applicationTitle(), this);
    product->setObjectName("lblProduct");
    // Four points above the panel's inherited font, so a 9 point font gives 13 here.
    QFont productFont("Arial", font().pointSize() + 4);
    productFont.setBold(true);
    product->setFont(productFont);
    auto* version = new QLabel(_("Version %1").arg(kVersionStamp), this);
    version->setObjectName("lblVersion");
    auto* notice = new QLabel(_("Copyright (C) Quenmar Software. All rights reserved."), this);
    notice->setObjectName("lblNotice");

    auto* layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(maker, 0, 1);
    layout->addWidget(product, 1, 1);
    layout->addWidget(version, 2, 1);
    layout->addWidget(notice, 3, 0, 1, 2);
}

}  // namespace vorlix::shell
