// The invoices list's find: see InvoiceSearch.h.
#include "receivables/invoicelist/InvoiceSearch.h"

#include "engine/Field.h"
#include "engine/Query.h"
#include "engine/Table.h"
#include "ui/language/Translate.h"

#include <stdexcept>

namespace vorlix::receivables {

namespace {

// The display is frozen while the search walks the rows, and released on every way out.
class FrozenRows {
  public:
    // Each disableControls() is paired with the destructor's enableControls(), also when a row
    // test throws. Copying is barred because a copy would enable the controls twice.
    explicit FrozenRows(engine::Table& t) : t_(t) { t_.disableControls(); }
    ~FrozenRows() { t_.enableControls(); }
    FrozenRows(const FrozenRows&) = delete;
    FrozenRows& operator=(const FrozenRows&) = delete;

  private:
    engine::Table& t_;
};

QString notFoundEnding(InvoiceSearch::Field field) {
    switch (field) {
        case InvoiceSearch::Description:
            return _(" in description found");
        case InvoiceSearch::PurchaseOrder:
            return QStringLiteral(" hallado en la OC");  // shown as it stands in every language
        case InvoiceSearch::Notes:
            break;
    }
    return _(" in notes found");
}

}  // namespace

// Keeps each text but resets the restart flag and the match count, so even an unchanged text
// begins again at the first row.
void InvoiceSearch::restart() {
    for (State& s : states_)
        s = State{s.text};
}

bool InvoiceSearch::findNumber(const QString& number) {
    return invoices_.locate({"InvoiceNo"}, {number});
}

// Tests only the current row and does not move it. Both sides are upper-cased, so "pipe" finds
// "PIPE".
bool InvoiceSearch::matches(Field field, const QString& text) {
    const QString wanted = text.toUpper();
    if (field == Description || field == PurchaseOrder)
        return invoices_.fieldByName(field == Description ? "Description" : "PurchaseOrderNo")
            .asString()
            .toUpper()
            .contains(wanted);
    // Notes belong to the invoice's lines, so this runs one query per invoice visited and stops at
    // the first line that matches.
    engine::Query lines(invoices_.database());
    lines.sql = {"SELECT Notes FROM ARInvDet WHERE ARInvoiceID = :ID"};
    lines.setParam("ID", invoices_.fieldByName("ARInvoiceID").value());
    lines.open();
    for (lines.first(); !lines.eof(); lines.next())
        if (lines.fieldByName("Notes").asString().toUpper().contains(wanted))
            return true;
    return false;
}

void InvoiceSearch::findNext(Field field, const QString& text) {
    State& s = states_[field];
    // This comparison heeds letter case although matching does not: "Pipe" after "pipe" starts a
    // new search.
    if (text != s.text) {
        s.text = text;
        s.restart = true;
    }
    // Taken before any movement, so that a failed search can go back; an empty table has no row to
    // mark.
    const engine::Bookmark saved = invoices_.isEmpty() ? engine::Bookmark() : invoices_.bookmark();
    {
        FrozenRows frozen(invoices_);
        bool found = false;
        // A fresh search tests the first row itself. A continued one skips this and steps on from
        // the row now current, even if the user has moved since the last match.
        if (s.restart) {
            invoices_.first();
            s.restart = false;
            s.matches = 0;
            found = !invoices_.eof() && matches(field, text);
        }
        while (!found) {
            invoices_.next();
            if (invoices_.eof())
                break;
            found = matches(field, text);
        }
        // Returning here leaves the table on the match, and the guard's destructor releases the
        // display.
        if (found) {
            ++s.matches;
            return;
        }
        s.restart = true;
        try {
            if (saved.isValid())
                invoices_.gotoBookmark(saved);
        } catch (const std::exception&) {
            // the invoice shown before is gone: stay at the end
        }
    }
    // The count still holds this pass's matches, since it is cleared only when the next pass
    // begins. The block above has ended, so the display is live again before the error is thrown.
    const QString start = s.matches > 0 ? _("No more invoices with ") : _("No invoices with ");
    throw std::runtime_error((start + "'" + text + "'" + notFoundEnding(field)).toStdString());
}

}  // namespace vorlix::receivables
