// The bottom bar of the wizards (report lists with an options page, the
// company set-up): "< &Back", "&Next >" and "Cancel", right-aligned in `bar`,
// Next the default button. The caller places the bar in its layout.
#pragma once

#include <functional>

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace vorlix::ui {

struct WizardButtons {
    QPushButton *btnBack, *btnNext, *btnCancel;
    QHBoxLayout* bar;
};

struct WizardButtonActions {
    std::function<void()> back, next, cancel;
};

WizardButtons makeWizardButtons(QWidget& window, const WizardButtonActions& actions);

// Back to a wizard's list page: the options page hidden, `list` focused, Back
// disabled and Next saying "&Next >" again.
void showWizardList(QPushButton* back, QPushButton* next, QWidget* listPage, QWidget* optionsPage, QWidget* list);

}  // namespace vorlix::ui
