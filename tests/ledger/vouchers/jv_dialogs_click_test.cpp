// The JV list's filter and copy-recurring dialogs with a value typed and a
// button clicked with the mouse: a refused value keeps the focus and the click
// does nothing, a good one is stored before the button acts, and the buttons
// that drop what was typed (Cancel, and Reset of the filter) check nothing.
#include "../jv_list_fixture.h"

#include "ledger/vouchers/list/JVsFilterForm.h"
#include "ledger/vouchers/list/JVsForm.h"
#include "ledger/vouchers/recurring/CopyRecurringJVsForm.h"
#include "shell/Globals.h"
#include "support/company/MouseClicks.h"

#include <QLineEdit>
#include <QPushButton>

namespace vorlix::ledger {
namespace {

using test::JVListFixture;
using test::typeThenClick;

QPushButton& button(QWidget& dialog, const char* name) {
    auto* found = dialog.findChild<QPushButton*>(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
}

class JVDialogClicks : public ::testing::Test, public JVListFixture {
  protected:
    void SetUp() override {
        addVoucher({1, 2024, 11, 1001, "GL", "JV", {2024, 11, 2}, "Accrual", 20});
        addVoucher({2, 2024, 10, 1001, "GL", "JV", {2024, 10, 1}, "Rent", 60});
        setFiscalYear(2024);
        list = std::make_unique<TfrmJVs>();
    }

    std::unique_ptr<TfrmJVs> list;
};

TEST_F(JVDialogClicks, FilterDateIsReadAsOKIsPressedAndDroppedByResetAndCancel) {
    auto* filter = new TfrmJVsFilter(*list);
    filter->show();
    typeThenClick(*filter->editDateFrom, "99/99/99", button(*filter, "btnOK"));
    ASSERT_EQ(company.dialogs().log().size(), 1);
    EXPECT_TRUE(company.dialogs().lastLine().startsWith("error: "));
    EXPECT_TRUE(filter->isVisible());
    EXPECT_TRUE(filter->editDateFrom->hasFocus());
    EXPECT_FALSE(list->tblJV.filtered());

    for (const char* dropping : {"btnReset", "btnCancel"}) {
        filter->show();
        typeThenClick(*filter->editDateTo, "99/99/99", button(*filter, dropping));
        EXPECT_EQ(company.dialogs().log().size(), 1) << dropping;
        EXPECT_FALSE(filter->DateTo.isValid()) << dropping;
    }

    filter->show();
    const QString november = QDate(2024, 11, 1).toString(shell::ShortDateFormat);
    typeThenClick(*filter->editDateFrom, november, button(*filter, "btnOK"));
    EXPECT_EQ(company.dialogs().log().size(), 1);
    EXPECT_EQ(filter->DateFrom, QDate(2024, 11, 1));
    EXPECT_FALSE(filter->isVisible());
    EXPECT_EQ(list->tblJV.filter(), "(TransDate >= '2024-11-01')");
    EXPECT_EQ(list->tblJV.recordCount(), 1);
}

TEST_F(JVDialogClicks, CopyRecurringPeriodIsReadAsOKIsPressedAndDroppedByCancel) {
    TfrmCopyRecurringJVs copy;
    copy.show();
    company.dialogs().answer(ui::Answer::No);  // to the question that the good period reaches
    typeThenClick(*copy.editGLPeriod, "13", button(copy, "btnOK"));
    EXPECT_EQ(company.dialogs().log(), QStringList{"error: Period must be between 1 and 12"});
    EXPECT_TRUE(copy.isVisible());
    EXPECT_TRUE(copy.editGLPeriod->hasFocus());
    EXPECT_EQ(copy.GLPeriod, 1);

    typeThenClick(*copy.editGLPeriodTo, "13", button(copy, "btnCancel"));
    EXPECT_EQ(company.dialogs().log().size(), 1);
    EXPECT_FALSE(copy.isVisible());

    copy.show();
    typeThenClick(*copy.editGLPeriodTo, "3", button(copy, "btnOK"));
    EXPECT_EQ(copy.GLPeriodTo, 3);
    ASSERT_EQ(company.dialogs().log().size(), 2);
    EXPECT_TRUE(company.dialogs().lastLine().startsWith("yesNo: Copiar asientos periódico desde 1/2024 to 3/"));
    EXPECT_TRUE(copy.isVisible());
}

}  // namespace
}  // namespace vorlix::ledger
