/*
 * Searches the voucher table and leaves its cursor on the voucher found, or throws the message to
 * show when there is none. findNumber() looks the number up directly, while the other searches
 * pass a match test to findNext(), which walks the table. The test reads the header or, through
 * anyLine(), the voucher's lines. states_ remembers for each kind of search its criterion, its
 * hits and whether to start at the top, so that repeating a call steps from hit to hit.
 */
#include "ledger/vouchers/list/JVFinder.h"

#include "engine/DisplayFormat.h"
#include "engine/Table.h"
#include "shell/services/TwoDigitYear.h"
#include "ui/language/Translate.h"

#include <QLocale>
#include <cmath>
#include <stdexcept>

namespace vorlix::ledger {

namespace {

constexpr double kLargestBound = 100'000'000.0;

QString quoted(const QString& text) {
    return "'" + text + "'";
}

// Folds only A to Z; accented letters keep their case, so "É" does not match "é".
QString asciiLower(QString text) {
    for (QChar& c : text)
        if (c >= 'A' && c <= 'Z')
            c = QChar(c.unicode() + ('a' - 'A'));
    return text;
}

// Keeps the grid still while a search walks the table; it repaints once at the end.
class ControlsDisabled {
public:
    explicit ControlsDisabled(engine::Table& t) : t_(t) { t_.disableControls(); }
    ~ControlsDisabled() { t_.enableControls(); }

private:
    engine::Table& t_;
};

QString amountTail(const QString& kind, const QString& fromText, const QString& toText, engine::Currency from,
                   engine::Currency to) {
    const engine::Currency zero;
    if (from > zero && to > zero)
        return kind + " desde " + quoted(fromText) + _(" to ") + quoted(toText) + " hallado";
    if (from > zero)
        return kind + " desde " + quoted(fromText) + " hallado";
    // Also reached when neither bound is above zero.
    return kind + _(" to ") + quoted(toText) + " hallado";
}

}  // namespace

bool containsAsciiCaseless(const QString& text, const QString& part) {
    return asciiLower(text).contains(asciiLower(part), Qt::CaseSensitive);
}

engine::Currency findAmountBound(const QString& text, const QString& refusalStart) {
    bool ok = false;
    double value = QLocale().toDouble(text.trimmed(), &ok);
    // The user's locale is tried first, the plain form with a decimal point only when that fails.
    if (!ok)
        value = text.trimmed().toDouble(&ok);
    // Empty or unreadable text counts as 0, which the amount searches treat as no bound.
    if (!ok)
        value = 0;
    if (!std::isfinite(value) || value < 0 || value > kLargestBound)  // "nan" passes both comparisons
        throw std::runtime_error((refusalStart + engine::formatNumber(kLargestBound, "#,###,##0.00#")).toStdString());
    return engine::Currency::fromDouble(value);
}

JVFinder::JVFinder(engine::Table& tblJV, engine::Table& tblJVDet) : tblJV_(tblJV), tblJVDet_(tblJVDet) {}

// Criteria are kept, yet the next search of any kind begins at the first voucher.
void JVFinder::restartAll() {
    for (FindNextState& s : states_) {
        s.restart = true;
        s.count = 0;
    }
}

void JVFinder::forget(FindKind kind) {
    // With the criterion cleared, the next non-empty one counts as new and starts at the top.
    states_[int(kind)].criterion.clear();
}

void JVFinder::findNumber(const QString& jvText, int period, int year, const QString& periodText) {
    bool ok = false;
    const int number = jvText.trimmed().toInt(&ok);
    if (!ok)
        throw std::runtime_error(shell::notAnIntegerMessage(jvText).toStdString());
    if (period != 0) {
        // The values follow the order of the field names, year before period, unlike the
        // parameters.
        if (!tblJV_.locate({"GLYear", "GLPeriod", "JVNumber"}, {year, period, number}))
            throw std::runtime_error(
                (_("JV ") + quoted(jvText) + _(" not found in period ") + quoted(periodText)).toStdString());
        return;
    }
    if (!tblJV_.locate({"JVNumber"}, {number}))
        throw std::runtime_error((_("JV ") + quoted(jvText) + _(" not found")).toStdString());
}

bool JVFinder::anyLine(const std::function<bool(engine::Currency, const QString&)>& test) {
    const QVariant jvid = tblJV_.fieldByName("JVID").value();
    // Using the same id for both ends limits the walk to this voucher's lines. The range stays set
    // on return.
    tblJVDet_.setRange({jvid}, {jvid});
    for (tblJVDet_.first(); !tblJVDet_.eof(); tblJVDet_.next())
        if (test(tblJVDet_.fieldByName("GLAmount").asCurrency(), tblJVDet_.fieldByName("LineDescription").asString()))
            return true;
    return false;
}

// With hits on vouchers 1 and 3 of three, the first call stops on 1 and the second on 3. The third
// finds nothing, returns to 3 and throws "No more JVs with"; the fourth starts again at the top.
void JVFinder::findNext(FindKind kind, const QString& criterion, const Match& match, const QString& tail) {
    FindNextState& state = states_[int(kind)];
    if (criterion != state.criterion) {
        state.restart = true;
        state.criterion = criterion;
    }
    const engine::Bookmark start = tblJV_.isEmpty() ? engine::Bookmark() : tblJV_.bookmark();
    {
        // Lives only in this block, so the controls are enabled again before the message is
        // thrown.
        ControlsDisabled still(tblJV_);
        bool found = false;
        if (state.restart) {
            tblJV_.first();
            state.restart = false;
            state.count = 0;
            // On a restart the first voucher itself is tested. Otherwise the walk moves on before
            // testing, or the last hit would be found again.
            found = !tblJV_.eof() && match();
        }
        while (!found && !tblJV_.eof()) {
            tblJV_.next();
            found = !tblJV_.eof() && match();
        }
        if (found) {
            ++state.count;
            return;
        }
        // Set before the cursor goes back, so the next call starts over even if the bookmark
        // fails.
        state.restart = true;
        try {
            if (start.isValid())
                tblJV_.gotoBookmark(start);
        } catch (const std::exception&) {
            // The voucher where the search began is gone; stay where the walk ended.
        }
    }
    throw std::runtime_error(((state.count > 0 ? _("No more JVs with ") : _("No JVs with ")) + tail).toStdString());
}

void JVFinder::findDescription(const QString& text) {
    findNext(
        FindKind::Description, text,
        [&] { return containsAsciiCaseless(tblJV_.fieldByName("TransDescription").asString(), text); },
        quoted(text) + _(" in description found"));
}

void JVFinder::findLineDescription(const QString& text) {
    // A voucher counts as one hit however many of its lines match.
    findNext(
        FindKind::LineDescription, text,
        [&] { return anyLine([&](engine::Currency, const QString& line) { return containsAsciiCaseless(line, text); }); },
        quoted(text) + _(" in description found"));
}

void JVFinder::findDebit(engine::Currency from, engine::Currency to, const QString& fromText, const QString& toText) {
    const engine::Currency zero;
    // The criterion is built from the amounts, not the typed texts, so "5" and "5.00" continue the
    // same search. The bar keeps 1 and 23 apart from 12 and 3.
    findNext(
        FindKind::Debit, from.toPlainString() + "|" + to.toPlainString(),
        [&] {
            return anyLine([&](engine::Currency amount, const QString&) {
                // An upper bound of 0 means none: from 100 to 0 finds a debit of 250.
                return amount > zero && amount >= from && (to <= zero || amount <= to);
            });
        },
        amountTail(_("Debit"), fromText, toText, from, to));
}

void JVFinder::findCredit(engine::Currency from, engine::Currency to, const QString& fromText, const QString& toText) {
    const engine::Currency zero;
    findNext(
        FindKind::Credit, from.toPlainString() + "|" + to.toPlainString(),
        [&] {
            return anyLine([&](engine::Currency amount, const QString&) {
                // Credits are negative, so the sign is turned before comparing: from 50 to 100
                // finds -75.
                return amount < zero && -amount >= from && (to <= zero || -amount <= to);
            });
        },
        amountTail(_("Credit"), fromText, toText, from, to));
}

}  // namespace vorlix::ledger
