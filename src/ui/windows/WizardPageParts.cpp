/*
 * Creates the widgets of a report wizard's list and options pages. Each gets a Qt parent or joins
 * a layout of its page, so the page owns it and the pointers handed out or kept in captions_ last
 * no longer than that page. Captions are gathered by add() and measured later by alignCaptions(),
 * which therefore has to follow the last add().
 */
#include "ui/windows/WizardPageParts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace vorlix::ui {

QWidget* makeWizardListPage(QWidget& window, const QStringList& reports, const std::function<void()>& next,
                            QListWidget*& list) {
    auto* page = new QWidget(&window);
    page->setObjectName("PanelReports");
    auto* heading = new QLabel("Choose a report.", page);
    list = new QListWidget(page);
    list->setObjectName("lboReports");
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->addItems(reports);
    // Captures a copy of `next`, since the reference parameter may be gone by the time of a double
    // click.
    QObject::connect(list, &QListWidget::itemDoubleClicked, &window, [next] { next(); });
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(heading);
    layout->addWidget(list);
    return page;
}

QLabel* makeWizardTitle(QWidget& optionsPage) {
    auto* title = new QLabel(&optionsPage);
    title->setObjectName("lblReportTitle");
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    title->setFont(bold);
    return title;
}

QWidget* WizardOptionRows::add(QWidget& page, const QString& caption, QWidget* control, Qt::Alignment alignment) {
    auto* row = new QWidget(&page);
    auto* label = new QLabel(caption, row);
    label->setBuddy(control);
    captions_.push_back(label);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(control, 0, alignment);
    layout->addStretch();
    return row;
}

void WizardOptionRows::alignCaptions() {
    // Two passes, because the widest caption is known only after all are measured: hints of 40, 70
    // and 55 give 70 for each label.
    int width = 0;
    for (QLabel* label : captions_)
        width = std::max(width, label->sizeHint().width());
    for (QLabel* label : captions_)
        label->setFixedWidth(width);
}

}  // namespace vorlix::ui
