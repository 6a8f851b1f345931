// The "Contacts" page of the vendor window: the vendor's contacts by name,
// opened in their own windows for New and Edit, deleted after a question.
#pragma once

#include "engine/Table.h"
#include "ui/DataSource.h"

#include <QWidget>

class QAction;
class QPushButton;

namespace vorlix::ui {
class DBGrid;
}

namespace vorlix::payables {

class TfrmVendor;

class VendorContactsPage : public QWidget {
    Q_OBJECT
  public:
    explicit VendorContactsPage(TfrmVendor& vendor);
    ~VendorContactsPage() override;

    // Opens the contacts on first use, re-reads them afterwards.
    void openContacts();
    // Moves the grid onto `contactId`; failures are ignored.
    void showContact(qint64 contactId);

    engine::Table tblVContact;
    ui::DataSource dsVContact;
    ui::DBGrid* gridContacts;
    QPushButton *btnNew, *btnEdit, *btnDelete;
    QAction *popPhone, *popEmail;

    void btnNewClick();
    void btnEditClick();
    void btnDeleteClick();
    void popPhoneClick();
    void popEmailClick();

  private:
    void contactChanged();
    TfrmVendor& vendor_;
};

}  // namespace vorlix::payables
