/*
 * Turns a field's type, size and display format into sample texts and measures them in a given
 * font. widestCandidates supplies the texts and cellWidth their largest width, which DBGrid weighs
 * against the design width and the title.
 */
#include "ui/controls/ColumnWidth.h"

#include "engine/DisplayFormat.h"
#include "engine/Field.h"

#include <QDate>
#include <QFontMetrics>

namespace vorlix::ui {

namespace {

constexpr int kShortText = 12;
// The view's text margins on both sides and the grid line.
constexpr int kCellPadding = 12;

// Which month name is widest depends on language and font, so all twelve are returned for
// measuring.
QStringList monthDates(const QString& format) {
    QStringList texts;
    for (int month = 1; month <= 12; ++month)
        texts << engine::formatDate(QDate(2026, month, 28), format);  // the 28th exists in every month
    return texts;
}

// "#,###,##0.00#;(#,###,##0.00#)" gives "9,999,999.999" and "(9,999,999.999)".
QStringList filledSections(const QString& format) {
    QStringList texts;
    // Each section between semicolons becomes a text of its own. Quotes are dropped, and
    // characters other than digit places stay, as they take up room too.
    for (QString section : format.split(';')) {
        section.remove('"');
        for (QChar& c : section)
            if (c == '#' || c == '0')
                c = '9';
        texts << section;
    }
    return texts;
}

}  // namespace

QStringList widestCandidates(const engine::Field& field) {
    switch (field.type()) {
        case engine::FieldType::Date:
            return monthDates(field.displayFormat);
        case engine::FieldType::Smallint:
        case engine::FieldType::Integer:
        case engine::FieldType::AutoInc:
        case engine::FieldType::Float:
        case engine::FieldType::Currency:
            return field.displayFormat.isEmpty() ? QStringList() : filledSections(field.displayFormat);
        case engine::FieldType::String:
            // A size of 6 gives "000000"; a size of 30 gives nothing, which leaves the width open.
            return field.size() > 0 && field.size() <= kShortText ? QStringList{QString(field.size(), '0')}
                                                                  : QStringList();
        default:
            return {};
    }
}

// Padding is added per text, so advances of 50 and 64 give 76, while an empty list gives 0.
int cellWidth(const QFontMetrics& metrics, const QStringList& texts) {
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text) + kCellPadding);
    return widest;
}

}  // namespace vorlix::ui
