// Type-ahead of the select company dialog: each key typed into the text box
// selects the first company that begins with the text typed so far.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace vorlix::shell {

struct TypeAheadState {
    QString text;
    int selectionStart = 0;
    int selectionLength = 0;
};

struct TypeAheadMatch {
    int row;              // the list entry to select
    TypeAheadState edit;  // what the text box then shows
};

inline constexpr QChar kBackspace = QChar(0x08);

// The match for `key` (kBackspace or a typed character) pressed in `edit` over
// the list `entries`; compared without regard to case. After a character the
// text box shows the whole entry with the part after the typed text selected;
// after Backspace it shows the shortened text. No match: std::nullopt (the
// dialog beeps and drops the key).
std::optional<TypeAheadMatch> CompanyTypeAhead(const QStringList& entries, const TypeAheadState& edit, QChar key);

}  // namespace vorlix::shell
