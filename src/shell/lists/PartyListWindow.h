// The window both the customers and the vendors list are: every party with
// address, phone, contact and balance, sorted by number or name, filtered
// through the list's own filter dialog; parties are created, edited, deleted,
// found, printed, exported, e-mailed, imported, mapped and dialled from here.
// What differs between the two lists is told as data (PartyListKind), their
// document commands and a few hooks (report, import and filter dialogs).
#pragma once

#include "engine/Table.h"
#include "shell/lists/ListDelete.h"
#include "shell/lists/ListExports.h"
#include "shell/mainwindow/MenuWindow.h"

#include <QDialog>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;

namespace vorlix::report {
class Report;
}

namespace vorlix::ui {
class DataSource;
class DBGrid;
class ListWindowFrame;
}  // namespace vorlix::ui

namespace vorlix::shell {

// What sets one party list apart; texts already translated.
struct PartyListKind {
    const char* windowName;  // "frmCustomers"
    const char* right;       // "Customers": the right to open the list
    // "Customer": the table, the picker Find uses and the entry window's document kind.
    const char* table;
    const char* nameIndex;  // "CustomerName1"
    PersonListNames names;  // fields and titles; names.proposedName is the plain caption
    QString filteredCaption;
    ListDeleteRule deleteRule;
    const char* sortNumberItem;  // "mnuSortCustomerNo"
    QString sortNumberText;
    QString copyAddressText;  // the File menu's item
    const char* helpItem;     // "mnuCustomersHelp"
    QString helpText;
    int helpContext;
    QString findCaption;
    int numberWidth;  // design pixels of the number and name columns
    int nameWidth;
};

// A command of the list's own: a View menu item and pop-up action, or a bar button.
struct PartyListCommand {
    const char* name;
    QString text;
    std::function<void()> run;
};

class PartyListWindow : public QMainWindow, public MenuWindow {
    Q_OBJECT
  public:
    // `documents`: the current party's documents, in the View menu (between Sort
    // by and Refresh) and at the end of the pop-up; `buttons` follow Find in the bar.
    PartyListWindow(PartyListKind kind, std::vector<PartyListCommand> documents,
                    std::vector<PartyListCommand> buttons, QWidget* parent);
    ~PartyListWindow() override;

    engine::Table tblBalance;
    engine::Table tblParty;
    ui::DataSource* dsParty;
    ui::DBGrid* DBGrid1;
    QAction *mnuEmailAll, *mnuFilter;

    // Caption, filter image and first row; sizes the window on its first showing.
    void FormShow() override;
    // Re-read, filter dialog reset, filter off.
    void resetFromMenu(bool existed) override;

    void mnuNewClick();
    void mnuEditClick();
    void mnuDeleteClick();
    // firstKey: the character typed in the grid; null for the Find command.
    void btnFindClick(QChar firstKey = QChar());
    void mnuImportClick();
    void mnuPrintClick();
    void mnuExportClick();
    void mnuExportLabelsClick();
    void mnuEmailAllClick();
    void mnuCopyAddressClick();
    void mnuFilterClick();
    void imgFilterOffClick();
    void mnuSortNumberClick();
    void mnuSortNameClick();
    void mnuRefreshClick();
    void popPhoneClick();
    void popEMailClick();
    void popMapClick();

    // Sets the filter expression on the list ("" switches it off) with its tick, caption and image.
    void applyFilter(const QString& expression);

  protected:
    // After the right `kind.right`, the list `kind.windowName` of the registry
    // with its filter reset, brought up and positioned on `partyId` (first row
    // when not listed). nullptr when the right is refused.
    static PartyListWindow* open(const PartyListKind& kind, qint64 partyId);

    // 0 on an empty list.
    qint64 currentPartyId();

    // The printed list of the rows shown.
    virtual std::unique_ptr<report::Report> makeReport() = 0;
    // The import dialog, a child of the list.
    virtual std::unique_ptr<QDialog> makeImportDialog() = 0;
    // The list's filter dialog, made on the first call and kept.
    virtual QDialog& filterDialog() = 0;
    // Empties the filter dialog's choices when it exists; the list is not touched.
    virtual void resetFilterDialog() = 0;

    void showEvent(QShowEvent* event) override;

  private:
    void buildMenus(const std::vector<PartyListCommand>& documents);
    void buildButtonBar(const std::vector<PartyListCommand>& buttons);
    void buildGrid();
    void placeOnScreen();
    void resetFilter();
    void sortBy(const char* indexName, int column, QAction* item);
    void enablePopup();

    PartyListKind kind_;
    ui::ListWindowFrame* frame_;
    QMenu* mnuSortBy;
    QAction *mnuNew, *mnuEdit, *mnuDelete, *mnuSortNumber, *mnuSortName;
    QAction *popPhone, *popEMail, *popMap;
    // The document commands' menu items, the pop-up's last part.
    std::vector<QAction*> documentItems_;
};

}  // namespace vorlix::shell
