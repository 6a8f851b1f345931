#include "shell/lists/ListCombo.h"

#include "engine/Query.h"
#include "shell/ShellContext.h"

#include <QComboBox>

namespace vorlix::shell {

void fillIdCombo(QComboBox& combo, const QString& sql) {
    combo.clear();
    engine::Query query(shell().database());
    query.setSql(sql);
    query.open();
    for (query.first(); !query.eof(); query.next())
        combo.addItem(query.field(1).asString(), query.field(0).asInteger());
    combo.setCurrentIndex(-1);
}

qint64 chosenId(const QComboBox& combo) {
    return combo.currentIndex() < 0 ? 0 : combo.currentData().toLongLong();
}

QString chosenName(const QComboBox& combo) {
    return combo.currentIndex() < 0 ? QString() : combo.currentText();
}

void chooseId(QComboBox& combo, qint64 id) {
    combo.setCurrentIndex(id == 0 ? -1 : combo.findData(id));
}

}  // namespace vorlix::shell
