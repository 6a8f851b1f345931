// The drill-down of a posted ledger line, shared by the windows that list
// them (GL history, bank book, bank reconciliation): Source opens the document
// that posted the line in its own entry window, through the document openers
// and behind that window's right; JV opens the line's journal voucher. Both do
// nothing for a line without a voucher number (an empty list's row).
#pragma once

#include "ui/Translate.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace vorlix::engine {
class Dataset;
}

namespace vorlix::ledger {

// The values of a "GLHist" row that the commands read.
struct LedgerLine {
    QVariant jvNumber, jvId;  // Null when absent
    int glYear = 0, glPeriod = 0;
    QString source, transType, description;  // description: what the missing-source message names
    QVariant apInvoiceId, chequeId, arInvoiceId, paymentId, adjustmentId;

    // From the current row of a dataset with GLHist's columns.
    static LedgerLine fromCurrent(const engine::Dataset& history);
};

// How a window reports its voucher view.
struct VoucherView {
    const char* notFoundHint;   // the second line of the not-found message
    bool warnWhenNotFound;      // a warning box instead of an information box
    bool creditsInParentheses;  // the totals' credits as an amount, not as a "CR" balance
};
inline constexpr VoucherView kHistoryVoucherView{N_("It may have been deleted or purged."), false, false};
inline constexpr VoucherView kReconciliationVoucherView{N_("It may have been unposted and deleted."), true,
                                                        true};

// The document window of a line: which opener shows it, the right that guards
// it (with the caption of the refusal) and the document's id. nullopt for a
// combination no window shows, and for "GL", whose voucher the JV view opens.
struct SourceDocument {
    const char* kind;
    const char* right;
    const char* caption;
    QVariant id;
};
std::optional<SourceDocument> sourceDocumentOf(const LedgerLine& line);
// Checks the document's right, opens it through its opener and, when it is
// gone, says "Source not found for '<description>'..." (any history's rows
// reach their documents so, the inventory history's too).
void openSourceDocument(const SourceDocument& document, const QString& description);

// The line's voucher: its JVID when it has one, else the voucher of that
// number in the period it was entered in (an automatic reversal, "JVR", is
// posted in the period after its voucher's). nullopt when there is none.
std::optional<qint64> voucherIdOf(const LedgerLine& line);

// Source: checks the document's right, opens it through its opener and, when
// the document is gone, says "Source not found for '<description>'...". A "GL"
// line runs openLineVoucher. Other lines do nothing.
void openLineSource(const LedgerLine& line, const VoucherView& view = kHistoryVoucherView);
// JV: checks the "JVs" right and shows the line's voucher with its totals, or
// says "JV '<number>' not found..." with the view's hint.
void openLineVoucher(const LedgerLine& line, const VoucherView& view = kHistoryVoucherView);

}  // namespace vorlix::ledger
