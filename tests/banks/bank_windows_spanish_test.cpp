// The bank windows in Spanish: translated labels, the list's fixed caption.
// VORLIX_SCREENSHOT=/tmp/x keeps x-banks.png and x-bank.png to look at.
#include "bank_fixture.h"
#include "banks/BankMaster.h"
#include "shell/masters/MasterEntryForm.h"
#include "shell/masters/MasterListForm.h"
#include "ui/Translate.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>

namespace vorlix::banks {
namespace {

class BankWindowsSpanish : public test::BankTest {};

TEST_P(BankWindowsSpanish, LabelsAreTranslatedAndTheListCaptionStands) {
    addBank(1, "Banco Principal", 1);
    ui::setLanguage("es");
    shell::TfrmMasterList list(bankMaster());
    list.show();
    auto* entry = new shell::TfrmMasterEntry(bankMaster());
    entry->startNew();
    entry->show();
    QApplication::processEvents();
    EXPECT_EQ(list.windowTitle(), "Bancos y Tarjetas de Credito");
    EXPECT_EQ(entry->windowTitle(), "Nuevo banco");
    QStringList labels;
    for (auto* label : entry->findChildren<QLabel*>())
        labels << label->text();
    for (const char* text : {"Nombre:", "Cuenta contable:", "Moneda:"})
        EXPECT_TRUE(labels.contains(text)) << text;
    if (const QString path = qEnvironmentVariable("VORLIX_SCREENSHOT"); !path.isEmpty()) {
        list.grab().save(path + "-banks.png");
        entry->grab().save(path + "-bank.png");
    }
    entry->btnCancelClick();
}

VORLIX_BOTH_BACKENDS(BankWindowsSpanish);

}  // namespace
}  // namespace vorlix::banks
