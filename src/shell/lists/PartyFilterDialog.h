// What the customers' and vendors' list filter dialogs share: their combos
// (Delete empties one), the country edit, the Suspended group and OK / Cancel
// / Reset. The lookups are filled again at every showing; Cancel and Escape
// put back the choices the dialog held when shown, so it always shows the
// filter in force. `Choice` is the list's filter choice; its default is "no
// filter".
#pragma once

#include "ui/language/Translate.h"
#include "ui/windows/FilterDialogParts.h"

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <utility>
#include <vector>

namespace vorlix::shell {

template <class Choice>
class PartyFilterDialog : public QDialog {
  public:
    QLineEdit* editCountry = nullptr;
    QRadioButton *optSuspendedYes = nullptr, *optSuspendedNo = nullptr, *optSuspendedAll = nullptr;
    QPushButton *btnOK = nullptr, *btnCancel = nullptr, *btnReset = nullptr;

    virtual Choice choice() const = 0;

    void FormShow() {
        shown_ = choice();
        fillLookups();  // they may have changed since the last showing
        choose(shown_);
        combos_.front()->setFocus();
    }
    // Applies the choices to the list (no choice switches its filter off) and closes.
    void btnOKClick() {
        apply(choice());
        combos_.front()->setFocus();
        accept();
    }
    void btnCancelClick() {
        choose(shown_);
        combos_.front()->setFocus();
        QDialog::reject();
    }
    // Empties the combos and the country and selects "All"; the list is not touched.
    void btnResetClick() {
        choose({});
        if (isVisible())
            combos_.front()->setFocus();
    }

  protected:
    // The dialog `name` titled `title`, a child of the list window `list`.
    PartyFilterDialog(QWidget& list, const char* name, const QString& title) : QDialog(&list) {
        setObjectName(name);
        setWindowTitle(title);
    }

    // The rows: a combo for each of `combos` (name, caption) top to bottom,
    // the country, Suspended and the buttons. Answers the combos.
    std::vector<QComboBox*> buildRows(std::initializer_list<std::pair<const char*, QString>> combos) {
        auto* form = new QFormLayout(this);
        for (const auto& [name, caption] : combos) {
            auto* box = new QComboBox(this);
            box->setObjectName(name);
            box->setMinimumWidth(200);
            ui::clearOnDelete(*box);
            combos_.push_back(box);
        }
        editCountry = new QLineEdit(this);
        editCountry->setObjectName("editCountry");
        editCountry->setToolTip(_("Partial text OK: can for Canada"));
        auto combo = combos_.begin();
        for (const auto& row : combos)
            form->addRow(row.second, *combo++);
        form->addRow(_("Country:"), editCountry);

        form->addRow(ui::makeYesNoAllBox(*this, _("Suspended"), _("All"), optSuspendedYes, optSuspendedNo,
                                         optSuspendedAll));
        form->addRow(ui::makeFilterButtonRow(*this, btnOK, btnCancel, btnReset));
        connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
        connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
        connect(btnReset, &QPushButton::clicked, this, [this] { btnResetClick(); });
        return combos_;
    }

    virtual void choose(const Choice& choice) = 0;
    virtual void fillLookups() = 0;
    virtual void apply(const Choice& choice) = 0;

    void showEvent(QShowEvent* event) override {
        QDialog::showEvent(event);
        FormShow();
    }
    void reject() override { btnCancelClick(); }

  private:
    std::vector<QComboBox*> combos_;
    Choice shown_;
};

}  // namespace vorlix::shell
