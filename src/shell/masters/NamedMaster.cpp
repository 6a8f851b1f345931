/*
 * Fills in master descriptions that share a pattern, so that a single master states only what
 * differs. The type masters build on the general named one, and a separate helper adds a looked-up
 * name column to a list.
 */
#include "shell/masters/NamedMaster.h"

#include "engine/Dataset.h"
#include "engine/Table.h"
#include "ui/language/Translate.h"

namespace vorlix::shell {

MasterDescription namedMaster(const QString& table, const QString& idField, const QString& nameField) {
    MasterDescription m{};
    m.table = table;
    m.idField = idField;
    m.nameField = nameField;
    // "TypeName" gives the index "TypeName1".
    m.nameIndex = nameField + "1";
    m.nameLabel = N_("Name:");
    m.reportSql = {"SELECT * FROM " + table, "ORDER BY " + nameField + " NOCASE"};
    return m;
}

// The uniqueFields stay empty, which makes MasterRules compare the name field alone. Captions are
// only marked here and translated where they are shown.
MasterDescription typeMaster(const TypeMasterKind& kind) {
    MasterDescription m = namedMaster(kind.table, kind.idField, "TypeName");
    m.nameCaption = N_("Type Name");
    m.uniqueMessage = N_("Type Name must be unique");
    m.nameWidth = 40;
    m.listColumns = {{"TypeName", N_("Name"), 250}};
    m.reportColumns = {{"TypeName", N_("Name"), 90}};
    m.listCaption = kind.listCaption;
    m.entryCaption = kind.entryCaption;
    m.newCaption = kind.newCaption;
    m.listWindow = kind.listWindow;
    m.entryWindow = kind.entryWindow;
    m.right = kind.right;
    m.helpContext = kind.helpContext;
    m.dependents = kind.dependents;
    m.refreshLookup = refreshingLookUp(kind.lookUp);
    return m;
}

void addLookedUpName(engine::Dataset& list, engine::Table TdmLookUps::*table, const QString& idField,
                     const QString& nameField) {
    list.addCalculatedField({nameField, engine::FieldType::String, 40});
    // The handler outlives this call, so it captures copies. The lookup table is reached through
    // its member pointer and opened if needed at each calculation. Assigning the handler replaces
    // an earlier one on the same list.
    list.onCalcFields = [table, idField, nameField](engine::Dataset& d) {
        engine::Table& names = TdmLookUps::ensureOpen(lookUps().*table);
        d.fieldByName(nameField).setValue(names.lookup({idField}, {d.fieldByName(idField).value()}, nameField));
    };
}

}  // namespace vorlix::shell
