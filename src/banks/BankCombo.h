// The "Bank:" list of the bank book and the bank reconciliation: the banks by
// name, or none chosen.
#pragma once

#include <QComboBox>

namespace vorlix::banks {

class BankCombo : public QComboBox {
    Q_OBJECT
  public:
    explicit BankCombo(QWidget* parent = nullptr);

    // Reads the banks again, keeping the chosen one when it still exists.
    void reload();
    // Chooses bank `id`; none when it is 0 or not in the list.
    void setBankID(qint64 id);
    // The chosen bank; 0 when none.
    qint64 bankID() const;
};

}  // namespace vorlix::banks
