/*
 * Opens a new item window and copies the source's fields into its pending insert, which stays
 * unsaved. ItemNo is left out of the list, so the number taken by startNew stands.
 */
#include "inventory/items/ItemCopy.h"

#include "engine/Dataset.h"
#include "inventory/items/ItemForm.h"
#include "ui/language/Translate.h"

namespace vorlix::inventory {

TfrmItem* openItemCopy(const engine::Dataset& source) {
    auto* window = new TfrmItem;
    // When no numbers were obtained, startNew has already ended the window with finish().
    if (!window->startNew())
        return nullptr;
    window->setUpdatesEnabled(false);
    // The type before the subtype: choosing a type empties the subtype.
    QStringList fields{"ItemDescription", "TaxCodes", "UnitPrice", "Suspended", "Notes", "ItemTypeID",
                       "ItemSubtypeID"};
    // Adds twelve fields; "Sales" gives SalesGLAccountID and SalesSubAccount1ID to
    // SalesSubAccount3ID.
    for (const char* account : {"Sales", "COGS", "Inventory"}) {
        fields << QStringLiteral("%1GLAccountID").arg(account);
        for (int n = 1; n <= 3; ++n)
            fields << QStringLiteral("%1SubAccount%2ID").arg(account).arg(n);
    }
    fields << "WgtAvgCost" << "StandardCost";
    for (const QString& field : fields)
        window->tblItem.fieldByName(field).setValue(source.fieldByName(field).value());
    window->setUpdatesEnabled(true);
    window->setWindowTitle(_("New (copied) Item"));
    window->show();
    return window;
}

}  // namespace vorlix::inventory
