// The entry window of one contact person of a vendor: names, job title,
// phones, e-mail and notes. Opened by the vendor window for New and Edit;
// several may be open at once; frees itself. A saved contact becomes the
// current row of every open window of its vendor.
#pragma once

#include "engine/Table.h"
#include "ui/DataSource.h"
#include "ui/EntryWindow.h"

class QPushButton;
class QTabWidget;
class QToolButton;

namespace vorlix::ui {
class DBEdit;
class DBMemo;
}  // namespace vorlix::ui

namespace vorlix::payables {

class TfrmVContact : public ui::EntryWindow {
    Q_OBJECT
  public:
    explicit TfrmVContact(QWidget* parent = nullptr);
    ~TfrmVContact() override;

    QString VendorName;  // shown in the caption
    qint64 VendorID = 0;  // given to a new contact

    // Begins inserting a contact of VendorID.
    bool startNew();
    // Positions on the contact; false when it does not exist.
    bool startEdit(qint64 contactId);

    engine::Table tblVContact;
    ui::DataSource dsVContact;

    QTabWidget* PageControl1;
    ui::DBEdit *editFirstName, *editLastName;
    ui::DBMemo* memoNotes;
    QPushButton *btnOK, *btnCancel;

    void FormShow();
    void dsVContactDataChange();
    // True when saved (or nothing to save) and the window closed; a contact
    // without a name is refused with the first name focused.
    bool btnOKClick();
    void btnCancelClick();

  protected:
    ui::EntryCloseRule closeRule() override;
    bool keepsEnter(const QWidget* focus) const override;
    void showEvent(QShowEvent* event) override;

  private:
    QWidget* buildGeneralTab();
    QToolButton* linkButton(const char* field, const char* text);
    bool pending() const;

    std::vector<std::pair<QToolButton*, QString>> linkButtons_;  // enabled while their field has a value
};

}  // namespace vorlix::payables
