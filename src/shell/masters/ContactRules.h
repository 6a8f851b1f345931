// The save of a customer or vendor contact without its window: a contact needs
// a first or a last name; two contacts of one party may share a name.
#pragma once

#include <QString>
#include <optional>

namespace vorlix::engine {
class Table;
}

namespace vorlix::shell {

// Posts and flushes the contact in edit or insert state. The refusal's message
// (translated) when both names are empty: the record then stays in its state.
// Engine errors reach the caller.
std::optional<QString> saveContact(engine::Table& contact);

}  // namespace vorlix::shell
