// The bank windows in Spanish: translated labels, the list's fixed caption.
// VORLIX_SCREENSHOT=/tmp/x keeps x-banks.png, x-bank.png, x-bankbook.png and
// x-bankrec.png to look at.
#include "bank_ledger_fixture.h"
#include "banks/BankMaster.h"
#include "banks/book/BankBookForm.h"
#include "banks/reconciliation/BankRecForm.h"
#include "ui/controls/DBGrid.h"
#include "shell/masters/MasterEntryForm.h"
#include "shell/masters/MasterListForm.h"
#include "ui/language/Translate.h"

#include <QApplication>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace vorlix::banks {
namespace {

// Builds the bank windows with Spanish switched on and compares captions, labels and grid texts.
// The language is set before any window is constructed, and events are processed after showing
// them and before texts are read or pictures taken. The windows are made directly and not through
// the registry, so no registration is needed. Pictures are an optional extra and have no part in
// the checks.
class BankWindowsSpanish : public test::BankLedgerTest {};

TEST_P(BankWindowsSpanish, LabelsAreTranslatedAndTheListCaptionStands) {
    addBank(1, "Banco Principal", 1);
    ui::setLanguage("es");
    shell::TfrmMasterList list(bankMaster());
    list.show();
    // Created on the heap and ended through its own Cancel button, unlike the list, which lives on
    // the stack.
    auto* entry = new shell::TfrmMasterEntry(bankMaster());
    entry->startNew();
    entry->show();
    QApplication::processEvents();
    EXPECT_EQ(list.windowTitle(), "Bancos y Tarjetas de Credito");
    EXPECT_EQ(entry->windowTitle(), "Nuevo banco");
    QStringList labels;
    // Gathers the texts of all labels, so the check depends neither on their order nor on object
    // names.
    for (auto* label : entry->findChildren<QLabel*>())
        labels << label->text();
    for (const char* text : {"Nombre:", "Cuenta contable:", "Moneda:"})
        EXPECT_TRUE(labels.contains(text)) << text;
    // An unset variable reads as an empty string, so an ordinary run writes no files.
    if (const QString path = qEnvironmentVariable("VORLIX_SCREENSHOT"); !path.isEmpty()) {
        list.grab().save(path + "-banks.png");
        entry->grab().save(path + "-bank.png");
    }
    entry->btnCancelClick();
}

TEST_P(BankWindowsSpanish, BankBookAndReconciliationInSpanish) {
    addBank(1, "Banco Principal", 1);
    insert("Vendor", {{"VendorID", 4}, {"VendorNo", "P004"}, {"VendorName", "Papelera del Norte"}});
    // The three lines mix sources and signs, and only the 3200 one is money coming in; that is the
    // line the grid should call a deposit. The first line points at vendor 4, stored just above.
    addLine({QDate(2021, 3, 5), "-1250.5", "AP", "Chq", "AP Cheque 0000123456", 4});
    addLine({QDate(2021, 3, 8), "3200", "AR", "Pmt", "Cobro"});
    addLine({QDate(2021, 3, 9), "-15", "GL", "JV", "Comisiones bancarias"});
    ui::setLanguage("es");
    TfrmBankBook book;
    book.SetBankID(1);
    book.show();
    TfrmBankRec rec;
    rec.SetBankID(1);
    rec.show();
    QApplication::processEvents();
    EXPECT_EQ(book.windowTitle(), "Libro de bancos");
    EXPECT_EQ(book.findChild<QPushButton*>("btnJV")->text(), "Asiento");
    EXPECT_EQ(book.StringGrid1->horizontalHeaderItem(1)->text(), "Pago/Depósito");
    EXPECT_EQ(book.StringGrid1->item(1, 1)->text(), "Depósito");
    EXPECT_EQ(rec.windowTitle(), "Conciliación bancaria");
    EXPECT_EQ(rec.findChild<QPushButton*>("btnClose")->text(), "Cerrar (Guardar)");
    // Only the translated start is compared, since the amounts are not what this test is about.
    EXPECT_TRUE(rec.lblBalance->text().startsWith("Saldo: ")) << rec.lblBalance->text().toStdString();
    if (const QString path = qEnvironmentVariable("VORLIX_SCREENSHOT"); !path.isEmpty()) {
        book.grab().save(path + "-bankbook.png");
        rec.grab().save(path + "-bankrec.png");
    }
}

VORLIX_BOTH_BACKENDS(BankWindowsSpanish);

}  // namespace
}  // namespace vorlix::banks
