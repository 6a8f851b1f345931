// The customer window and picker in Spanish: translated captions, tabs and
// labels. VORLIX_SCREENSHOT=/tmp/x keeps x-customer-<page>.png and
// x-customersearch.png to look at.
#include "customer_fixture.h"
#include "receivables/customers/CustomerForm.h"
#include "receivables/customers/CustomerSearchForm.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

namespace vorlix::receivables {
namespace {

// Opens a new customer window and the customer picker with the language set to Spanish and
// compares titles, tab captions, labels, group titles and a tooltip with the expected words. The
// language is set before either window is asked for, and the destructor deletes the registered
// windows and returns to English. Each page is brought to the front in turn so that it can be
// saved as a picture when an output path is given.
class CustomerWindowsSpanish : public test::CustomerTest {
  protected:
    // Cleanup sits here and not at the end of the test because a failed ASSERT leaves the test
    // body early; the destructor still runs, so Spanish does not carry over into the next test of
    // the same process.
    ~CustomerWindowsSpanish() override {
        for (QWidget* w : ui::windowRegistry().windows())
            delete w;
        ui::setLanguage("en");
    }
    // Label texts and group titles go into one list, so a match proves that the words appear
    // somewhere in the window, not which widget shows them.
    static QStringList texts(QWidget& window) {
        QStringList found;
        for (auto* label : window.findChildren<QLabel*>())
            found << label->text();
        for (auto* box : window.findChildren<QGroupBox*>())
            found << box->title();
        return found;
    }
    static void keep(QWidget& window, const QString& name) {
        if (const QString path = qEnvironmentVariable("VORLIX_SCREENSHOT"); !path.isEmpty())
            window.grab().save(path + "-" + name + ".png");
    }
};

TEST_P(CustomerWindowsSpanish, CaptionsTabsAndLabelsAreTranslated) {
    ui::setLanguage("es");
    auto* customer = new TfrmCustomer;
    ASSERT_TRUE(customer->startNew());
    customer->show();
    QApplication::processEvents();
    EXPECT_EQ(customer->windowTitle(), "Nuevo cliente");
    const QStringList tabs{"Dirección", "Envío", "Condiciones, etc.", "Impuestos, etc.", "Contactos", "Notas"};
    // The position in the list is the page index, so this also fixes the tab order: "Impuestos,
    // etc." has to be page 3.
    for (int i = 0; i < tabs.size(); ++i) {
        EXPECT_EQ(customer->PageControl1->tabText(i), tabs[i]);
        customer->PageControl1->setCurrentIndex(i);
        // Lets the pending layout and paint events of the page just chosen run before it is
        // grabbed.
        QApplication::processEvents();
        keep(*customer, "customer-" + QString::number(i));
    }
    // "Otros" is a group of settings, "Otro" the country; "Suspendido" agrees with a customer.
    for (const char* text :
         {"N.º de cliente:", "Vendedor:", "Tipo de cliente:", "Imprimir extracto:", "Mensaje:", "Otros", "Condiciones"})
        EXPECT_TRUE(texts(*customer).contains(text)) << text;
    EXPECT_EQ(customer->findChild<QCheckBox*>("chkSuspended")->text(), "Suspendido");

    TfrmCustomerSearch& picker = TfrmCustomerSearch::instance();
    picker.setWindowTitle(_("Customer"));
    picker.show();
    QApplication::processEvents();
    EXPECT_EQ(picker.windowTitle(), "Cliente");
    EXPECT_EQ(picker.btnList->toolTip(), "Añadir o editar clientes");
    keep(picker, "customersearch");
}

VORLIX_BOTH_BACKENDS(CustomerWindowsSpanish);

}  // namespace
}  // namespace vorlix::receivables
