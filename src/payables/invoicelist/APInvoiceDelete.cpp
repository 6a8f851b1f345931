// Delete in the AP invoice list: see APInvoiceDelete.h.
#include "payables/invoicelist/APInvoiceDelete.h"

#include "engine/Field.h"
#include "engine/Query.h"
#include "engine/Table.h"
#include "engine/Transaction.h"
#include "ui/language/Translate.h"

namespace vorlix::payables {

// Decides from the current list row whether an invoice may go, and removes it with its lines when
// it may. Putting the row into edit takes its lock and the deciding fields are read under it; the
// edit is then cancelled, as nothing is to be changed. A posted row ends there with an outcome,
// which the caller turns into one of the texts built below.
DeleteOutcome deleteAPInvoice(engine::Table& list) {
    list.edit();  // another workstation editing it holds its record lock
    const bool posted = list.fieldByName("Posted").asBoolean();
    // An amount of 100.00 with 100.00 owing is untouched; with 40.00 owing, something has been
    // applied. An amount and owing of both zero also count as untouched.
    const bool untouched =
        list.fieldByName("InvoiceAmount").asCurrency() == list.fieldByName("Owing").asCurrency();
    const QVariant id = list.fieldByName("APInvoiceID").value();
    list.cancel();
    if (posted)
        return untouched ? DeleteOutcome::PostedUnpaid : DeleteOutcome::PostedPaid;
    engine::Transaction transaction(list.database(), {"APInvDet", "APInv"});
    engine::Query lines(list.database());
    // Lines go before their header, and both deletions stand or fall with the commit below.
    lines.sql = {"DELETE FROM APInvDet WHERE APInvoiceID = :APInvoiceID"};
    lines.setParam("APInvoiceID", id);
    lines.execSql();
    list.deleteRecord();
    transaction.commit();
    return DeleteOutcome::Deleted;
}

QString deleteInvoiceQuestion(const QString& number) {
    return _("Delete invoice ") + "'" + number + "'?";
}

// The Spanish parts are stored as the program has always shown them.
QString postedUnpaidNotice(const QString& number) {
    return "No se puede borrar el factura '" + number + "'" + _(" until unposted. ") +
           _("Posted invoices cannot be deleted...") + "\n\n" +
           "Para borrar primero debe desregistrar el factura usando el botón en la esquina superior derecha "
           "en "
           "la pantalla de \"Editar\"\n"
           "(no disponible para facturas de un año anterior cerrado, pero ud puede re-abrir el año).";
}

QString postedPaidQuestion() {
    return QString(
               "Las facturas pagada no pueden borrarse...\n\n"
               "Para deschacer una factura pagada, debe \"revertirla\" (ingresarla otra vez con el importe "
               "opuesto).\n") +
           _("menu Records | Copy -ve") + "\n\n" + _("Create reversing invoice now?");
}

}  // namespace vorlix::payables
