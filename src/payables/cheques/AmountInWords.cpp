/*
 * Spells a currency amount for a cheque in groups of three digits. AmountInWords rounds to cents,
 * splits off billions, millions and thousands, and has HundredsToWords spell each count; that
 * works down through TensToWords to OnesToWords. Zero spells as empty text at each of these levels
 * and appendWords drops empty parts, so no stray blanks arise. The functions share no state.
 */
#include "payables/cheques/AmountInWords.h"

#include "ui/language/Translate.h"

#include <cstdint>

namespace vorlix::payables {

QString OnesToWords(int n) {
    switch (n) {
        case 1: return _("One");
        case 2: return _("Two");
        case 3: return _("Three");
        case 4: return _("Four");
        case 5: return _("Five");
        case 6: return _("Six");
        case 7: return _("Seven");
        case 8: return _("Eight");
        case 9: return _("Nine");
        default: return {};
    }
}

namespace {

// Takes 10 to 19 from TensToWords; the default stands for 19.
QString teenWord(int n) {
    switch (n) {
        case 10: return _("Ten");
        case 11: return _("Eleven");
        case 12: return _("Twelve");
        case 13: return _("Thirteen");
        case 14: return _("Fourteen");
        case 15: return _("Fifteen");
        case 16: return _("Sixteen");
        case 17: return _("Seventeen");
        case 18: return _("Eighteen");
        default: return _("Nineteen");
    }
}

// The default stands for 9, so n must stay below 100 in TensToWords.
QString tensWord(int tens) {
    switch (tens) {
        case 2: return _("Twenty");
        case 3: return _("Thirty");
        case 4: return _("Forty");
        case 5: return _("Fifty");
        case 6: return _("Sixty");
        case 7: return _("Seventy");
        case 8: return _("Eighty");
        default: return _("Ninety");
    }
}

void appendWords(QString& text, const QString& words) {
    if (words.isEmpty())
        return;
    if (!text.isEmpty())
        text += ' ';
    text += words;
}

}  // namespace

QString TensToWords(int n) {
    if (n <= 9)
        return OnesToWords(n);
    if (n <= 19)
        return teenWord(n);
    QString text = tensWord(n / 10);
    appendWords(text, OnesToWords(n % 10));
    return text;
}

QString HundredsToWords(int n) {
    if (n < 100)
        return TensToWords(n);
    QString text = TensToWords(n / 100) + _(" Hundred");
    appendWords(text, TensToWords(n % 100));
    return text;
}

QString AmountInWords(int width, engine::Currency amount) {
    // Rounded to cents first (half away from zero), so that 12.995 reads Thirteen, not Twelve.
    const std::int64_t units = amount.units() < 0 ? -amount.units() : amount.units();
    // The units are ten-thousandths: 12.995 is 129950, and (129950 + 50) / 100 gives 1300 cents,
    // so 13 whole and 0 cents.
    const std::int64_t totalCents = (units + 50) / 100;
    std::int64_t whole = totalCents / 100;
    const int cents = int(totalCents % 100);
    if (whole > 1999999999)
        return _("Number beyond +/- 1,999,999,999");

    QString text;
    const struct {
        std::int64_t size;
        const char* name;
    } groups[] = {{1000000000, N_(" Billion")}, {1000000, N_(" Million")}, {1000, N_(" Thousand")}};
    for (const auto& group : groups) {
        const int count = int(whole / group.size);
        // 1002003 gives "One Million", then "Two Thousand", and leaves 3 for the append after the
        // loop. A count of 0 needs no remainder, as whole is already below the group's size.
        if (count > 0) {
            appendWords(text, HundredsToWords(count) + _(group.name));
            whole %= group.size;
        }
    }
    appendWords(text, HundredsToWords(int(whole)));
    // 0.45 has no whole part, so it reads ***Zero***45/100.
    if (text.isEmpty())
        text = _("Zero");
    if (amount.units() < 0)
        text = _("Minus ") + text;
    // 5 cents print as 05/100. A line exactly `width` long still fits; a longer one is replaced,
    // not cut.
    const QString line = "***" + text + "***" + QString::asprintf("%2.2d/100", cents);
    return line.size() > width ? _("Too Long") : line;
}

}  // namespace vorlix::payables
