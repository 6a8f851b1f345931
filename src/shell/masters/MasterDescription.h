// A small master list (item types, warehouses, banks, salesmen, ...) told as
// data: its table, fields, captions, right, help context, unique-name message
// and delete rules. One description drives the family's rules (MasterRules),
// list window (TfrmMasterList), entry window (TfrmMasterEntry) and printed list
// (TrptMasterList). Captions and messages are English; they are translated
// where they are shown.
#pragma once

#include <QString>
#include <QStringList>
#include <Qt>
#include <functional>
#include <optional>
#include <vector>

class QFormLayout;

namespace vorlix::engine {
class Dataset;
}

namespace vorlix::shell {

class TfrmMasterEntry;
class TfrmMasterList;

// A dependent table whose rows keep a record from being deleted.
struct MasterDependent {
    QString table;       // "ItemSubtype"
    QString field;       // its column holding the master's id: "ItemTypeID"
    const char* reason;  // "Item Subtype(s) exist for this item type"
};

// A column that names a record of another master, which must exist at save.
struct MasterOwner {
    QString field;            // "ItemTypeID"
    QString table;            // "ItemType"
    const char* caption;      // "Item Type": named in the required-field message
    const char* goneMessage;  // "Item Type no longer exists"
    QString ownerField = {};  // its id column in `table` when named otherwise than `field`
};

// A field that must have a value, checked after the name and before the owners.
struct MasterRequired {
    QString field;        // "TaxCode"
    const char* caption;  // "Code": named in the required-field message
};

struct MasterColumn {
    QString field;        // a field of the list table or the report query
    const char* caption;  // "Name"
    int width;            // list: pixels before scaling; report: millimetres
    Qt::Alignment alignment = {};       // list cells, report column; empty: the default
    Qt::Alignment titleAlignment = {};  // list title; empty: the default
    bool grows = false;                 // report: a memo that grows downwards with its text
};

// A View command that opens another window on the current record (0 without
// one) through a registered opener; disabled while none is registered.
struct MasterViewCommand {
    QString name;         // "mnuBankBook"
    const char* caption;  // "&Bank Book"
    QString opener;       // "BankBook"
};

struct MasterDescription {
    QString table;              // "ItemType"
    QString idField;            // "ItemTypeID"
    QString nameField;          // "TypeName"
    QString nameIndex;          // "TypeName1": the list's order
    const char* nameCaption;    // "Type Name": the required-field message
    const char* listCaption;    // "Item Types": list window, report title, refused right
    const char* entryCaption;   // "Item Type"
    const char* newCaption;     // "New Item Type"
    const char* uniqueMessage;  // "Type Name must be unique"
    const char* nameLabel;      // "Name:"
    int nameWidth;              // characters shown in the name edit
    QString listWindow;         // "frmItemTypes"
    QString entryWindow;        // "frmItemType"
    QString right;              // "ItemTypes"
    int helpContext = 0;
    std::vector<MasterColumn> listColumns;
    QStringList reportSql;  // line by line
    std::vector<MasterColumn> reportColumns;
    std::vector<MasterDependent> dependents;  // checked in this order
    QStringList cascade;                      // tables whose rows of the record are deleted with it
    std::optional<MasterOwner> owner;
    std::vector<MasterViewCommand> viewCommands;  // before Refresh, and in the pop-up menu
    // Further owners after `owner`; every owner must have a value before any is looked up.
    std::vector<MasterOwner> moreOwners;
    // Defaults of a new record; may be empty.
    std::function<void(engine::Dataset&)> newRecord;
    // The list's own columns from other tables, filled per row; may be empty.
    std::function<void(engine::Dataset& list)> prepareList;
    // Re-reads the lookup copy of the master after a save or a delete; may be empty.
    std::function<void()> refreshLookup;
    // The entry window's controls after the name edit; may be empty.
    std::function<void(TfrmMasterEntry&, QFormLayout&)> buildControls;
    // Further fields that must have a value, in this order.
    std::vector<MasterRequired> required;
    // The fields of the unique index, compared without case, when not the name alone.
    QStringList uniqueFields;
    // The record's name in captions and messages when not the name field's
    // text (a person's full name); empty counts as no name. May be empty.
    std::function<QString(const engine::Dataset&)> nameOf;
    // The head of a delete refusal; null: "Unable to delete ".
    const char* refusalHead = nullptr;
    // The report query's own calculated fields; may be empty.
    std::function<void(engine::Dataset& query)> prepareReport;
    // The list window's own commands (pop-up items); may be empty.
    std::function<void(TfrmMasterList&)> buildList;
    // The entry window shows a Help button.
    bool entryHelp = false;
};

// The record's name as `master` tells it.
QString masterName(const MasterDescription& master, const engine::Dataset& record);

}  // namespace vorlix::shell
