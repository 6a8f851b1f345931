// The designer's windows in Spanish: captions, buttons and labels translated
// and not cut. VORLIX_SCREENSHOT=/tmp/x keeps x-designer.png, x-auto.png and
// x-validation.png to look at.
#include "ledger_reports/designer/FStmtValidationForm.h"
#include "ledger_reports/designer/FinancialStmtAutoForm.h"
#include "ledger_reports/designer/FinancialStmtForm.h"
#include "statement_fixture.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPointer>

namespace vorlix::ledger_reports::test {
namespace {

// Builds a small income statement in the test database with the language set to Spanish, opens the
// designer, AutoCreate and validation windows on it, and measures their texts. A window must be at
// least as wide as its title, and a visible button or label at least as wide as its minimum size
// hint. TearDown puts English back even when an assertion ends the test early, so later tests in
// the same process don't run in Spanish.
class DesignerWindowsSpanish : public StatementTest {
  protected:
    void TearDown() override { ui::setLanguage("en"); }
};

TEST_F(DesignerWindowsSpanish, TextsAreTranslatedAndNotCut) {
    ui::setLanguage("es");
    account(1, "4000", "Ventas", 3);
    account(2, "1000", "Caja", 1);
    append("FStmt", {0, "Estado de resultados", _("Net Change: Simple")});
    line(1, 1, "Ventas", _("Detail Revenue"));
    line(2, 2, "Total ingresos", _("Total Revenue"));
    range(1, "4000", "4999");
    link(1, 2);

    QPointer<TfrmFinancialStmt> designer = TfrmFinancialStmt::openExisting(0);
    ASSERT_NE(designer, nullptr);
    designer->show();
    auto* autoCreate = new TfrmFinancialStmtAuto(designer, _("Net Change: Simple"));  // the designer owns it
    autoCreate->show();
    TfrmFStmtValidation validation(db());
    validation.ValidateStatement();
    validation.show();
    // Lets pending show and layout events run first, since widths read before them may not be the
    // final ones.
    QApplication::processEvents();
    EXPECT_EQ(designer->windowTitle(), "Estado de resultados");
    // Shows that the translation is in force; without it the width checks could pass on English
    // texts.
    EXPECT_EQ(designer->findChild<QAbstractButton*>("btnNew")->text(), "Nueva línea");

    const std::pair<QWidget*, const char*> windows[] = {
        {designer, "designer"}, {autoCreate, "auto"}, {&validation, "validation"}};
    for (const auto& [window, name] : windows) {
        EXPECT_GE(window->width(), window->fontMetrics().horizontalAdvance(window->windowTitle())) << name;
        for (auto* button : window->findChildren<QAbstractButton*>()) {
            if (button->isVisible()) {
                EXPECT_GE(button->width(), button->minimumSizeHint().width())
                    << name << " " << button->text().toStdString();
            }
        }
        for (auto* label : window->findChildren<QLabel*>()) {
            if (label->isVisible()) {
                EXPECT_GE(label->width(), label->minimumSizeHint().width())
                    << name << " " << label->text().toStdString();
            }
        }
        if (const QString path = qEnvironmentVariable("VORLIX_SCREENSHOT"); !path.isEmpty())
            window->grab().save(path + "-" + name + ".png");
    }
    // Takes autoCreate with it, so that one must not be deleted separately; validation lives on
    // the stack and goes when the test returns.
    delete designer.data();
}

}  // namespace
}  // namespace vorlix::ledger_reports::test
