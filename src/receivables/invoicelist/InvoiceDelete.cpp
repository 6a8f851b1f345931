// The invoices list's Delete: see InvoiceDelete.h.
#include "receivables/invoicelist/InvoiceDelete.h"

#include "engine/Field.h"
#include "engine/Table.h"
#include "ledger/common/LinedDocument.h"
#include "receivables/invoices/ARInvoiceForm.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

namespace vorlix::receivables {

namespace {

// Parts of these texts are fixed and shown as they stand in every language.
QString reverseQuestion() {
    // Text of the yes/no question shown for a posted invoice with a payment; Yes becomes
    // ReverseWanted, and making the reversing invoice is left to the caller.
    return QStringLiteral("Las facturas pagada no pueden borrarse...") + "\n\n" +
           "Para deschacer una factura pagada, debe \"revertirla\" (ingresarla otra vez con el importe opuesto)." +
           "\n" + _("menu Records | Copy -ve") + "\n\n" + _("Create reversing invoice now?");
}

QString unpostFirstText(const QString& number) {
    return "No se puede borrar el factura '" + number + "'" + _(" until unposted. ") +
           _("Posted invoices cannot be deleted...") + "\n\n" +
           "Para borrar primero debe desregistrar el factura usando el botón en la esquina superior derecha en la "
           "pantalla de \"Editar\"" +
           "\n" + "(no disponible para facturas de un año anterior cerrado, pero ud puede re-abrir el año).";
}

}  // namespace

// Nothing is written until every check has passed: the row is put in edit state only to hold its
// lock while the deciding fields are read, then let go before the next dialog.
InvoiceDeleteOutcome deleteCurrentInvoice(engine::Table& invoices) {
    const QString number = invoices.fieldByName("InvoiceNo").asString();
    if (ui::dialogs().okCancel(_("Delete invoice ") + "'" + number + "'" + "?") != ui::Answer::Ok)
        return InvoiceDeleteOutcome::Abandoned;
    invoices.edit();  // another workstation editing it holds its record lock
    const bool posted = invoices.fieldByName("Posted").asBoolean();
    // A payment shows only as a difference between the two amounts: 500.00 invoiced with 300.00
    // owing counts as paid, 500.00 with 500.00 does not. It matters only when the invoice is
    // posted.
    const bool paid = invoices.fieldByName("Owing").asCurrency() != invoices.fieldByName("InvoiceAmount").asCurrency();
    const QVariant id = invoices.fieldByName("ARInvoiceID").value();
    // No field was changed, so cancelling loses nothing, and no message box waits with the row
    // still in edit state.
    invoices.cancel();
    if (posted) {
        if (paid)
            return ui::dialogs().yesNo(reverseQuestion()) == ui::Answer::Yes ? InvoiceDeleteOutcome::ReverseWanted
                                                                           : InvoiceDeleteOutcome::Abandoned;
        ui::dialogs().information(unpostFirstText(number));
        return InvoiceDeleteOutcome::Abandoned;
    }
    // Only unposted invoices get here. The delete goes by id through the database and not through
    // this table, hence the refresh that follows.
    ledger::LinedDocument::deleteWithLines(invoices.database(), TfrmARInvoice::layout(), id);
    invoices.refresh();
    return InvoiceDeleteOutcome::Deleted;
}

}  // namespace vorlix::receivables
