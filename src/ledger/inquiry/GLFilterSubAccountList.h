// A sub-account list of the inquiry filters: the rows of one of the lookup
// module's sub-account tables by name, with their numbers beside them in the
// drop-down. Empty means every sub-account. The choice survives a refresh of
// the lookup table.
#pragma once

#include <QComboBox>
#include <QPointer>

class QStandardItemModel;

namespace vorlix::ui {
class DataSource;
}

namespace vorlix::ledger {

class GLFilterSubAccountList : public QComboBox {
    Q_OBJECT
public:
    // `lookup` is the lookup module's source of GLAcSub1, GLAcSub2 or GLAcSub3;
    // its table is opened when closed.
    GLFilterSubAccountList(ui::DataSource& lookup, QWidget* parent);

    // 0 when the list is empty.
    qint64 subAccountId() const;
    // Chooses `id`; 0 empties the list. An id the table did not hold when it
    // was read makes the table read again, then empties the list if still absent.
    void setSubAccountId(qint64 id);

private:
    void reload();

    QPointer<ui::DataSource> lookup_;
    QStandardItemModel* rows_;
};

}  // namespace vorlix::ledger
