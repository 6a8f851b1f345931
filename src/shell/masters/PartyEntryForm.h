// What the customer and vendor entry windows share: the record's start, state
// and save with the refusal's page and focus, the caption, the address,
// contacts and notes pages, the currency button, and the OK, Cancel and Help
// buttons. Each window keeps its own pages and rules.
#pragma once

#include "shell/masters/PartyRules.h"
#include "ui/EntryWindow.h"

#include <functional>
#include <optional>

class QPushButton;
class QTabWidget;

namespace vorlix::engine {
class Table;
}

namespace vorlix::ui {
class DataSource;
class DBMemo;
}  // namespace vorlix::ui

namespace vorlix::shell {

class PartyAddressPage;
class PartyContactsPage;
struct PartyContactsKind;

struct PartyEntryKind {
    const char* window;      // "frmCustomer"
    const char* caption;     // "Customer", English
    const char* newCaption;  // "New Customer", English, marked N_()
    const char* idField;     // "CustomerID"
    const char* nameField;   // "CustomerName"
    int helpContext;
};

class TfrmPartyEntry : public ui::EntryWindow {
    Q_OBJECT
  public:
    // Positions on the party; false when it does not exist.
    bool startEdit(qint64 partyId);
    bool inserting() const;
    // Asks `question` + CR + "Save now?" while the party is new and saves it on
    // Yes. True when the party is stored (already, or now).
    bool savedBeforeDetail(const char* question);

    QTabWidget* PageControl1;
    PartyAddressPage* addressPage;
    PartyContactsPage* contactsPage = nullptr;
    ui::DBMemo* memoNotes = nullptr;
    QPushButton *btnOK, *btnCancel, *btnHelp;

    void FormShow();
    void btnCurrencyClick();
    // True when saved (or nothing to save) and the window closed; a refusal
    // shows its message, brings its page to the front, focuses the control
    // concerned and keeps the window.
    virtual bool btnOKClick();
    void btnCancelClick();
    void btnHelpClick();

  protected:
    // `party` and `source` belong to the window and outlive this base's use of them.
    TfrmPartyEntry(const PartyEntryKind& kind, engine::Table& party, ui::DataSource& source, QWidget* parent);

    // Opens the table (with the address rules on `zipFields`) and builds the
    // address page; the window then adds its pages, in order, and calls
    // finishWindow.
    void openParty(std::initializer_list<const char*> zipFields, const char* noField, const char* noCaption);
    void addContactsPage(const PartyContactsKind& kind);
    void addNotesPage();
    void finishWindow();

    // Begins inserting: `take` takes the numbers (false: cancelled, the window
    // closes), `fill` sets the new row's defaults.
    bool startNewParty(const std::function<bool()>& take, const std::function<void()>& fill);
    qint64 partyId() const;
    bool pending() const;
    // Saves the party in edit or insert; false after showing the refusal.
    bool saveParty();
    // The currency of a stored party changes only while `refusal` has nothing to say.
    void checkCurrencyChange(const std::function<std::optional<QString>()>& refusal);
    void partyDataChange();

    virtual std::optional<PartyProblem> saveRecord() = 0;
    // The page of the control of `field`.
    virtual int pageOf(const QString& field) const = 0;
    // A contact window of this party: contact `contactId`, or a new one for 0.
    virtual bool openContact(qint64 contactId) = 0;
    // Cancel's work, also when the window closes without saving.
    virtual void dropChanges();

    ui::EntryCloseRule closeRule() override;
    bool keepsEnter(const QWidget* focus) const override;
    void showEvent(QShowEvent* event) override;

  private:
    const PartyEntryKind& kind_;
    engine::Table& party_;
    ui::DataSource& source_;
};

}  // namespace vorlix::shell
