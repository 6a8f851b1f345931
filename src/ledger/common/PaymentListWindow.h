// The document list both payment lists are (customers' and vendors'): each
// row carries a Reconciled mark, ticked in the Records menu and the pop-up for
// the current payment and flipped from either; a payment is found by its
// reference and party, opened in its entry window, deleted with its lines
// while unposted, and reversed into a new entry window by Copy -ve.
#pragma once

#include "ledger/common/UnpostedDocumentDelete.h"
#include "shell/lists/DocumentListWindow.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Translate.h"

class QAction;

namespace vorlix::ledger {

// What tells one payment list's rows apart.
struct PaymentListKind {
    DocumentTables tables;   // {"ARPmt", "ARInvPmt", "PaymentID"}
    const char* partyField;  // "CustomerID"
    const char* document;    // the entry window's document kind: "ARPayment"
};

class PaymentListWindow : public shell::DocumentListWindow {
    Q_OBJECT
  public:
    QAction *mnuReconciled = nullptr, *popReconciled = nullptr;

    // Opens the current payment in its entry window; New on an empty list.
    void mnuEditClick() override;
    // Flips the current payment's Reconciled mark.
    void mnuReconciledClick();
    // Stands on the first listed payment with `reference` (exact, case-sensitive)
    // and, when not 0, of `partyId`; false when there is none or nothing is asked.
    bool findPayment(const QString& reference, qint64 partyId);

  protected:
    PaymentListWindow(const char* name, PaymentListKind kind, QWidget* parent);

    // "mnuReconciled" of `records`; "popReconciled" among the pop-up actions.
    void addReconciledItem(QMenu* records);
    void addReconciledPopup();
    // The Reconciled ticks and the party's phone and e-mail.
    void showRow() override;

    bool hasPayment();
    qint64 currentId();
    // Once the question was accepted: the current payment deleted with its
    // lines when unposted. True when it is posted, and so kept.
    bool deleteUnlessPosted();

    // Copy -ve: a new entry window whose header `enter(window, source)` fills
    // as the reversal of the current payment, left unsaved and shown. nullptr
    // when nothing was opened (an empty list, a cancelled numbering, a failure).
    template <class Window, class Enter>
    Window* openReversal(Enter enter) {
        if (!hasPayment())
            return nullptr;
        const qint64 source = currentId();
        Window* window = nullptr;
        guarded([&] {
            ui::WaitCursor hourglass;
            window = new Window;
            if (!window->startNew()) {
                window = nullptr;  // cancelled numbering: the window closed itself
                return;
            }
            try {
                enter(*window, source);
            } catch (...) {
                window->btnCancelClick();
                window = nullptr;
                throw;
            }
            window->setWindowTitle(_("Nueva Pago (copiado en negativo)"));
        });
        if (window != nullptr)
            window->show();
        return window;
    }

  private:
    PaymentListKind kind_;
};

}  // namespace vorlix::ledger
