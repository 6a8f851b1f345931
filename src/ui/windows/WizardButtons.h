// The bottom bar of the wizards (report lists with an options page, the
// company set-up): "< &Back", "&Next >" and "Cancel", right-aligned in `bar`,
// Next the default button. The caller places the bar in its layout. And the
// page flow of the report wizards: Next from the list of reports to the chosen
// report's options and on to its preview, Back the other way.
#pragma once

#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>

class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QListWidget;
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

// A report wizard's two pages and the controls that move between them.
struct WizardPages {
    QPushButton *back, *next;
    QWidget *listPage, *optionsPage;
    QListWidget* list;
};

// The options page of the chosen report: the list page hidden, Back enabled,
// `title` shown in `titleLabel`, each of `rows` shown and enabled where the
// report offers it (hidden and disabled elsewhere), Next saying "&Preview".
// The caller focuses the first option.
void showWizardOptions(const WizardPages& pages, QLabel& titleLabel, const QString& title,
                       std::initializer_list<std::pair<QWidget*, bool>> rows);

// Next: on the list page, `showOptions` once a report is chosen (nothing
// without one); on the options page, `preview`. Errors are shown.
void wizardNext(const WizardPages& pages, const std::function<void()>& showOptions,
                const std::function<void()>& preview);

// Back: from the options page to the list page; nothing on the list page.
void wizardBack(const WizardPages& pages);

// A key pressed in a wizard window: Escape runs `cancel`, Enter and Return run
// `next`. True when handled; other keys are the window's.
bool wizardKey(const QKeyEvent& event, const std::function<void()>& cancel,
               const std::function<void()>& next);

}  // namespace vorlix::ui
