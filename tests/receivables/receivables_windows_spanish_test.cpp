// The receivables windows in Spanish: translated labels and captions.
// VORLIX_SCREENSHOT=/tmp/x keeps x-<window>.png of each window to look at.
#include "receivables/ReceivablesMasters.h"
#include "receivables/contacts/CContactForm.h"
#include "receivables/customers/CustomerImportForm.h"
#include "receivables/customers/CustomersListFilterForm.h"
#include "receivables/customers/CustomersListForm.h"
#include "ui/controls/DBGrid.h"
#include "receivables_fixture.h"
#include "shell/masters/MasterEntryForm.h"
#include "shell/masters/MasterListForm.h"
#include "ui/language/Translate.h"

#include <QApplication>
#include <QHeaderView>
#include <QMenuBar>
#include <QLabel>
#include <QTabWidget>

namespace vorlix::receivables {
namespace {

// Opens the receivables windows with Spanish set and compares titles, labels, a tab, column
// headings and a menu text with the expected words. The language is set before any window is
// built, as the captions are taken from it. The master windows share one loop over their
// descriptions, while the contact, customer list, filter and import windows are opened one by one.
// Nothing is saved: the entry windows are cancelled after their texts are read.
class ReceivablesWindowsSpanish : public test::ReceivablesTest {
  protected:
    // The search goes through all levels of children, so labels on a tab page that isn't in front
    // are found too.
    static QStringList labels(QWidget& window) {
        QStringList texts;
        for (auto* label : window.findChildren<QLabel*>())
            texts << label->text();
        return texts;
    }
    // Does nothing unless the variable is set. The window must already be shown and its events
    // processed, or the picture may lack its final layout.
    static void keep(QWidget& window, const QString& name) {
        if (const QString path = qEnvironmentVariable("VORLIX_SCREENSHOT"); !path.isEmpty())
            window.grab().save(path + "-" + name + ".png");
    }
};

TEST_P(ReceivablesWindowsSpanish, LabelsAndCaptionsAreTranslated) {
    addTax(1, "IVA General", "G");
    ui::setLanguage("es");
    // The master is kept as a pointer, so each description has to outlive the loop. The labels are
    // a selection that must be present, not the full set.
    struct Case {
        const shell::MasterDescription* master;
        const char *list, *entry;
        QStringList labels;
    };
    const Case cases[] = {
        {&taxMaster(), "Impuestos", "Nuevo impuesto", {"Nombre:", "Tasa:", "Código:", "Descripción:"}},
        {&salesmanMaster(), "Vendedores", "Nuevo vendedor", {"Nombre:", "Apellido:", "Cargo:", "Correo electrónico:"}},
        {&customerTypeMaster(), "Tipos de cliente", "Nuevo tipo de cliente", {"Nombre:"}},
    };
    for (const Case& c : cases) {
        shell::TfrmMasterList list(*c.master);
        list.show();
        // On the heap, unlike the list, because entry windows delete themselves after they close.
        // btnCancelClick() at the end of the round closes this one.
        auto* entry = new shell::TfrmMasterEntry(*c.master);
        entry->startNew();
        entry->show();
        QApplication::processEvents();
        EXPECT_EQ(list.windowTitle(), c.list);
        EXPECT_EQ(entry->windowTitle(), c.entry);
        for (const QString& text : c.labels)
            EXPECT_TRUE(labels(*entry).contains(text)) << text.toStdString();
        keep(list, c.master->listWindow);
        keep(*entry, c.master->entryWindow);
        entry->btnCancelClick();
    }
    auto* contact = new TfrmCContact;
    // The party is given before startNew(), since the window's title names it.
    contact->PartyName = "Acme Ltd.";
    contact->PartyID = 1;
    contact->startNew();
    contact->show();
    QApplication::processEvents();
    EXPECT_EQ(contact->windowTitle(), "Nuevo contacto en Acme Ltd.");
    EXPECT_EQ(contact->PageControl1->tabText(1), "Notas");
    for (const char* text : {"Nombre:", "Apellido:", "Trabajo 1:", "Ext.:", "Correo electrónico:"})
        EXPECT_TRUE(labels(*contact).contains(text)) << text;
    keep(*contact, "frmCContact");
    contact->btnCancelClick();
}

TEST_P(ReceivablesWindowsSpanish, CustomersListFilterAndImportAreTranslated) {
    ui::setLanguage("es");
    TfrmCustomers list;
    list.show();
    QApplication::processEvents();
    EXPECT_EQ(list.windowTitle(), "Clientes");
    // The headings are asked from the grid's model by column number, so moving a column in the
    // list changes what these two checks read.
    EXPECT_EQ(list.DBGrid1->model()->headerData(0, Qt::Horizontal).toString(), "N.º de cliente");
    // An account's balance, not the word of a balance sheet's title.
    EXPECT_EQ(list.DBGrid1->model()->headerData(5, Qt::Horizontal).toString(), "Saldo");
    EXPECT_EQ(list.mnuEmailAll->text(), "Enviar correo a &todos...");
    keep(list, "frmCustomers");
    // The filter runs as a modal dialog, so its checks are handed over first and run inside
    // mnuFilterClick(). FormShow() and show() are called by hand there, before the picture is
    // taken.
    company.dialogs().modalActing([](QDialog& d) {
        static_cast<TfrmCustomersFilter&>(d).FormShow();
        EXPECT_EQ(d.windowTitle(), "Filtro de clientes");
        EXPECT_TRUE(labels(d).contains("Tipo de cliente:"));
        d.show();
        QApplication::processEvents();
        keep(d, "frmCustomersFilter");
    });
    list.mnuFilterClick();
    TfrmImportCustomers import;
    import.show();
    QApplication::processEvents();
    EXPECT_EQ(import.windowTitle(), "Importar clientes");
    keep(import, "frmImportCustomers");
}

VORLIX_BOTH_BACKENDS(ReceivablesWindowsSpanish);

}  // namespace
}  // namespace vorlix::receivables
