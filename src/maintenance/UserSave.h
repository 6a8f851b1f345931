// Writing the user window's record: the name must be given, the password is
// stored hashed and only when one was typed, and a name already taken (same
// letter case) is refused with the user's message.
#pragma once

#include <QString>
#include <stdexcept>

namespace vorlix::engine {
class Table;
}

namespace vorlix::maintenance {

// A save refused for the user name; the window puts the focus on its edit.
class UserNameRefused : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Posts `users` (in edit or insert mode) and flushes it. An empty
// `typedPassword` keeps the stored password (none for a new user); otherwise
// its hash replaces it. Throws UserNameRefused ("Field 'User Name' must have a
// value", "User already exists") with the record still in its mode and nothing
// written; other engine errors propagate unchanged.
void saveUser(engine::Table& users, const QString& typedPassword);

}  // namespace vorlix::maintenance
