// Starting points for the masters named by one field of their own, and the
// looked-up name column some of their lists show.
#pragma once

#include "shell/masters/MasterDescription.h"
#include "shell/services/LookUpsData.h"

namespace vorlix::shell {

// The name is indexed as the field with a 1 behind it and edited after a
// "Name:" label; the printed list is the whole table in name order.
MasterDescription namedMaster(const QString& table, const QString& idField, const QString& nameField);

// What sets one type master apart; captions marked with N_.
struct TypeMasterKind {
    QString table;    // "CusType"
    QString idField;  // "CustomerTypeID"
    const char* listCaption;
    const char* entryCaption;
    const char* newCaption;
    QString listWindow;
    QString entryWindow;
    QString right;
    int helpContext;
    std::vector<MasterDependent> dependents;
    engine::Table TdmLookUps::*lookUp;  // the lookup copy refreshed after a change
};

// Vendor, customer and item types: a 40-character TypeName, listed and
// printed in one column.
MasterDescription typeMaster(const TypeMasterKind& kind);

// Adds to a master's list the calculated column `nameField` (40 characters):
// the name of the row's `idField` as the lookup copy `table` holds it.
void addLookedUpName(engine::Dataset& list, engine::Table TdmLookUps::*table, const QString& idField,
                     const QString& nameField);

}  // namespace vorlix::shell
