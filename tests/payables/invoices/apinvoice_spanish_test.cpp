// The AP invoice window in Spanish, with and without the company's purchase
// order and description boxes. VORLIX_SCREENSHOT=/tmp/x keeps
// x-apinvoice-all.png and x-apinvoice-none.png to look at.
#include "apinvoice_fixture.h"

#include "payables/invoices/APInvoiceForm.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QLabel>

namespace vorlix::payables {
namespace {

// Opens one stored invoice in Spanish twice, first with the optional boxes on and then off,
// because each setting gives the window a different layout. In both layouts it compares the width
// of the visible labels with the width their text asks for and looks for the translated captions.
class APInvoiceSpanish : public test::APInvoiceTest {
  protected:
    ~APInvoiceSpanish() override {
        // Windows left open by a test that ended early are deleted here, before the language goes
        // back to English for the tests that follow.
        for (QWidget* w : ui::windowRegistry().windows())
            delete w;
        ui::setLanguage("en");
    }
    void setOptions(bool on) {
        engine::Table& c = company.context().tblCompany();
        c.edit();
        c.fieldByName("APInvPONumbers").setValue(on);
        c.fieldByName("APInvDescriptions").setValue(on);
        c.post();
    }
};

TEST_P(APInvoiceSpanish, LabelsAreTranslatedAndNoneIsCut) {
    addVendor(1006, "1006", "Suministros Norte");
    addStoredInvoice(7, 1006, "F-2021-07", 1234.56);
    addStoredLine(7, 1, 1, 1234.56);
    ui::setLanguage("es");
    for (const bool on : {true, false}) {
        // The options must be stored before the window is built, so each pass creates its own
        // window.
        setOptions(on);
        auto* w = new TfrmAPInvoice;
        ASSERT_TRUE(w->startEdit(7));
        w->show();
        // Pending layout work has to run first, or the widths measured below would not be the
        // final ones.
        QApplication::processEvents();
        EXPECT_EQ(w->windowTitle(), "Factura F-2021-07");
        QStringList labels;
        for (QLabel* label : w->findChildren<QLabel*>()) {
            labels << label->text();
            // Hidden and empty labels are skipped, since their width says nothing about cut text.
            if (label->isVisible() && !label->text().isEmpty()) {
                EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
            }
        }
        for (const char* text :
             {"Proveedor:", "N.º de factura:", "Fecha factura:", "Vencimiento:", "Importe:"})
            EXPECT_TRUE(labels.contains(text)) << text;
        if (const QString path = qEnvironmentVariable("VORLIX_SCREENSHOT"); !path.isEmpty())
            w->grab().save(path + (on ? "-apinvoice-all.png" : "-apinvoice-none.png"));
        delete w;
    }
}

VORLIX_BOTH_BACKENDS(APInvoiceSpanish);

}  // namespace
}  // namespace vorlix::payables
