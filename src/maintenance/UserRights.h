// The 39 rights of "Users.DAT" in the table's field order, each with the tab of
// the user window that shows it. A tab's All and None buttons set exactly the
// rights of that tab.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace vorlix::engine {
class Dataset;
}

namespace vorlix::maintenance {

enum class RightsTab { General, AP, AR, GL, Inventory, SalesAnalysis };

struct UserRight {
    const char* field;    // Boolean field of "Users.DAT"
    const char* caption;  // English caption of its check box
    RightsTab tab;
};

class UserRights {
  public:
    // All 39, in field order.
    static const std::vector<UserRight>& all();
    // The tabs in the window's order, and each one's English caption.
    static const std::vector<RightsTab>& tabs();
    static const char* tabCaption(RightsTab tab);
    // The fields of one tab, in the order the tab shows them.
    static QStringList fieldsOf(RightsTab tab);
    // Sets every right of `tab` to `allowed` on the current record, which must
    // be in edit or insert mode; the other tabs' rights are left as they are.
    static void setTab(engine::Dataset& users, RightsTab tab, bool allowed);
    // Sets all 39 rights to false (a new user).
    static void clearAll(engine::Dataset& users);
};

}  // namespace vorlix::maintenance
