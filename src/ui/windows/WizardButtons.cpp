/*
 * Builds a wizard window's Back, Next and Cancel buttons and moves a report wizard between its
 * list page and its options page. No variable records the current page: wizardNext and wizardBack
 * read it from the pages' visibility, so showWizardList and showWizardOptions each hide one page
 * and show the other. Next leaves the change to the caller's callbacks, while Back switches the
 * pages itself.
 */
#include "ui/windows/WizardButtons.h"

#include "ui/controls/DataSource.h"
#include "ui/language/Translate.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace vorlix::ui {

namespace {

QPushButton* button(QWidget& window, const QString& text, const char* name, const std::function<void()>& action) {
    auto* b = new QPushButton(text, &window);
    b->setObjectName(name);
    // `window` is the context object, so Qt drops the connection when the window is destroyed and
    // the action cannot run after that.
    QObject::connect(b, &QPushButton::clicked, &window, action);
    return b;
}

}  // namespace

WizardButtons makeWizardButtons(QWidget& window, const WizardButtonActions& actions) {
    WizardButtons b{};
    b.btnBack = button(window, _("< &Back"), "btnBack", actions.back);
    b.btnNext = button(window, _("&Next >"), "btnNext", actions.next);
    b.btnNext->setDefault(true);
    b.btnCancel = button(window, _("Cancel"), "btnCancel", actions.cancel);
    b.bar = new QHBoxLayout;
    b.bar->addStretch();
    for (QPushButton* each : {b.btnBack, b.btnNext, b.btnCancel})
        b.bar->addWidget(each);
    return b;
}

void showWizardList(QPushButton* back, QPushButton* next, QWidget* listPage, QWidget* optionsPage, QWidget* list) {
    optionsPage->hide();
    listPage->show();
    back->setEnabled(false);
    next->setText(_("&Next >"));
    list->setFocus();
}

void showWizardOptions(const WizardPages& pages, QLabel& titleLabel, const QString& title,
                       std::initializer_list<std::pair<QWidget*, bool>> rows) {
    pages.listPage->hide();
    pages.back->setEnabled(true);
    for (const auto& [row, offered] : rows) {
        // Coming from the list, the options page is still hidden here and isVisible() is false for
        // each row; isEnabled() already tells which rows are offered.
        row->setVisible(offered);
        row->setEnabled(offered);
    }
    titleLabel.setText(title);
    pages.next->setText(_("&Preview"));
    pages.optionsPage->show();
}

void wizardNext(const WizardPages& pages, const std::function<void()>& showOptions,
                const std::function<void()>& preview) {
    guarded([&] {
        // Needs the window on screen: inside a hidden window isVisible() is false for both pages
        // and Next would run `preview`.
        if (pages.listPage->isVisible()) {
            if (pages.list->currentRow() >= 0)
                showOptions();
            return;
        }
        preview();
    });
}

void wizardBack(const WizardPages& pages) {
    if (pages.optionsPage->isVisible())
        showWizardList(pages.back, pages.next, pages.listPage, pages.optionsPage, pages.list);
}

bool wizardKey(const QKeyEvent& event, const std::function<void()>& cancel,
               const std::function<void()>& next) {
    switch (event.key()) {
        case Qt::Key_Escape:
            cancel();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            next();
            return true;
        default:
            return false;
    }
}

}  // namespace vorlix::ui
