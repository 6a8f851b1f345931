/*
 * Decodes the bound field's bytes into a pixmap and shows it; a null field gives an empty pixmap,
 * and nothing is written back.
 */
#include "ui/controls/DBImage.h"

#include <QPixmap>

namespace vorlix::ui {

DBImage::DBImage(QWidget* parent)
    : QLabel(parent),
      link_(new FieldLink(
          this,
          [this](engine::Field* f) {
              QPixmap picture;
              if (f != nullptr && !f->isNull())
                  picture.loadFromData(f->asBytes());
              setPixmap(picture);
          },
          [](engine::Field&) {})) {
    setScaledContents(true);
}

}  // namespace vorlix::ui
