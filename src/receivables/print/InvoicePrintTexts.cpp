/*
 * Builds the printed invoice's computed strings from values passed in, keeping no state between
 * calls. TermsWords::read fetches its words through invoiceWord, and termsLine then joins them
 * with one invoice's terms. termsLine and taxDescriptionRate both format percentages with
 * rateText, so a rate looks the same in either place.
 */
#include "receivables/print/InvoicePrintTexts.h"

#include "platform/ProfileFile.h"
#include "ui/language/Translate.h"

#include <QLocale>

namespace vorlix::receivables {

PrintedAddress printedAddress(const QString& addressLine2, const QString& city, const QString& stateProv,
                              const QString& zipCode, const QString& country) {
    QString cityLine = city;
    if (!stateProv.isEmpty())
        cityLine += ", " + stateProv;
    if (!zipCode.isEmpty())
        cityLine += "  " + zipCode;
    if (!addressLine2.isEmpty())
        return {addressLine2, cityLine, country};
    return {cityLine, country, QString()};
}

QString invoiceWord(const platform::ProfileFile& settings, const char* key) {
    const QString english = QString::fromUtf8(key);
    // The English text is the settings key whatever language the program runs in; only the
    // fallback is translated.
    return settings.valueExists("Invoice", english) ? settings.readString("Invoice", english) : _(key);
}

TermsWords TermsWords::read(const platform::ProfileFile& settings) {
    return {invoiceWord(settings, N_("Terms")), invoiceWord(settings, N_("C.O.D.")),
            invoiceWord(settings, N_("Prepayment")), invoiceWord(settings, N_("Payable on Receipt")),
            invoiceWord(settings, N_("Net"))};
}

QString termsLine(const TermsWords& words, const InvoiceTerms& terms) {
    QString line = words.terms + ": ";
    // The first kind of terms that applies wins: own text, C.O.D., prepayment, then discount and
    // net days. A 2% discount in 10 days with net days 0 gives "Terms: 2% 10   Payable on
    // Receipt".
    if (!terms.termsText.isEmpty())
        return line + terms.termsText;
    if (terms.cod)
        return line + words.cod;
    if (terms.prepayment)
        return line + words.prepayment;
    if (terms.discPC.toDouble() > 0) {
        const QString days = terms.discDays.isNull() ? QString("0") : QString::number(terms.discDays.toInt());
        line += rateText(terms.discPC.toDouble()) + "% " + days + "   ";
    }
    const int netDays = terms.netDays.toInt();
    return line + (netDays != 0 ? words.net + " " + QString::number(netDays) : words.payableOnReceipt);
}

QString rateText(double rate) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Fifteen significant digits keep binary rounding noise out, so 9.975 prints as 9.975 and 7.0
    // as 7.
    return locale.toString(rate, 'g', 15);
}

QString taxDescriptionRate(const QString& description, const QString& taxName, double rate) {
    if (rate > 0 && !taxName.contains("Quebec"))
        return description + " @ " + rateText(rate) + "%";
    return description;
}

QString applicableTaxCodes(const QString& lineTaxCodes, const QString& tax1Code, const QString& tax2Code) {
    QString codes;
    for (const QChar code : lineTaxCodes.left(3)) {
        // Emptiness is tested first, because an empty tax code has no character to index. Line
        // codes "GPX" with tax codes "G" and "P" give "GP".
        if ((!tax1Code.isEmpty() && code == tax1Code[0]) || (!tax2Code.isEmpty() && code == tax2Code[0]))
            codes += code;
    }
    return codes.left(2);  // the printed column holds two
}

}  // namespace vorlix::receivables
