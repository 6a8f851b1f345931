/*
 * Builds the shared pieces of filter dialogs. Both button box builders differ only in button
 * order, naming and the reset caption, and hand their buttons to wire(), while
 * makeFilterButtonRow() leaves the connecting to its caller. Commands arrive as callables, so
 * nothing here knows the dialog's own type. Combos get their Delete key through an event filter,
 * and the dialog's own key handling asks filterDialogKey() first and goes on only when that
 * returns false.
 */
#include "ui/windows/FilterDialogParts.h"

#include "ui/language/Translate.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

namespace vorlix::ui {
namespace {

// Empties the combo it watches on Delete.
class ClearOnDelete : public QObject {
  public:
    ClearOnDelete(QComboBox& combo, std::function<void()> cleared)
        : QObject(&combo), combo_(combo), cleared_(std::move(cleared)) {}

  protected:
    // Returning true keeps Delete from the combo itself; every other event passes through
    // untouched. The index is -1 before cleared_ runs, so the callback already sees an empty
    // combo.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Delete)
            return false;
        combo_.setCurrentIndex(-1);
        if (cleared_)
            cleared_();
        return true;
    }

  private:
    QComboBox& combo_;
    std::function<void()> cleared_;
};

void wire(QDialog& dialog, QDialogButtonBox* buttons, QPushButton* btnOK, QPushButton* btnCancel,
          QPushButton* btnReset, std::function<void()> ok, std::function<void()> cancel,
          std::function<void()> reset) {
    btnOK->setDefault(true);
    // Only connections whose sender is the box are cut, so a click reaches the dialog through the
    // three button connections below and not also through the box's accepted or rejected signals.
    QObject::disconnect(buttons, nullptr, &dialog, nullptr);
    // The dialog is the context object, so the connections end with it. The three callables are
    // called without a test for empty, unlike cleared_ above, and must each hold something.
    QObject::connect(btnOK, &QPushButton::clicked, &dialog, [ok] { ok(); });
    QObject::connect(btnCancel, &QPushButton::clicked, &dialog, [cancel] { cancel(); });
    QObject::connect(btnReset, &QPushButton::clicked, &dialog, [reset] { reset(); });
}

}  // namespace

QDialogButtonBox* makeFilterButtons(QDialog& dialog, const QString& resetText, std::function<void()> ok,
                                    std::function<void()> cancel, std::function<void()> reset) {
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* btnOK = buttons->addButton(_("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* btnCancel = buttons->addButton(_("Cancel"), QDialogButtonBox::RejectRole);
    QPushButton* btnReset = buttons->addButton(resetText, QDialogButtonBox::ResetRole);
    wire(dialog, buttons, btnOK, btnCancel, btnReset, std::move(ok), std::move(cancel), std::move(reset));
    return buttons;
}

// The box arranges its buttons by role and platform style, so adding Reset first does not by
// itself put it leftmost.
QDialogButtonBox* makeNamedFilterButtons(QDialog& dialog, std::function<void()> ok,
                                         std::function<void()> cancel, std::function<void()> reset) {
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* btnReset = buttons->addButton(_("&Reset"), QDialogButtonBox::ResetRole);
    QPushButton* btnOK = buttons->addButton(_("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* btnCancel = buttons->addButton(_("Cancel"), QDialogButtonBox::RejectRole);
    btnReset->setObjectName("btnReset");
    btnOK->setObjectName("btnOK");
    btnCancel->setObjectName("btnCancel");
    wire(dialog, buttons, btnOK, btnCancel, btnReset, std::move(ok), std::move(cancel), std::move(reset));
    return buttons;
}

// The three references are outputs and are overwritten. The buttons belong to the dialog from the
// start, but the returned layout has no parent until the caller adds it to one.
QHBoxLayout* makeFilterButtonRow(QDialog& dialog, QPushButton*& ok, QPushButton*& cancel,
                                 QPushButton*& reset) {
    auto* buttons = new QHBoxLayout;
    ok = new QPushButton(_("OK"), &dialog);
    cancel = new QPushButton(_("Cancel"), &dialog);
    reset = new QPushButton(_("&Reset"), &dialog);
    ok->setDefault(true);
    for (QPushButton* b : {ok, cancel, reset})
        buttons->addWidget(b);
    return buttons;
}

void clearOnDelete(QComboBox& combo, std::function<void()> cleared) {
    // The combo owns the filter, so it lives as long as the combo. After a second call on the same
    // combo the newer filter sees Delete first and consumes it, so only the newer callback runs.
    combo.installEventFilter(new ClearOnDelete(combo, std::move(cleared)));
}

bool filterDialogKey(QKeyEvent& event, const std::function<void()>& cancel) {
    if (event.key() == Qt::Key_Alt) {
        event.accept();
        return true;
    }
    if (event.key() != Qt::Key_Escape)
        return false;
    cancel();
    event.accept();
    return true;
}

QGroupBox* makeYesNoAllBox(QWidget& parent, const QString& title, const QString& allText, QRadioButton*& yes,
                           QRadioButton*& no, QRadioButton*& all) {
    auto* box = new QGroupBox(title, &parent);
    yes = new QRadioButton(_("Yes"), box);
    no = new QRadioButton(_("No"), box);
    all = new QRadioButton(allText, box);
    // Radio buttons with the same parent exclude each other, so ticking one clears the rest. With
    // this one ticked from the start, yesNoAllOf() gives Choice::All until the user picks.
    all->setChecked(true);
    auto* row = new QHBoxLayout(box);
    for (QRadioButton* b : {yes, no, all})
        row->addWidget(b);
    return box;
}

}  // namespace vorlix::ui
