/*
 * Describes the salesman master as data and hooks for the shell's shared list, entry window and
 * report. The shared code calls back through the function members: a name builder, a report
 * preparation, a list extension and a builder for the entry controls. The dialer and the report
 * take the full name from the same helper, so they show it alike.
 */
#include "engine/Dataset.h"
#include "receivables/ReceivablesMasters.h"
#include "shell/services/LookUpsData.h"
#include "shell/masters/MasterEntryForm.h"
#include "shell/masters/MasterListForm.h"
#include "shell/masters/PersonControls.h"
#include "shell/services/DialerForm.h"
#include "shell/services/LookUpTexts.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/Translate.h"

#include <QAction>

namespace vorlix::receivables {

namespace {

using shell::MasterDescription;

QString fullName(const engine::Dataset& salesman) {
    return shell::SalesmanFullName(salesman.fieldByName("FirstName").asString(),
                                   salesman.fieldByName("LastName").asString());
}

// The field has to exist before the handler can set it. The handler works on the dataset it is
// given and captures nothing, so it does not depend on this function's arguments staying alive.
void addFullName(engine::Dataset& salesmen) {
    salesmen.addCalculatedField({"FullName", engine::FieldType::String, 60});
    salesmen.onCalcFields = [](engine::Dataset& d) { d.fieldByName("FullName").setValue(fullName(d)); };
}

// The pop-up's Phone and E-Mail items, enabled while the current salesman has
// a number or an address.
void addContactCommands(shell::TfrmMasterList& list) {
    auto* phone = new QAction(N_("Phone"), &list);
    phone->setObjectName("mnuPhone");
    auto* email = new QAction(N_("E-Mail"), &list);
    email->setObjectName("mnuEMail");
    engine::Table& salesmen = list.tblMaster;
    // Gives an empty text when the table is closed or has no rows, so callers need no test of
    // their own. Trimming makes a number of blanks count as none: "   " becomes "" and Phone is
    // disabled.
    const auto text = [&salesmen](const char* field) {
        return salesmen.active() && !salesmen.isEmpty() ? salesmen.fieldByName(field).asString().trimmed()
                                                        : QString();
    };
    const auto enable = [phone, email, text] {
        phone->setEnabled(!text("BusinessPhone").isEmpty());
        email->setEnabled(!text("EMail").isEmpty());
    };
    // Moving to another row, changing the row and changing the layout can each alter the answer,
    // so all three signals run the same check.
    QObject::connect(&list.dsMaster, &ui::DataSource::scrolled, phone, enable);
    QObject::connect(&list.dsMaster, &ui::DataSource::recordChanged, phone, enable);
    QObject::connect(&list.dsMaster, &ui::DataSource::layoutChanged, phone, enable);
    // The signals report later changes only; this call sets the state for the row that is current
    // now.
    enable();
    // The number is read again at the click, so the call goes to the row current at that moment
    // and an empty number is not dialled.
    QObject::connect(phone, &QAction::triggered, &list, [&salesmen, text] {
        if (!text("BusinessPhone").isEmpty())
            shell::TfrmDialer::dialFor(fullName(salesmen), text("BusinessPhone"));
    });
    QObject::connect(email, &QAction::triggered, &list, [text] {
        if (!text("EMail").isEmpty())
            shell::mailPerson(text("EMail"));
    });
    list.DBGrid1->addAction(phone);
    list.DBGrid1->addAction(email);
}

MasterDescription makeSalesman() {
    MasterDescription m;
    m.table = "Salesman";
    m.idField = "SalesmanID";
    m.nameField = "FirstName";  // the control a name refusal focuses
    m.nameIndex = "FullName";
    m.nameCaption = N_("Salesman Name");
    m.listCaption = N_("Salesmen");
    m.entryCaption = N_("Salesman");
    m.newCaption = N_("New Salesman");
    m.uniqueMessage = N_("Salesman Name must be unique");
    m.nameLabel = N_("First Name:");
    m.nameWidth = 30;
    m.listWindow = "frmSalesmen";
    m.entryWindow = "frmSalesman";
    m.right = "Salesmen";
    m.helpContext = 240;
    m.listColumns = {{"LastName", N_("Last Name"), 120},
                     {"FirstName", N_("First Name"), 120},
                     {"JobTitle", N_("Job Title"), 150},
                     {"BusinessPhone", N_("Phone"), 110}};
    // A salesman with one name sorts by it: the engine reads a Null half as "".
    m.reportSql = {"SELECT S.*, UPPER(LastName + FirstName) UpperFullName FROM Salesman S",
                   "ORDER BY UpperFullName"};
    // FullName is the calculated field that addFullName adds through prepareReport; without that
    // hook this column has no field to read.
    m.reportColumns = {{"FullName", N_("Name"), 45},
                       {"JobTitle", N_("Job Title"), 40},
                       {"BusinessPhone", N_("Phone"), 28},
                       {"BusinessPhoneExt", N_("Ext."), 12},
                       {"Notes", N_("Notes"), 50, {}, {}, true}};
    m.dependents = {{"Customer", "SalesmanID", N_("Customer(s) exist for this salesman")}};
    // nameField holds just the first name, so both halves of the name are listed here for the
    // uniqueness test.
    m.uniqueFields = {"LastName", "FirstName"};
    m.nameOf = fullName;
    m.prepareReport = addFullName;
    m.buildList = addContactCommands;
    m.buildControls = [](shell::TfrmMasterEntry& window, QFormLayout& form) {
        shell::addPersonControls(window.dsMaster, form, *window.editName, *window.PageControl1, N_("E-Mail:"));
    };
    // Passes a pointer to the member, not the table itself, because the lookup module may not
    // exist when the description is built.
    m.refreshLookup = shell::refreshingLookUp(&shell::TdmLookUps::tblSalesman);
    return m;
}

}  // namespace

// The description is built at the first call and kept until the program ends, so references and
// pointers to it may be stored.
const MasterDescription& salesmanMaster() {
    static const MasterDescription master = makeSalesman();
    return master;
}

}  // namespace vorlix::receivables
