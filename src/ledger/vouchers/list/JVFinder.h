// The searches of the JV find dialog over the JV list's voucher table: by
// number (and period), and the find-next searches by description, line
// description, debit or credit line size. They only move the list's current
// row, in its order and within its filter. A find-next search remembers where
// it stands, so each further call finds the next voucher; a search that finds
// nothing returns to where it began and throws the message for the user.
#pragma once

#include "engine/Currency.h"

#include <QString>
#include <functional>

namespace vorlix::engine {
class Table;
}

namespace vorlix::ledger {

// Where one find-next search stands.
struct FindNextState {
    QString criterion;  // of the last run ("" = forgotten)
    bool restart = true;
    int count = 0;  // finds since the last restart
};

enum class FindKind { Description, LineDescription, Debit, Credit };

// Reads an amount bound of the dialog: text that is not a number is 0; a value
// from 0 to 100,000,000 comes back rounded to four decimals. Otherwise throws
// std::runtime_error with `refusalStart` followed by the limit.
engine::Currency findAmountBound(const QString& text, const QString& refusalStart);

class JVFinder {
public:
    // tblJV: the list's open voucher table; tblJVDet: its line table (index on JVID, Seq).
    JVFinder(engine::Table& tblJV, engine::Table& tblJVDet);

    // Every search starts again at the first voucher, with no finds counted.
    void restartAll();
    // Forgets the last-run criterion of one search (its edits were emptied).
    void forget(FindKind kind);

    // Locates `jvText` in period/year (year and period 0: in any period, the
    // first in the list's order). Throws std::runtime_error with the message
    // naming the number (and `periodText`) when there is none.
    void findNumber(const QString& jvText, int period, int year, const QString& periodText);

    // Find-next searches; return with the found voucher current, or throw.
    void findDescription(const QString& text);
    void findLineDescription(const QString& text);
    void findDebit(engine::Currency from, engine::Currency to, const QString& fromText, const QString& toText);
    void findCredit(engine::Currency from, engine::Currency to, const QString& fromText, const QString& toText);

    const FindNextState& state(FindKind kind) const { return states_[int(kind)]; }

private:
    using Match = std::function<bool()>;
    void findNext(FindKind kind, const QString& criterion, const Match& match, const QString& tail);
    bool anyLine(const std::function<bool(engine::Currency amount, const QString& text)>& test);

    engine::Table& tblJV_;
    engine::Table& tblJVDet_;
    FindNextState states_[4];
};

// `text` holds `part`, the letters a to z compared without regard to case and
// every other character exactly.
bool containsAsciiCaseless(const QString& text, const QString& part);

}  // namespace vorlix::ledger
