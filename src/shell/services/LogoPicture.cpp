/*
 * Reads the logo bitmap the user picks, and puts a picture or Null into the logo table's row,
 * starting an edit or insert if none is under way.
 */
#include "shell/services/LogoPicture.h"

#include "engine/Table.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

#include <QFile>

namespace vorlix::shell {

std::optional<QByteArray> chooseLogoPicture() {
    const QString path = ui::dialogs().openFile({_("Select logo"), "bmp", "Bitmaps (*.bmp)|*.bmp", {}});
    if (path.isEmpty())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ui::dialogs().error(_("Unable to read %1").arg(path));
        return std::nullopt;
    }
    return file.readAll();
}

void setLogoPicture(engine::Table& logo, const QVariant& picture) {
    // A table already in edit or insert skips this, and the picture joins the change that is
    // pending there.
    if (logo.state() == engine::DatasetState::Browse) {
        if (logo.isEmpty()) {
            if (picture.isNull())
                return;
            logo.append();
        } else {
            logo.first();
            logo.edit();
        }
    }
    if (picture.isNull())
        logo.fieldByName("Logo").clear();
    else
        logo.fieldByName("Logo").setValue(picture);
}

}  // namespace vorlix::shell
