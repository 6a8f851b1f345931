/*
 * Describes the tax master for the shell's shared list, entry window and report, and builds the
 * controls that the entry window needs beyond the name. The description starts from the shared one
 * for masters with a single name field and is then filled in. Customers, invoices and the company
 * each hold two tax ids, so both of each are listed as dependents.
 */
#include "receivables/ReceivablesMasters.h"
#include "shell/services/LookUpsData.h"
#include "shell/masters/MasterAccountRow.h"
#include "shell/masters/MasterEntryForm.h"
#include "shell/masters/NamedMaster.h"
#include "ui/controls/DBEdit.h"
#include "ui/language/Translate.h"

#include <QFormLayout>

namespace vorlix::receivables {

namespace {

using shell::MasterDescription;
using shell::TfrmMasterEntry;

// The edit is made without a parent; the form layout gives it one when its row is added, so a
// caller has to add it. The width allows four characters beyond the text: 8 for the rate gives 12
// average character widths.
ui::DBEdit* fieldEdit(TfrmMasterEntry& window, const char* name, const char* field, int characters) {
    auto* edit = new ui::DBEdit;
    edit->setObjectName(name);
    edit->setDataSource(&window.dsMaster);
    edit->setDataField(field);
    edit->setMaximumWidth(edit->fontMetrics().averageCharWidth() * (characters + 4));
    return edit;
}

void buildTaxControls(TfrmMasterEntry& window, QFormLayout& form) {
    // The name edit already exists in the shared window, so it gets a hint here and no row.
    window.editName->setToolTip(N_("Tax Name  (example: PST - Ontario)"));
    ui::DBEdit* editRate = fieldEdit(window, "editRate", "Rate", 8);
    editRate->setToolTip(N_("Tax Rate %  (example: 7)"));
    ui::DBEdit* editTaxCode = fieldEdit(window, "editTaxCode", "TaxCode", 1);
    // In a Qt input mask a lower-case "a" permits a letter but does not demand one, so the mask
    // lets an empty code through; the required list in makeTax covers that case.
    editTaxCode->setInputMask(">a");  // one letter, in capitals
    editTaxCode->setToolTip(N_("Tax Code prints on invoice detail lines"));
    ui::DBEdit* editTaxDescription = fieldEdit(window, "editTaxDescription", "TaxDescription", 20);
    editTaxDescription->setToolTip(N_("Tax Description prints on invoice footer  (example: PST)"));
    form.addRow(N_("Rate:"), editRate);
    form.addRow(N_("Code:"), editTaxCode);
    form.addRow(N_("Description:"), editTaxDescription);
    shell::addMasterAccountRow(window, form,
                               {"TaxGLAccountID", N_("GL Account:"), "editTaxGLAccount", "editTaxAccountName",
                                "btnTaxGLAccount", "btnTaxGLAccounts"});
}

MasterDescription makeTax() {
    // This has to come first, because it returns a whole description and would overwrite anything
    // set before it.
    MasterDescription m = shell::namedMaster("Tax", "TaxID", "TaxName");
    m.nameCaption = N_("Tax Name");
    m.listCaption = N_("Taxes");
    m.entryCaption = N_("Tax");
    m.newCaption = N_("New Tax");
    m.uniqueMessage = N_("Tax Name must be unique");
    m.nameWidth = 20;
    m.listWindow = "frmTaxes";
    m.entryWindow = "frmTax";
    m.right = "Taxes";
    m.helpContext = 270;
    m.listColumns = {{"TaxName", N_("Name"), 150},
                     {"Rate", N_("Rate"), 60, {}, Qt::AlignHCenter},
                     {"TaxCode", N_("Code"), 45, Qt::AlignHCenter, Qt::AlignHCenter},
                     {"TaxDescription", N_("Description"), 150}};
    m.reportColumns = {{"TaxName", N_("Name"), 50},
                       {"Rate", N_("Rate"), 20, Qt::AlignRight},
                       {"TaxCode", N_("Code"), 15, Qt::AlignHCenter},
                       {"TaxDescription", N_("Description"), 50}};
    // A default tax of the company is kept too: the company row would name a
    // missing tax, and later an unrelated new one with the same id.
    m.dependents = {{"Customer", "Tax1ID", N_("Customer(s) exist for this tax")},
                    {"Customer", "Tax2ID", N_("Customer(s) exist for this tax")},
                    {"ARInv", "Tax1ID", N_("Invoice(s) exist for this tax")},
                    {"ARInv", "Tax2ID", N_("Invoice(s) exist for this tax")},
                    {"Company", "DfltTax1ID", N_("Tax is a default tax of the company")},
                    {"Company", "DfltTax2ID", N_("Tax is a default tax of the company")}};
    m.required = {{"TaxCode", N_("Code")}, {"TaxDescription", N_("Description")}, {"Rate", N_("Rate")}};
    // Ties the tax to the general ledger account it names, with the text for an account that has
    // since gone. TaxGLAccountID is the same field that the account row in buildTaxControls edits,
    // so the two must change together.
    m.owner = shell::MasterOwner{"TaxGLAccountID", "GLAccnt", N_("GL Account"), N_("GL Account no longer exists"),
                                 "GLAccountID"};
    m.refusalHead = N_("Unable to delete tax ");
    m.entryHelp = true;
    m.buildControls = buildTaxControls;
    m.refreshLookup = shell::refreshingLookUp(&shell::TdmLookUps::tblTax);
    return m;
}

}  // namespace

// Built once at the first call; the window registration keeps a pointer to this object, so it must
// not become a temporary.
const MasterDescription& taxMaster() {
    static const MasterDescription master = makeTax();
    return master;
}

}  // namespace vorlix::receivables
