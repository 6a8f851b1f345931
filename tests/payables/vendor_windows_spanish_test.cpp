// The payables windows in Spanish: translated captions and labels.
// VORLIX_SCREENSHOT=/tmp/x keeps x-vendor-<page>.png, x-vcontact.png,
// x-vendorsearch.png, x-vendortypes.png and x-vendortype.png to look at.
#include "payables/VContactForm.h"
#include "payables/VendorForm.h"
#include "payables/VendorSearchForm.h"
#include "payables/VendorTypeMaster.h"
#include "payables/vendorlist/ImportVendorsForm.h"
#include "payables/vendorlist/VendorsFilterForm.h"
#include "payables/vendorlist/VendorsForm.h"
#include "payables_fixture.h"
#include "shell/masters/MasterEntryForm.h"
#include "shell/masters/MasterListForm.h"
#include "ui/DBGrid.h"
#include "ui/Translate.h"
#include "ui/WindowRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

namespace vorlix::payables {
namespace {

// Opens the payables windows with the language set to Spanish and compares captions and labels.
// The same run can write pictures of them, so each window is shown and its events processed before
// it is grabbed.
class PayablesWindowsSpanish : public test::PayablesTest {
  protected:
    ~PayablesWindowsSpanish() override {
        for (QWidget* w : ui::windowRegistry().windows())
            delete w;
        // The language outlives the test, so it is put back; otherwise later tests comparing
        // English texts would fail.
        ui::setLanguage("en");
    }
    // Searches children at any depth, so labels inside tab pages are found too.
    static QStringList labelsOf(QWidget* window) {
        QStringList labels;
        for (auto* label : window->findChildren<QLabel*>())
            labels << label->text();
        return labels;
    }
    // Does nothing unless the variable is set, so ordinary runs write no files.
    static void keep(QWidget* window, const QString& name) {
        if (const QString path = qEnvironmentVariable("VORLIX_SCREENSHOT"); !path.isEmpty())
            window->grab().save(path + "-" + name + ".png");
    }
};

TEST_P(PayablesWindowsSpanish, CaptionsAndLabelsAreTranslated) {
    addType(1, "Oficina");
    addVendor(10000, "1001", "Suministros Norte", 1);
    addVendor(10001, "1002", "Papelería Sur");
    // Set before the windows are created, so that their texts are built in Spanish.
    ui::setLanguage("es");

    auto* vendor = new TfrmVendor;
    ASSERT_TRUE(vendor->startNew());
    vendor->show();
    QApplication::processEvents();
    EXPECT_EQ(vendor->windowTitle(), "Nuevo proveedor");
    for (const char* text : {"N.º de proveedor:", "Nombre:", "Dirección:", "Página web:"})
        EXPECT_TRUE(labelsOf(vendor).contains(text)) << text;
    // File names by tab position. The loop below uses the tab index here, so a tab added to or
    // moved in PageControl1 needs the same change in this list.
    const char* pages[] = {"address", "terms", "contacts", "accounts", "notes"};
    for (int page = 0; page < vendor->PageControl1->count(); ++page) {
        // Brings each page to the front, since a grab shows just the current one.
        vendor->PageControl1->setCurrentIndex(page);
        QApplication::processEvents();
        keep(vendor, QString("vendor-") + pages[page]);
    }
    EXPECT_EQ(vendor->PageControl1->tabText(1), "Condiciones, etc.");

    auto* contact = new TfrmVContact;
    // Name and id are given before startNew, because the caption of a new contact is made from the
    // party's name.
    contact->PartyName = "Suministros Norte";
    contact->PartyID = 10000;
    ASSERT_TRUE(contact->startNew());
    contact->show();
    QApplication::processEvents();
    EXPECT_EQ(contact->windowTitle(), "Nuevo contacto en Suministros Norte");
    EXPECT_TRUE(labelsOf(contact).contains("Trabajo 1:"));
    keep(contact, "vcontact");

    TfrmVendorSearch picker;
    // The picker gets its title from the caller, here through the translation lookup.
    picker.setWindowTitle(_("Vendor"));
    picker.show();
    QApplication::processEvents();
    EXPECT_EQ(picker.windowTitle(), "Proveedor");
    keep(&picker, "vendorsearch");

    shell::TfrmMasterList list(vendorTypeMaster());
    list.show();
    auto* entry = new shell::TfrmMasterEntry(vendorTypeMaster());
    entry->startNew();
    entry->show();
    QApplication::processEvents();
    EXPECT_EQ(list.windowTitle(), "Tipos de proveedor");
    EXPECT_EQ(entry->windowTitle(), "Nuevo tipo de proveedor");
    keep(&list, "vendortypes");
    keep(entry, "vendortype");
    // Gives up the type that was started but never saved.
    entry->btnCancelClick();
}

TEST_P(PayablesWindowsSpanish, VendorListFilterAndImportAreTranslated) {
    addVendor(10000, "1001", "Suministros Norte");
    ui::setLanguage("es");
    TfrmVendors list;
    list.show();
    QApplication::processEvents();
    EXPECT_EQ(list.windowTitle(), "Proveedores");
    // The header is read from the grid's model, as column titles are no QLabel and labelsOf would
    // not find them.
    EXPECT_EQ(list.DBGrid1->model()->headerData(0, Qt::Horizontal).toString(), "N.º de proveedor");
    keep(&list, "vendors");
    // Sets up what happens while the filter dialog is open; it runs when mnuFilterClick below
    // shows the dialog, so it has to be in place first.
    company.dialogs().modalActing([](QDialog& d) {
        static_cast<TfrmVendorsFilter&>(d).FormShow();
        EXPECT_EQ(d.windowTitle(), "Filtro de proveedores");
        d.show();
        QApplication::processEvents();
        keep(&d, "vendorsfilter");
    });
    list.mnuFilterClick();
    TfrmImportVendors import;
    import.show();
    QApplication::processEvents();
    EXPECT_EQ(import.windowTitle(), "Importar proveedores");
    keep(&import, "importvendors");
}

VORLIX_BOTH_BACKENDS(PayablesWindowsSpanish);

}  // namespace
}  // namespace vorlix::payables
