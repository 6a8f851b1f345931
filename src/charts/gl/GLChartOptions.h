// The option values of the GL charts wizard and their checks, without the
// window: the entry checks of the period and year edits and the checks of
// Preview, each answering the request for a builder or a refusal that names
// the control to focus.
#pragma once

#include <QString>
#include <array>
#include <optional>
#include <variant>

namespace vorlix::charts {

enum class GLChart {
    IncomeByPeriod,
    IncomeByYear,
    RevExpByPeriod,
    RevExpByYear,
    AccountByPeriod,
    AccountByYear,
    TopExpenses
};

enum class GLOptionControl { Period, Year, PeriodTo, YearTo, Account };

struct GLOptionRefusal {
    GLOptionControl focus;
    QString message;
};

struct GLSubAccount {
    int id = 0;  // 0: none chosen
    QString name;
};

// What a builder reads: the stored values, the periods the checks settled and
// the other choices of the options page.
struct GLChartRequest {
    GLChart chart = GLChart::IncomeByPeriod;
    int period = 0, year = 0, periodTo = 0, yearTo = 0;  // 0: not entered
    int periodFrom = 1;                                  // period, or 1
    int periodToUsed = 12;                               // periodTo, or 12
    std::array<GLSubAccount, 3> subAccounts{};
    bool budget = false;
    int accountId = 0;
    int accountType = 0;
    QString accountNumber, accountName;
    QString showFrom = "1", showTo = "10";
};

class GLChartOptions {
  public:
    int GLPeriod = 0, GLYear = 0, GLPeriodTo = 0, GLYearTo = 0;

    // The entry checks: store the typed value or refuse, keeping the stored
    // one. A text that is not a whole number is first replaced by "0".
    std::optional<GLOptionRefusal> ValidatePeriodEdit(QString& text);
    std::optional<GLOptionRefusal> ValidatePeriodToEdit(QString& text);
    std::optional<GLOptionRefusal> ValidateYearEdit(QString& text, int& year, GLOptionControl control);

    // Preview's checks after the focused edit's own check; `choices` carries the
    // chart and the page's other values. Period To without a Year To takes the
    // Year From (stored here; the window copies the edit's text).
    std::variant<GLChartRequest, GLOptionRefusal> check(GLChartRequest choices, bool printerInstalled);

    void reset() { GLPeriod = GLYear = GLPeriodTo = GLYearTo = 0; }
};

// The text a year edit shows while entered: the last two digits, or empty for 0.
QString twoDigitYearText(int year);

}  // namespace vorlix::charts
