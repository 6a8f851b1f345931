// The thirteen grouped sales reports as one table: each form's query lines and
// the number of its WHERE line, its grouping levels (outermost first) with
// what their header and footer bands show, its column layout, its column
// titles and where its period caption stands. TrptSalesGrouped builds any of
// them. Positions are report pixels, 96 to the inch.
#pragma once

#include <QStringList>
#include <vector>

namespace vorlix::sales {

// A field of the group's row, or of the row's calculated fields.
struct SalesCell {
    const char* field;
    int left;
    int width;  // 0: as wide as its text
    bool bold = false;
};

struct SalesLevel {
    const char* key;  // the group field
    std::vector<SalesCell> header;  // empty: no header band
    int headerHeight = 0;
    std::vector<SalesCell> footer;
    int footerHeight = 16;
    bool rules = false;    // the underlines stand at the footer's Top 0
    int totalsTop = 0;
    const char* caption = nullptr;  // "Type Totals:" (untranslated), right-aligned
    int captionLeft = 0, captionTop = 0, captionWidth = 82;
};

// The four figure columns' Left positions, the period headers' and the rules'.
enum class SalesLayout { A, B, C };

struct SalesGroupedForm {
    int number;            // the wizard's list index
    const char* formName;  // "TrptSalesByType"
    QStringList sql;
    int whereLine;
    std::vector<SalesLevel> levels;
    SalesLayout layout;
    std::vector<SalesCell> columnTitles;  // untranslated captions in `field`
    int periodLeft;                        // lblPeriod
    bool threeLevel() const { return levels.size() == 3; }
};

// REQUIRES: 1 <= number <= 13.
const SalesGroupedForm& salesGroupedForm(int number);

struct SalesColumns {
    int figures[4];  // period quantity, period amount, year quantity, year amount
    int periodHeader, yearHeader;
    int rules[4];
    int totalsCaption;
};
const SalesColumns& salesColumns(SalesLayout layout);

}  // namespace vorlix::sales
