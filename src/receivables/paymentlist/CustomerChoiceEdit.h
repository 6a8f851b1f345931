// The customer edit of the payments filter and find dialogs: read-only, it
// shows the chosen customer's name. A click, Ctrl+Enter or a printable key
// (searched first) opens the customer picker, suspended customers allowed,
// ordered by name; Delete clears the choice; Esc is swallowed.
#pragma once

#include <QLineEdit>

namespace vorlix::receivables {

class CustomerChoiceEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit CustomerChoiceEdit(QWidget* parent);

    qint64 customerId() const { return id_; }
    // `id` 0 clears.
    void setCustomer(qint64 id, const QString& name);
    // The picker on the current choice; OK takes its customer. The edit then has
    // the focus with its text selected.
    void choose(const QString& firstKey = {});

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    qint64 id_ = 0;
};

}  // namespace vorlix::receivables
