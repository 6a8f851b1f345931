/*
 * Keeps the label on the bound field's display text, blank without a field; writes nothing back.
 */
#include "ui/controls/DBText.h"

namespace vorlix::ui {

DBText::DBText(QWidget* parent)
    : QLabel(parent),
      link_(new FieldLink(
          this, [this](engine::Field* f) { setText(f != nullptr ? f->displayText() : QString()); },
          [](engine::Field&) {})) {}

}  // namespace vorlix::ui
