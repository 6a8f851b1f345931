// The customer, vendor or item criterion of the filter dialogs and report wizards: a read-only edit
// showing the chosen name, with a picker button. A click on either, Ctrl+Enter
// or a typed character (the picker's first key) opens the picker in name
// order, positioned on the choice; Delete clears the choice; Escape is
// dropped, so that it does not close the dialog.
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace vorlix::shell {

class ChoiceEdit : public QWidget {
    Q_OBJECT
  public:
    enum class Kind { Customer, Item, Vendor };
    // Children "editCustomer"/"btnCustomer", "editItem"/"btnItem" or "editVendor"/"btnVendor".
    ChoiceEdit(Kind kind, QWidget* parent);

    QLineEdit* edit;
    QToolButton* button;
    bool allowSuspended = false;  // the customer or vendor picker offers suspended ones too

    qint64 id() const { return id_; }
    // Shows `name` for `id` (0 and an empty name: none).
    void setChoice(qint64 id, const QString& name);
    // `id` with its name read from the company (0: none).
    void setId(qint64 id);

    // The picker on the current choice; `firstKey` empty from the button.
    void pick(const QString& firstKey = {});

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Kind kind_;
    qint64 id_ = 0;
};

}  // namespace vorlix::shell
