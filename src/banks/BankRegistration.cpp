/*
 * Puts the bank windows into the window registry in two ways: a factory under the window's name,
 * and an opener that takes a bank id. The bank book and the reconciliation share one opener
 * template, which checks the right, finds or makes the window, sets its bank and only then shows
 * it.
 */
#include "banks/BankRegistration.h"

#include "banks/BankMaster.h"
#include "banks/book/BankBookForm.h"
#include "banks/reconciliation/BankRecForm.h"
#include "shell/ShellContext.h"
#include "shell/masters/MasterListForm.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

namespace vorlix::banks {
namespace {

using OpenResult = ui::WindowRegistry::OpenResult;

// Shows window W of `name` on bank `id` (0: the default bank) behind `right`.
template <class W>
ui::WindowRegistry::Opener bankWindowOpener(const char* name, const char* right, const char* caption) {
    // The captured texts are bare pointers, so callers must pass strings that live as long as the
    // opener, such as literals.
    return [=](qint64 id) {
        if (!shell::shell().HasAccess(right, _(caption)))
            return OpenResult::Refused;
        auto* window = qobject_cast<W*>(ui::windowRegistry().findOrCreate(name));
        if (!window)
            return OpenResult::Refused;
        if (id == 0)
            window->SetDefaultBankID();
        else
            window->SetBankID(id);
        // A window already on screen gets no show event from show(), so its FormShow is called
        // here; a hidden one is left to the event.
        if (window->isVisible())
            window->FormShow();
        window->show();
        window->raise();
        window->activateWindow();
        return OpenResult::Shown;
    };
}

}  // namespace

void registerBanks() {
    ui::WindowRegistry& registry = ui::windowRegistry();
    registry.registerWindow(bankMaster().listWindow, [] { return new shell::TfrmMasterList(bankMaster()); });
    registry.registerOpener("Bank", [](qint64 id) {
        return shell::TfrmMasterList::showOn(bankMaster(), id) ? OpenResult::Shown : OpenResult::Refused;
    });
    registry.registerWindow("frmBankBook", [] { return new TfrmBankBook; });
    registry.registerWindow("frmBankRec", [] { return new TfrmBankRec; });
    registry.registerOpener("BankBook",
                            bankWindowOpener<TfrmBankBook>("frmBankBook", "BankBook", N_("Bank Book")));
    registry.registerOpener(
        "BankRec", bankWindowOpener<TfrmBankRec>("frmBankRec", "BankRec", N_("Bank Reconciliation")));
}

}  // namespace vorlix::banks
