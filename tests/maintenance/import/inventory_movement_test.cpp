// Inventory movements that older versions kept with a text type: each text
// becomes its code, compared with the catalogue's words of the running language.
#include "ImportTesting.h"

#include "ui/language/Translate.h"

namespace vorlix::maintenance {
namespace {

using namespace shell::tables;

// Runs old movement rows through the import and compares the resulting type codes. Each Movement
// is written as a row of an old IHist table whose TransType is a text column, IHist.DAT is
// imported, and the TransType values read back are compared, in list order, with the expected
// codes. One list runs under English and one under Spanish, because the texts are matched against
// the words of the language set at that moment.
struct Movement {
    const char* text;
    const char* description;
    const char* code;  // "~": left empty
};

class InventoryMovements : public ImportTesting {
  protected:
    // The language outlives a single test, so without this reset the Spanish test would change the
    // words for the tests after it.
    void TearDown() override { ui::setLanguage("en"); }

    QStringList importMovements(const std::vector<Movement>& movements) {
        std::vector<QVariantMap> oldRows;
        int id = 0;
        for (const Movement& m : movements)
            oldRows.push_back({{"IHistID", ++id},
                               {"ItemID", 1},
                               {"TransType", m.text},
                               {"TransDescription", m.description},
                               {"Quantity", 1.0}});
        old.table("IHist.DAT", test::columnsOf(IHistTable(), {"TransType"}, "TransType String(10)"), oldRows);
        importFiles({"IHist.DAT"});
        return rows("IHist", {"TransType"});
    }
    static QStringList codes(const std::vector<Movement>& movements) {
        QStringList out;
        for (const Movement& m : movements)
            out << m.code;
        return out;
    }
};

TEST_P(InventoryMovements, OldTextsBecomeCodes) {
    // A receipt is split by its description: "PO: 12" and "From PO:" both hold "PO:" and give 3,
    // while "Returned" gives 4. "adjust" stays empty because case counts.
    const std::vector<Movement> movements{
        {"Adjust", "", "1"},          {"Sale", "Invoice 7", "2"},   {"Receipt", "PO: 12", "3"},
        {"Receipt", "From PO:", "3"}, {"Receipt", "Returned", "4"}, {"Usage", "", "5"},
        {"Transfer", "", "~"},        {"adjust", "", "~"},          {"Venta", "", "~"}};
    EXPECT_EQ(importMovements(movements), codes(movements));
}

TEST_P(InventoryMovements, UnderSpanishTheSpanishWordsAreCompared) {
    ui::setLanguage("es");
    // If no Spanish words were loaded, "Sale" would still match and the cases below would prove
    // nothing, so the test stops here.
    ASSERT_NE(_("Sale"), "Sale");
    const std::vector<Movement> movements{{"Sale", "", "~"},      {"Ajuste", "", "1"},
                                          {"Venta", "", "2"},     {"Recepción", "PO: 3", "3"},
                                          {"Recepción", "", "4"}, {"Consumo", "", "5"}};
    EXPECT_EQ(importMovements(movements), codes(movements));
}

INSTANTIATE_TEST_SUITE_P(SQLite, InventoryMovements, ::testing::Values(engine::Backend::SQLite),
                         test::backendName);

}  // namespace
}  // namespace vorlix::maintenance
