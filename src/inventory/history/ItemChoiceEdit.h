// The item criterion of the inventory inquiry filters: a read-only edit that
// shows the chosen item's description, with a button beside it. A click on
// either, Ctrl+Enter or a typed character (searched first) opens the item
// picker; Delete clears the item; Escape is kept from closing the dialog.
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace vorlix::inventory {

class ItemChoiceEdit : public QWidget {
    Q_OBJECT
  public:
    explicit ItemChoiceEdit(QWidget* parent);

    QLineEdit* editItem;
    QToolButton* btnItem;

    qint64 itemId() const { return itemId_; }
    // Shows `description` for `id` (0 and an empty text: no item).
    void setItem(qint64 id, const QString& description);
    // `id` with the description of the lookup module's item table.
    void setItemId(qint64 id);

    // The item picker, captioned "Item", on the current item; `firstKey` empty for none.
    void pick(const QString& firstKey = {});

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    qint64 itemId_ = 0;
};

// The description of item `id` in the lookup module's item table; empty when none.
QString itemDescriptionOf(qint64 id);

}  // namespace vorlix::inventory
