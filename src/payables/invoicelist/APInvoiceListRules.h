// The AP invoice list's rules that need no widget: the filter text and caption
// of each view, the number of a reversing copy, and the description search
// that steps through the list one match per call.
#pragma once

#include "payables/common/PostedChoice.h"

#include <QString>

namespace vorlix::engine {
class Dataset;
}

namespace vorlix::payables {

// The filter dialog's selections; 0 means none.
struct APInvoicesFilterChoice {
    qint64 vendorId = 0;
    qint64 currencyId = 0;
    PostedChoice posted = PostedChoice::All;

    // False when nothing is chosen: OK then turns the filter off.
    bool chosen() const { return vendorId > 0 || currencyId > 0 || posted != PostedChoice::All; }
};

// The list's filter text: the chosen conditions joined by " AND ", "(Owing <> 0)"
// last in the Outstanding view. Without a filter only the Outstanding view
// filters ("Owing <> 0"); empty means unfiltered.
QString apInvoicesFilterText(const APInvoicesFilterChoice& choice, bool filterOn, bool outstanding);

// "AP Invoices", with "(Outstanding)", "(Filtered)" or both; translated.
QString apInvoicesCaption(bool outstanding, bool filtered);

// The number of a Copy -ve: at most the first 9 characters, then "R".
QString reversingInvoiceNo(const QString& number);

// Find by description: each call stands the list on the next row whose
// Description contains the text, ignoring case; a new text starts again at
// the first row.
class DescriptionSearch {
  public:
    enum class Outcome { Found, NoneFound, NoMoreFound };

    // Restarts the next search (the find dialog shows again).
    void restart() { restart_ = true; }

    // Found: the list stands on the match. Otherwise the list is back on the
    // row it stood on and the next call restarts.
    Outcome findNext(engine::Dataset& rows, const QString& text);
    // "No invoices with 'text' in description found" or "No more ...".
    static QString message(Outcome outcome, const QString& text);

  private:
    QString lastText_;
    bool restart_ = true;
    int found_ = 0;
};

}  // namespace vorlix::payables
