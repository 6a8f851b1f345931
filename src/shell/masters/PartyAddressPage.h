// The "Address" page of the customer and vendor windows: number and
// suspension, name, address, main contact, phone with its dial button, fax,
// e-mail and web page with the buttons that open them. The page also holds
// the typed-text rules of a party's address fields.
#pragma once

#include <QWidget>
#include <initializer_list>

class QToolButton;

namespace vorlix::engine {
class Table;
}

namespace vorlix::ui {
class DataSource;
class DBEdit;
}  // namespace vorlix::ui

namespace vorlix::shell {

class PartyAddressPage : public QWidget {
    Q_OBJECT
  public:
    // `numberLabel` is English, marked N_() ("Customer no.:"); the edits are named "edit" + field.
    PartyAddressPage(ui::DataSource& source, const char* numberField, const char* nameField, const char* numberLabel);

    ui::DBEdit *editNo, *editName, *editPhone, *editEMail, *editWebPage;
    QToolButton *btnPhone, *btnEmail, *btnWebPage;

    // Each button enabled only while its field is non-empty.
    void updateLinks();
    void btnPhoneClick();    // the dialer with the party's name and phone
    void btnEmailClick();    // "mailto:" + the address, as a link
    void btnWebPageClick();  // the stored page, as a link

    // The web page as typed is stored by the web page rule (platform/WebPage.h),
    // up to the field's width, empty as null; the `zipFields` take capitals.
    static void installFieldRules(engine::Table& party, std::initializer_list<const char*> zipFields);

  private:
    QString text(const char* field) const;
    ui::DataSource& source_;
    const char* nameField_;
};

}  // namespace vorlix::shell
