#include "ui/windows/WizardButtons.h"

#include "ui/language/Translate.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace vorlix::ui {

namespace {

QPushButton* button(QWidget& window, const QString& text, const char* name, const std::function<void()>& action) {
    auto* b = new QPushButton(text, &window);
    b->setObjectName(name);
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

}  // namespace vorlix::ui
