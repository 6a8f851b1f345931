// The company logo of the one-row "Logo.DAT", as the company window and the
// invoice print setup change it: a bitmap chosen by the user, or cleared.
#pragma once

#include <QByteArray>
#include <QVariant>
#include <optional>

namespace vorlix::engine {
class Table;
}

namespace vorlix::shell {

// Shows the picture dialog ("Select logo", bitmaps) and reads the chosen file.
// Nullopt when the user cancels or the file cannot be read (the error is shown).
std::optional<QByteArray> chooseLogoPicture();

// Puts `picture` into the logo row, a Null value clearing it: an empty table
// gets its row, clearing an empty table does nothing. The change stays pending
// (edit or insert) until the table is posted. Throws what the table refuses.
void setLogoPicture(engine::Table& logo, const QVariant& picture);

}  // namespace vorlix::shell
