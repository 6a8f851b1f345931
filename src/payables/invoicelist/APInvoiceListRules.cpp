// The AP invoice list's rules: see APInvoiceListRules.h.
#include "payables/invoicelist/APInvoiceListRules.h"

#include "engine/Dataset.h"
#include "engine/Field.h"
#include "ui/language/Translate.h"

#include <QStringList>

namespace vorlix::payables {

// Holds the list's decisions as plain functions of their arguments, apart from the description
// search, which keeps its text, a restart flag and a count of matches between calls. The search
// works from the row the dataset stands on, so that row is part of its state as well.
QString apInvoicesFilterText(const APInvoicesFilterChoice& choice, bool filterOn, bool outstanding) {
    if (!filterOn)
        return outstanding ? QStringLiteral("Owing <> 0") : QString();
    QStringList parts;
    if (choice.vendorId > 0)
        parts << QString("(VendorID = %1)").arg(choice.vendorId);
    if (choice.currencyId > 0)
        parts << QString("(CurrencyID = %1)").arg(choice.currencyId);
    if (choice.posted == PostedChoice::Yes)
        parts << "(Posted = true)";
    else if (choice.posted == PostedChoice::No)
        parts << "(Posted <> true)";
    // Vendor 12 with posted No in the Outstanding view gives "(VendorID = 12) AND (Posted <> true)
    // AND (Owing <> 0)".
    if (outstanding)
        parts << "(Owing <> 0)";
    return parts.join(" AND ");
}

QString apInvoicesCaption(bool outstanding, bool filtered) {
    if (outstanding && filtered)
        return _("AP Invoices (Outstanding, Filtered)");
    if (outstanding)
        return _("AP Invoices (Outstanding)");
    if (filtered)
        return _("AP Invoices (Filtered)");
    return _("AP Invoices");
}

// Cutting to nine leaves room for the R within ten characters: "1001" becomes "1001R" and
// "1234567890" becomes "123456789R".
QString reversingInvoiceNo(const QString& number) {
    return number.left(9) + "R";
}

DescriptionSearch::Outcome DescriptionSearch::findNext(engine::Dataset& rows, const QString& text) {
    if (text != lastText_) {
        restart_ = true;
        lastText_ = text;
    }
    const auto matches = [&] {
        return rows.fieldByName("Description").asString().contains(text, Qt::CaseInsensitive);
    };
    if (rows.isEmpty()) {
        restart_ = true;
        return found_ == 0 ? Outcome::NoneFound : Outcome::NoMoreFound;
    }
    const engine::Bookmark start = rows.bookmark();
    rows.disableControls();
    // Switches the controls on again at each way out below, exceptions included.
    const struct Enable {
        engine::Dataset& rows;
        ~Enable() { rows.enableControls(); }
    } enable{rows};
    // The first row is tested here because the loop below begins by moving on and would pass over
    // it.
    if (restart_) {
        rows.first();
        restart_ = false;
        found_ = 0;
        if (matches()) {
            ++found_;
            return Outcome::Found;
        }
    }
    // Starts after the current row, so the match found last time is not found again.
    for (rows.next(); !rows.eof(); rows.next()) {
        if (matches()) {
            ++found_;
            return Outcome::Found;
        }
    }
    // With two matches, the first two calls answer Found and the third NoMoreFound; the call after
    // that begins at the first row again.
    restart_ = true;
    try {
        rows.gotoBookmark(start);
    } catch (const std::exception&) {
        // the row it stood on is gone: the list stays at its end
    }
    return found_ == 0 ? Outcome::NoneFound : Outcome::NoMoreFound;
}

QString DescriptionSearch::message(Outcome outcome, const QString& text) {
    return (outcome == Outcome::NoneFound ? _("No invoices with ") : _("No more invoices with ")) + "'" +
           text + "'" + _(" in description found");
}

}  // namespace vorlix::payables
