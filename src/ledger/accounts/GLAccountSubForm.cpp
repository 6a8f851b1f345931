/*
 * Builds the entry window of a sub-account; the three lists share it, since their tables have the
 * same field names. The constructor does all the work here: it passes the list number to
 * ChartEntryWindow and binds number, name and Suspended to the base's data source. Loading, saving
 * and closing are left to the base class.
 */
#include "ledger/accounts/GLAccountSubForm.h"

#include "ui/controls/DBCheckBox.h"
#include "ui/controls/DBEdit.h"
#include "ui/language/Translate.h"

#include <QFormLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vorlix::ledger {

// The base must receive the list number first, because dataSource(), used by the bindings below,
// belongs to it.
TfrmGLAccountSub::TfrmGLAccountSub(int listNumber, TfrmGLAccounts* accounts, QWidget* parent)
    : ChartEntryWindow(ChartList{listNumber}, accounts, parent) {
    setObjectName("frmGLAccountSub");
    setWindowTitle(_("Subaccount"));
    auto* layout = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    layout->addWidget(PageControl1);

    auto* general = new QWidget;
    auto* form = new QFormLayout(general);
    // Created without a parent; adding it to the form layout makes the page its owner.
    editSubAccount = new ui::DBEdit;
    editSubAccount->setObjectName("editSubAccount");
    editSubAccount->setDataSource(&dataSource());
    editSubAccount->setDataField("SubAccount");
    chkSuspended = new ui::DBCheckBox;
    chkSuspended->setObjectName("chkSuspended");
    chkSuspended->setDataSource(&dataSource());
    chkSuspended->setDataField("Suspended");
    chkSuspended->setText(C_("account", "Suspended"));
    chkSuspended->setToolTip(_("Check here to prevent further transactions from being entered"));
    editSubAccountName = new ui::DBEdit;
    editSubAccountName->setObjectName("editSubAccountName");
    editSubAccountName->setDataSource(&dataSource());
    editSubAccountName->setDataField("SubAccountName");
    for (ui::DBEdit* edit : {editSubAccount, editSubAccountName}) {
        QFont bold = edit->font();
        bold.setBold(true);
        edit->setFont(bold);
    }
    // Fixed Spanish text, shown in every language; the object name keeps the translator away.
    lblExplanation = new QLabel(QString::fromUtf8("CuentaPrincipal-Sub1-Sub2-Sub3 es una forma opcional de agregar "
                                                  "sucursal, departamento, etc. al número de cuenta. Ejemplo 4000-10-1"));
    lblExplanation->setObjectName("lblExplanation");
    lblExplanation->setWordWrap(true);
    ui::ignoreObjectName("lblExplanation");
    form->addRow(_("Subaccount no.:"), editSubAccount);
    form->addRow(QString(), chkSuspended);
    form->addRow(_("Name:"), editSubAccountName);
    form->addRow(lblExplanation);
    PageControl1->addTab(general, _("General"));
    // The buttons sit below the tab control, not on the page inside it.
    layout->addWidget(buildButtonPanel());
}

}  // namespace vorlix::ledger
