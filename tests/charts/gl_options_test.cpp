// The GL charts wizard's entry checks and Preview checks, without the window.
#include "charts/gl/GLChartFrame.h"
#include "charts/gl/GLChartOptions.h"

#include <gtest/gtest.h>

namespace vorlix::charts {
namespace {

using Control = GLOptionControl;

TEST(GLChartOptions, YearEditsTakeTwoDigitsAndKeepTheStoredYearOnARefusal) {
    struct Case {
        QString typed;
        int stored;
        QString textAfter;
        bool refused;
    };
    const Case cases[] = {{"23", 2023, "23", false}, {"49", 2049, "49", false}, {"50", 1950, "50", false},
                          {"", 0, "", false},        {"x", 2000, "0", false},   {"100", 2019, "100", true}};
    for (const auto& c : cases) {
        GLChartOptions options;
        options.GLYear = 2019;
        QString text = c.typed;
        const auto refusal = options.ValidateYearEdit(text, options.GLYear, Control::Year);
        EXPECT_EQ(refusal.has_value(), c.refused) << c.typed.toStdString();
        EXPECT_EQ(options.GLYear, c.stored) << c.typed.toStdString();
        EXPECT_EQ(text, c.textAfter);
        if (refusal) {
            EXPECT_EQ(refusal->focus, Control::Year);
            EXPECT_EQ(refusal->message.count('\n'), 2);
            EXPECT_TRUE(refusal->message.startsWith("Period invalid..."));
        }
    }
    EXPECT_EQ(twoDigitYearText(2023), "23");
    EXPECT_EQ(twoDigitYearText(2000), "00");
    EXPECT_EQ(twoDigitYearText(0), "");
}

TEST(GLChartOptions, PeriodEditsAcceptOneToTwelve) {
    GLChartOptions options;
    options.GLPeriod = 4;
    for (QString typed : {"0", "13", "x"}) {
        const auto refusal = options.ValidatePeriodEdit(typed);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->message, QString::fromUtf8("Period must be between 1 and 12 si se ingresó"));
        EXPECT_EQ(options.GLPeriod, 4);
    }
    QString to = "13";
    EXPECT_EQ(options.ValidatePeriodToEdit(to)->message, "Period To must be between 1 and 12 if entered");
    QString twelve = "12", empty;
    EXPECT_FALSE(options.ValidatePeriodEdit(twelve));
    EXPECT_EQ(options.GLPeriod, 12);
    EXPECT_FALSE(options.ValidatePeriodEdit(empty));
    EXPECT_EQ(options.GLPeriod, 0);
}

struct CheckCase {
    const char* name;
    int period, year, periodTo, yearTo;
    GLChart chart;
    std::optional<Control> refusedAt;  // nullopt: a request
};

TEST(GLChartOptions, PreviewChecksRefuseWithTheirFocus) {
    const CheckCase cases[] = {
        {"period without year", 5, 0, 0, 0, GLChart::IncomeByPeriod, Control::Year},
        {"period to without any year", 0, 0, 3, 0, GLChart::IncomeByPeriod, Control::YearTo},
        {"same period", 7, 2023, 7, 2023, GLChart::IncomeByPeriod, std::nullopt},
        {"to before from", 7, 2023, 2, 2023, GLChart::IncomeByPeriod, Control::PeriodTo},
        {"years reversed", 0, 2022, 0, 2021, GLChart::IncomeByYear, Control::PeriodTo},
        {"account chart without account", 0, 0, 0, 0, GLChart::AccountByPeriod, Control::Account},
        {"top expenses needs no account", 0, 0, 0, 0, GLChart::TopExpenses, std::nullopt},
        {"revenue needs no account", 0, 0, 0, 0, GLChart::RevExpByYear, std::nullopt},
    };
    for (const auto& c : cases) {
        GLChartOptions options;
        options.GLPeriod = c.period;
        options.GLYear = c.year;
        options.GLPeriodTo = c.periodTo;
        options.GLYearTo = c.yearTo;
        GLChartRequest choices;
        choices.chart = c.chart;
        const auto answer = options.check(choices, true);
        if (c.refusedAt) {
            ASSERT_TRUE(std::holds_alternative<GLOptionRefusal>(answer)) << c.name;
            EXPECT_EQ(std::get<GLOptionRefusal>(answer).focus, *c.refusedAt) << c.name;
        } else {
            EXPECT_TRUE(std::holds_alternative<GLChartRequest>(answer)) << c.name;
        }
    }
}

TEST(GLChartOptions, DefaultsAndTheMissingPrinterComeFirst) {
    GLChartOptions options;
    options.GLPeriod = 5;  // would be refused for its missing year
    const auto noPrinter = std::get<GLOptionRefusal>(options.check({}, false));
    EXPECT_EQ(noPrinter.message,
              "You do not have a default printer defined.\n\nTo preview or print reports a "
              "printer must be defined, though not necessarily attached.");
    EXPECT_EQ(std::get<GLOptionRefusal>(options.check({}, true)).message,
              QString::fromUtf8("El año debe ingresarse si el período ingresó"));

    GLChartOptions onlyYearTo;
    onlyYearTo.GLYearTo = 2023;
    const auto request = std::get<GLChartRequest>(onlyYearTo.check({}, true));
    EXPECT_EQ(request.periodFrom, 1);
    EXPECT_EQ(request.periodToUsed, 12);

    GLChartOptions periodTo;  // Period To with only Year From: Year To takes it
    periodTo.GLYear = 2022;
    periodTo.GLPeriodTo = 3;
    EXPECT_EQ(std::get<GLChartRequest>(periodTo.check({}, true)).yearTo, 2022);
    EXPECT_EQ(periodTo.GLYearTo, 2022);
}

GLChartRequest range(int period, int year, int periodTo, int yearTo) {
    GLChartOptions options;
    options.GLPeriod = period;
    options.GLYear = year;
    options.GLPeriodTo = periodTo;
    options.GLYearTo = yearTo;
    return std::get<GLChartRequest>(options.check({}, true));
}

TEST(GLChartFrame, FootNamesSubAccountsThenTheRange) {
    const std::pair<GLChartRequest, QString> cases[] = {
        {range(0, 2022, 0, 0), "From: 2022"},       {range(5, 2022, 0, 0), "From: 5/2022"},
        {range(0, 0, 0, 2021), "To: 2021"},         {range(0, 2023, 0, 2023), "2023"},
        {range(8, 2023, 8, 2023), "8/2023"},        {range(5, 2022, 3, 2023), "5/2022 - 3/2023"},
        {range(5, 2022, 0, 2023), "5/2022 - 2023"}, {range(0, 2022, 3, 2023), "2022 - 3/2023"},
        {range(0, 2021, 0, 2023), "2021 - 2023"},
    };
    for (const auto& [request, line] : cases)
        EXPECT_EQ(glFootLines(request), QStringList{line});
    EXPECT_TRUE(glFootLines(range(0, 0, 0, 0)).isEmpty());

    GLChartRequest subs = range(0, 2021, 0, 2023);
    subs.subAccounts[0] = {1, "Norte"};
    subs.subAccounts[2] = {3, "Ventas"};
    EXPECT_EQ(glFootLines(subs), QStringList({"Norte", "Ventas", "2021 - 2023"}));
    EXPECT_EQ(glFilter(subs, true),
              " AND (SubAccount1ID = 1) AND (SubAccount3ID = 3) AND (A.GLYear BETWEEN 2021 AND 2023)");
    EXPECT_EQ(glFilter(range(0, 2022, 0, 0), false), " AND (GLYear >= 2022)");
}

QStringList labels(const std::vector<GLPosition>& positions, bool zerosOnly = false) {
    QStringList out;
    for (const auto& p : positions)
        if (!zerosOnly || p.row < 0)
            out << p.label();
    return out;
}

TEST(GLChartFrame, WalksFillMissingPeriodsAndYears) {
    const auto periods = glPeriodWalk(range(5, 2016, 3, 2018), {2016, 2018});
    ASSERT_EQ(periods.size(), 23u);
    EXPECT_EQ(periods.front().label(), "5/2016");
    EXPECT_EQ(periods.back().label(), "3/2018");
    EXPECT_EQ(labels(periods, true).size(), 12);  // 2017, from period 1
    EXPECT_EQ(labels(periods, true).front(), "1/2017");

    EXPECT_EQ(glPeriodWalk(range(0, 2016, 0, 2017), {}).size(), 24u);
    EXPECT_TRUE(glPeriodWalk(range(5, 2019, 0, 0), {}).empty());
    EXPECT_EQ(labels(glPeriodWalk(range(0, 0, 0, 0), {2019, 2021})).size(), 36);
    EXPECT_EQ(labels(glPeriodWalk(range(0, 0, 0, 2021), {2019})).last(), "12/2021");

    EXPECT_EQ(labels(glYearWalk(range(0, 0, 0, 0), {2017, 2019})), QStringList({"2017", "2018", "2019"}));
    EXPECT_EQ(labels(glYearWalk(range(0, 2016, 0, 2019), {2017})),
              QStringList({"2016", "2017", "2018", "2019"}));
    EXPECT_EQ(labels(glYearWalk(range(0, 2016, 0, 2019), {2017}), true),
              QStringList({"2016", "2018", "2019"}));
}

}  // namespace
}  // namespace vorlix::charts
