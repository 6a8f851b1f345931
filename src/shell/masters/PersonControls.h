// The controls of a person record after its first name, shared by the
// salesman entry window and the contact windows: last name, job title, the
// phones with their dial buttons, the e-mail address with its mail button, and
// the "Notes" page. A dial or mail button is enabled only while its edit holds
// a number or an address.
#pragma once

#include <QString>

class QFormLayout;
class QTabWidget;
class QWidget;

namespace vorlix::ui {
class DataSource;
class DBEdit;
class DBMemo;
}  // namespace vorlix::ui

namespace vorlix::shell {

struct PersonControls {
    ui::DBEdit* lastName;
    ui::DBMemo* notes;
};

// Adds the rows to `form` and the "Notes" page to `pages`. The first name's
// row of `form` moves into the "Name" group with the last name. `emailLabel`
// is the caption of the e-mail row ("E-Mail:" or "Email:").
PersonControls addPersonControls(ui::DataSource& source, QFormLayout& form, QWidget& firstName, QTabWidget& pages,
                                 const char* emailLabel);

// The person's full name as every window shows it.
QString personFullName(const ui::DataSource& source);

// Hands "mailto:" + `address` to the desktop's mail program.
void mailPerson(const QString& address);

}  // namespace vorlix::shell
