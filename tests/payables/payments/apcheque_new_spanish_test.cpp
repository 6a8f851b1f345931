// The new-payments dialog in Spanish.
// VORLIX_SCREENSHOT=/tmp/x keeps x-apchequenew.png to look at.
#include "appayment_fixture.h"

#include "payables/payments/APChequeNewForm.h"
#include "ui/language/Translate.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace vorlix::payables {
namespace {

class APChequeNewSpanish : public test::APPaymentTest {
  protected:
    // The language outlives the test, so it is set back here, where a failed expectation cannot
    // skip it.
    ~APChequeNewSpanish() override { ui::setLanguage("en"); }
};

TEST_P(APChequeNewSpanish, CaptionsAreTranslatedAndNoneIsCut) {
    // The language is set before the dialog is built, so its captions are Spanish from the start.
    ui::setLanguage("es");
    TfrmAPChequeNew w;
    w.show();
    // Layout has to run before the widths below mean anything, so the pending events are handled
    // first.
    QApplication::processEvents();
    EXPECT_EQ(w.windowTitle(), "Selección de pago(s) nuevo(s)");
    EXPECT_EQ(w.optAutoCreate->text(), "Crear lote automáticamente");
    EXPECT_EQ(w.optSingleCheque->text(), "Pago individual");
    EXPECT_EQ(w.grpSelection->title(), "Selección para la creación automática");
    QStringList labels;
    for (QLabel* label : w.findChildren<QLabel*>()) {
        labels << label->text();
        // A label narrower than its size hint would show a cut text. Its text is added to the
        // message to tell which one failed.
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
    }
    for (const char* text : {"Moneda:", "Proveedor:", "Vencimiento:", "Fecha del cheque:", "Período:"})
        EXPECT_TRUE(labels.contains(text)) << text;
    const QString path = qEnvironmentVariable("VORLIX_SCREENSHOT");
    if (!path.isEmpty())
        w.grab().save(path + "-apchequenew.png");
}

VORLIX_BOTH_BACKENDS(APChequeNewSpanish);

}  // namespace
}  // namespace vorlix::payables
