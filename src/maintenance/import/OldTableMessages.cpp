/*
 * Words two messages of the import: the warning for an old table that could not be read, and the
 * error for a row refused as a duplicate. A file in the fixed list below gets its own warning with
 * a second line naming the version before which its absence is expected; another file gets a
 * general sentence.
 */
#include "OldTableMessages.h"

#include "ui/language/Translate.h"

namespace vorlix::maintenance {

namespace {

// The entries hold plain untranslated text, which N_ marks for the catalogue; the translation
// happens in missingTableWarning(), in the language running at that moment. A new entry needs N_
// around both texts, or they would not be collected for translation.
struct OptionalTable {
    const char* file;
    const char* text;
    const char* versionLine;
};

// Tables that earlier versions did not have: their absence is expected there.
constexpr OptionalTable kOptionalTables[] = {
    {"Users.DAT", N_("Security data could not be imported..."),
     N_("Ignore this message if importing from a version prior to v1.6g")},
    {"ItemType.DAT", N_("Item Type data could not be imported..."),
     N_("Ignore this message if importing from a version prior to v1.7")},
    {"ItemSubtype.DAT", N_("Item Subtype data could not be imported..."),
     N_("Ignore this message if importing from a version prior to v2012.3")},
    {"Warehse.DAT", N_("Warehouse data could not be imported..."),
     N_("Ignore this message if importing from a version prior to v2.0")},
    {"IBalance.DAT", N_("Item Balance data could not be imported..."),
     N_("Ignore this message if importing from a version prior to v2.0")},
    {"IHist.DAT", N_("Inventory History data could not be imported..."),
     N_("Ignore this message if importing from a version prior to v2.0")},
    {"IReceipt.DAT", N_("Inventory Receipts data could not be imported..."),
     N_("Ignore this message if importing from a version prior to v2.0")},
    {"IRecDet.DAT", N_("Inventory Receipt Detail data could not be imported..."),
     N_("Ignore this message if importing from a version prior to v2.0")},
    {"IAdjust.DAT", N_("Inventory Adjustments data could not be imported..."),
     N_("Ignore this message if importing from a version prior to v2.0")},
    {"IAdjDet.DAT", N_("Inventory Adjustment Detail data could not be imported..."),
     N_("Ignore this message if importing from a version prior to v2.0")},
    {"Logo.DAT", N_("Logo data could not be imported..."),
     N_("Ignore this message if importing from a version prior to v2.30")},
    {"GLAcSub1.DAT", N_("GL subaccount 1 data could not be imported..."),
     N_("Ignore this message if importing from a version prior to v3.00")},
    {"GLAcSub2.DAT", N_("GL subaccount 2 data could not be imported..."),
     N_("Ignore this message if importing from a version prior to v3.00")},
    {"GLAcSub3.DAT", N_("GL subaccount 3 data could not be imported..."),
     N_("Ignore this message if importing from a version prior to v3.00")},
    {"VendType.DAT", N_("Vendor Type data could not be imported..."),
     N_("Ignore this message if importing from a version prior to v3.17")},
    {"VendGLAC.DAT", N_("Vendor GL Accounts data could not be imported..."),
     N_("Ignore this message if importing from a version prior to v2018")},
};

}  // namespace

QString missingTableWarning(const QString& fileName) {
    // Letter case is ignored but the extension counts: "users.dat" finds its entry, "Users" does
    // not and falls through to the general text.
    for (const OptionalTable& t : kOptionalTables)
        if (fileName.compare(t.file, Qt::CaseInsensitive) == 0)
            return _(t.text) + "\r" + _(t.versionLine);
    // The leading space belongs to the translated phrase, so a translation has to keep it or the
    // file name runs into the next word.
    return fileName + _(" data could not be imported.");
}

// The engine's text stands unchanged between blank lines made by doubled carriage returns, so the
// user can see which key was refused as the engine words it.
QString duplicateKeyMessage(const QString& fileName, const QString& engineMessage) {
    return _("An error occurred while trying to import data from ") + fileName + "\r" +
           _("This version does not allow duplicate data such as item number, customer number, etc.") + "\r" +
           _("See following message for details...") + "\r\r" + engineMessage + "\r\r" +
           _("This must be corrected using the old version of the program before data can be imported.");
}

}  // namespace vorlix::maintenance
