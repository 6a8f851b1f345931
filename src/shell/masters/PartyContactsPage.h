// The "Contacts" page of the customer and vendor windows: the party's contacts
// by name, opened in their own windows for New and Edit, deleted after a
// question. A contact window that saves moves the page of every open window of
// its party onto the contact (showInWindows).
#pragma once

#include "engine/Table.h"
#include "ui/controls/DataSource.h"

#include <QWidget>
#include <functional>

class QAction;
class QPushButton;

namespace vorlix::ui {
class DBGrid;
}

namespace vorlix::shell {

struct PartyContactsKind {
    const char* table;         // "CContact"
    const char* partyIdField;  // "CustomerID"
    const char* index;         // "CustomerIDFullName"
    const char* saveFirst;     // "New customer must be saved before entering contacts...", English
};

class PartyContactsPage : public QWidget {
    Q_OBJECT
  public:
    // `savedFirst(question)` asks the question of a new party and saves it,
    // true when the party is stored; `openWindow(contactId)` shows a contact
    // window (0: a new contact), false when that contact is gone. `party` must
    // outlive the page.
    PartyContactsPage(engine::Table& party, const PartyContactsKind& kind,
                      std::function<bool(const char* question)> savedFirst,
                      std::function<bool(qint64 contactId)> openWindow);
    ~PartyContactsPage() override;

    // Opens the contacts on first use, re-reads them afterwards.
    void openContacts();
    // Moves the grid onto `contactId`; failures are ignored.
    void showContact(qint64 contactId);
    // Every open window named `windowKind` ("frmCustomer", "frmCustomer_1", ...)
    // whose contacts page shows party `partyId` moves onto `contactId`.
    static void showInWindows(const QString& windowKind, qint64 partyId, qint64 contactId);

    engine::Table tblContact;
    ui::DataSource dsContact;
    ui::DBGrid* gridContacts;
    QPushButton *btnNew, *btnEdit, *btnDelete;
    QAction *popPhone, *popEmail;

    void btnNewClick();
    void btnEditClick();
    void btnDeleteClick();
    void popPhoneClick();
    void popEmailClick();

  private:
    qint64 partyId() const;
    void contactChanged();
    engine::Table& party_;
    const PartyContactsKind& kind_;
    std::function<bool(const char*)> savedFirst_;
    std::function<bool(qint64)> openWindow_;
};

}  // namespace vorlix::shell
