// The user window: one user's name, password and 39 rights on six tabs, with
// All and None per tab. It edits through a table of its own on "Users.DAT", so
// the users list keeps its place; created by each New or Edit, frees itself.
#pragma once

#include "UserRights.h"
#include "engine/Table.h"
#include "ui/controls/DataSource.h"
#include "ui/windows/EntryWindow.h"

class QLineEdit;
class QPushButton;
class QTabWidget;

namespace vorlix::ui {
class DBEdit;
}

namespace vorlix::maintenance {

class TfrmUser : public ui::EntryWindow {
    Q_OBJECT
  public:
    explicit TfrmUser(QWidget* parent = nullptr);
    ~TfrmUser() override;

    // A new record with every right false; or the existing user of that exact name.
    void startNew();
    void startEdit(const QString& userName);

    engine::Table tblUsers;
    ui::DataSource dsUser;

    QTabWidget* PageControl1;
    ui::DBEdit* editUserName;
    QLineEdit* editPassword;  // never shows a stored password; starts empty
    QPushButton *btnOK, *btnCancel;

    void FormShow();
    void dsUserDataChange();
    // True when saved (or nothing to save) and the window closed.
    bool btnOKClick();
    void btnCancelClick();
    // All (true) or None (false) on one tab: puts the record in edit mode.
    void setTabRights(RightsTab tab, bool allowed);

  protected:
    ui::EntryCloseRule closeRule() override;
    void showEvent(QShowEvent* event) override;

  private:
    QWidget* buildTab(RightsTab tab);
    bool pending() const;
    // Writes a pending record; false, after the message, when it was refused.
    bool saveRecord();
    void focusUserName();
    void locateInList();

    bool passwordTyped_ = false;
};

}  // namespace vorlix::maintenance
