// What a sales report's query and captions become for a choice of the wizard:
// the WHERE line (the report's start, then the period, the dates and the
// report's filters in its order), the date parameters in the order they occur
// in the text, the title's captions and, for the grouped reports, where the
// selection labels stand and whether the year-to-date columns take the place
// of the period ones. Plain values; the report forms apply them.
#pragma once

#include "sales/reports/SalesReportChoice.h"

#include <QString>
#include <utility>
#include <vector>

namespace vorlix::sales {

struct SalesReportQuery {
    QString whereLine;
    // By position: ("DateFrom", from) and ("DateTo", to) as the text names them.
    std::vector<std::pair<QString, QDate>> params;

    QString lblPeriod;       // period text, replaced by the date text
    QString lblSelection;    // grouped reports only
    QString lblSelection2;
    int selectionTop = 19;   // report units: the upper line when lblSelection2 holds text
    int selection2Top = 0;
    QString lblPeriodColumn;  // grouped: "------- Period 03/2024 ------", empty without a period
    int selectedPeriod = 0;
    // Grouped, no period: the year-to-date columns move into the period places
    // under the date text (empty without dates).
    bool yearToDateOnly = false;
    QString yearToDateCaption;

    // REQUIRES: 0 <= report < 14 (0 is the register). `dateFormat` shows the dates
    // in captions ("dd MMM yy").
    static SalesReportQuery build(int report, const SalesReportChoice& choice,
                                  const QString& dateFormat = QStringLiteral("dd MMM yy"));
};

// "Period: 03/2024" (translated prefix, two-digit period).
QString salesPeriodCaption(int period, int year);

}  // namespace vorlix::sales
