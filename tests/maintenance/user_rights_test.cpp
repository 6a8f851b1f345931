// The 39 rights: the table's field order, one tab each, and what the tabs'
// All and None buttons change.
#include "engine/Table.h"
#include "maintenance/UserRights.h"
#include "support/company/TestCompany.h"

#include <gtest/gtest.h>

namespace vorlix::maintenance {
namespace {

// The two lists are compared in order, so a Boolean column added to Users without a right, or a
// right listed in another place than its column, fails here.
TEST(UserRights, FollowTheBooleanFieldsOfTheUsersTable) {
    test::TestCompany company;
    const auto def = company.db().tableDef("Users");
    ASSERT_TRUE(def);
    QStringList booleans;
    for (const auto& field : def->fields)
        if (field.type == engine::FieldType::Boolean)
            booleans << field.name;
    QStringList rights;
    for (const UserRight& right : UserRights::all())
        rights << right.field;
    EXPECT_EQ(rights, booleans);

    // The sizes add up to the whole table: 9 + 5 + 7 + 6 + 9 + 3 = 39. A right moved to another
    // tab changes two of them.
    const std::pair<RightsTab, int> sizes[] = {{RightsTab::General, 9},   {RightsTab::AP, 5},
                                               {RightsTab::AR, 7},        {RightsTab::GL, 6},
                                               {RightsTab::Inventory, 9}, {RightsTab::SalesAnalysis, 3}};
    for (const auto& [tab, size] : sizes)
        EXPECT_EQ(UserRights::fieldsOf(tab).size(), size) << UserRights::tabCaption(tab);
}

TEST(UserRights, AllAndNoneChangeOnlyTheirTab) {
    test::TestCompany company;
    engine::Table users(company.db(), "Users");
    users.open();
    users.insert();
    // Starts from every right off, so that the names collected below are just those that setTab
    // turned on.
    UserRights::clearAll(users);
    UserRights::setTab(users, RightsTab::General, true);
    QStringList set;
    for (const UserRight& right : UserRights::all())
        if (users.fieldByName(right.field).asBoolean())
            set << right.field;
    EXPECT_EQ(set, QStringList({"Security", "YourCompany", "Banks", "BankBook", "BankRec", "Currencies",
                                "PackRepair", "Import", "Purge"}));

    // AR goes on while General is still on. Taking General away must then leave AR's seven rights
    // alone, and the last loop expects false on the other five tabs.
    UserRights::setTab(users, RightsTab::AR, true);
    EXPECT_TRUE(users.fieldByName("Taxes").asBoolean());
    UserRights::setTab(users, RightsTab::General, false);
    for (const UserRight& right : UserRights::all())
        EXPECT_EQ(users.fieldByName(right.field).asBoolean(), right.tab == RightsTab::AR) << right.field;
}

}  // namespace
}  // namespace vorlix::maintenance
