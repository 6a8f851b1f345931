/*
 * Fills one MasterDescription for banks: captions, columns, report query, dependent tables and
 * owners as plain data, and the parts that data cannot express as callbacks. The callback that
 * builds the entry controls adds a ledger account row and a currency row, then hooks a check onto
 * the currency field of that window's table. The description is built on first use and the same
 * object is returned afterwards.
 */
#include "banks/BankMaster.h"

#include "banks/BankRules.h"
#include "engine/Dataset.h"
#include "engine/Table.h"
#include "shell/currencies/CurrenciesForm.h"
#include "shell/services/LookUpsData.h"
#include "shell/masters/MasterAccountRow.h"
#include "shell/masters/MasterEntryForm.h"
#include "shell/masters/NamedMaster.h"
#include "shell/ShellContext.h"
#include "ui/controls/DBLookupComboBox.h"
#include "ui/language/Translate.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QToolButton>
#include <stdexcept>

namespace vorlix::banks {

namespace {

using shell::MasterDescription;
using shell::TfrmMasterEntry;

// Shown as it stands in every language.
const char* const kListCaption = "Bancos y Tarjetas de Credito";

QToolButton* smallButton(const char* name, const char* text) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setText(text);
    return button;
}

// A stored bank keeps its currency while payments name it; the combo then
// shows the stored currency again.
void guardCurrency(TfrmMasterEntry& window) {
    // A bank still being inserted is let through at once, since no payment can name it yet. For a
    // stored one the refusal leaves as an exception, whichever currency was picked.
    window.tblMaster.fieldByName("CurrencyID").onValidate = [&window](engine::Field&) {
        if (window.tblMaster.state() == engine::DatasetState::Insert)
            return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto refusal =
            currencyChangeRefusal(window.tblMaster.database(), window.tblMaster.fieldByName("BankID").asInteger());
        QApplication::restoreOverrideCursor();
        if (refusal)
            throw std::runtime_error(refusal->toStdString());
    };
}

void addCurrencyRow(TfrmMasterEntry& window, QFormLayout& form) {
    shell::TdmLookUps& lookUps = shell::lookUps();
    // The currency table belongs to the shared lookup module and may have been opened earlier, so
    // it is read again for each new entry window.
    shell::TdmLookUps::ensureOpen(lookUps.tblCurrency).refresh();
    auto* cboCurrency = new ui::DBLookupComboBox;
    cboCurrency->setObjectName("cboCurrency");
    cboCurrency->setDataSource(&window.dsMaster);
    cboCurrency->setDataField("CurrencyID");
    cboCurrency->setListSource(lookUps.dsCurrency, "CurrencyID", "CurrencyName");
    QToolButton* btnCurrency = smallButton("btnCurrency", "...");
    auto* row = new QHBoxLayout;
    row->addWidget(cboCurrency, 1);
    row->addWidget(btnCurrency);
    form.addRow(N_("Currency:"), row);
    // The field is read at the click, not when the row is built, so the currencies window opens on
    // the currency the bank has at that moment.
    QObject::connect(btnCurrency, &QToolButton::clicked, &window, [&window] {
        if (shell::shell().HasAccess("Currencies", _("Currencies")))
            shell::TfrmCurrencies::showOn(window.tblMaster.fieldByName("CurrencyID").asInteger());
    });
}

void buildBankControls(TfrmMasterEntry& window, QFormLayout& form) {
    shell::addMasterAccountRow(window, form,
                               {"BankGLAccountID", N_("GL Account:"), "editBankGLAccount", "editBankAccountName",
                                "btnBankGLAccount", "btnGLAccounts"});
    addCurrencyRow(window, form);
    guardCurrency(window);
}

MasterDescription makeBank() {
    MasterDescription m = shell::namedMaster("Bank", "BankID", "BankName");
    m.nameCaption = N_("Bank Name");
    m.listCaption = kListCaption;
    m.entryCaption = N_("Bank");
    m.newCaption = N_("New Bank");
    m.uniqueMessage = N_("Bank Name must be unique");
    m.nameWidth = 40;
    m.listWindow = "frmBanks";
    m.entryWindow = "frmBank";
    m.right = "Banks";
    m.helpContext = 420;
    m.listColumns = {{"BankName", N_("Name"), 250}, {"CurrencyName", N_("Currency"), 150}};
    // The inner join leaves out a bank whose currency row is missing.
    m.reportSql = {"SELECT B.*, C.CurrencyName FROM Bank B",
                   "INNER JOIN Currency C ON B.CurrencyID = C.CurrencyID", "ORDER BY BankName NOCASE"};
    m.reportColumns = {{"BankName", N_("Name"), 90}, {"CurrencyName", N_("Currency"), 60}};
    // Each entry is a table, its column holding the bank's id, and the message; ARInv names the
    // bank in POSPmtBankID, not BankID.
    m.dependents = {{"APCheq", "BankID", N_("AP payment(s) exist for this bank")},
                    {"ARPmt", "BankID", N_("AR payment(s) exist for this bank")},
                    {"ARInv", "POSPmtBankID", N_("AR invoice(s) exist for this bank. (POS payment).")}};
    m.owner = shell::MasterOwner{"CurrencyID", "Currency", N_("Currency"), N_("Currency no longer exists")};
    // The fifth value gives the key's name in GLAccnt, which differs from the bank's own column;
    // the currency owner needs none because both are CurrencyID.
    m.moreOwners = {{"BankGLAccountID", "GLAccnt", N_("Bank GL Account"), N_("GL Account no longer exists"),
                     "GLAccountID"}};
    m.viewCommands = {{"mnuBankBook", N_("&Bank Book"), "BankBook"},
                      {"mnuBankRec", N_("Bank Re&conciliation"), "BankRec"}};
    // A bank row holds only the currency's id, so the name for the list column CurrencyName has to
    // be looked up.
    m.prepareList = [](engine::Dataset& banks) {
        shell::addLookedUpName(banks, &shell::TdmLookUps::tblCurrency, "CurrencyID", "CurrencyName");
    };
    m.buildControls = buildBankControls;
    m.refreshLookup = shell::refreshingLookUp(&shell::TdmLookUps::tblBank);
    return m;
}

}  // namespace

const MasterDescription& bankMaster() {
    static const MasterDescription master = makeBank();
    return master;
}

}  // namespace vorlix::banks
