// The users list ("frmUsers"): the main window's users table in a read-only
// grid. New and Edit open a TfrmUser; Delete asks through the table's own
// confirmation. It will not close while users exist and none may reach this
// list (no user with the Security right); closed, it is hidden, not freed.
#pragma once

#include "shell/mainwindow/MenuWindow.h"

#include <QMainWindow>
#include <QSize>

namespace vorlix::ui {
class DataSource;
class DBGrid;
}  // namespace vorlix::ui

namespace vorlix::maintenance {

class TfrmUsers : public QMainWindow, public shell::MenuWindow {
    Q_OBJECT
  public:
    explicit TfrmUsers(QWidget* parent = nullptr);
    ~TfrmUsers() override;

    ui::DataSource* dsUsers;
    ui::DBGrid* DBGrid1;

    void FormShow() override;
    void mnuNewClick();
    void mnuEditClick();
    void mnuDeleteClick();
    void mnuRefreshClick();
    void mnuExitClick();
    void mnuSecurityHelpClick();
    void Panel1DblClick();
    void focusGrid();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    bool shownOnce_ = false;
    QSize rememberedSize_;
};

}  // namespace vorlix::maintenance
