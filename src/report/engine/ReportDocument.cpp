/*
 * Puts a page's text items into reading order. textRows sorts them by top, cuts them into rows and
 * then sorts each row by left edge; pageText joins the result. The rows hold pointers into the
 * page's items, so the page must stay unchanged while they are used.
 */
#include "report/engine/ReportDocument.h"

#include <QStringList>
#include <algorithm>

namespace vorlix::report {

std::vector<std::vector<const ReportItem*>> textRows(const ReportPage& page) {
    std::vector<const ReportItem*> texts;
    for (const ReportItem& item : page.items) {
        if (item.kind == ReportItem::Kind::Text && !item.text.isEmpty())
            texts.push_back(&item);
    }
    std::stable_sort(texts.begin(), texts.end(),
                     [](const ReportItem* a, const ReportItem* b) { return a->rect.top() < b->rect.top(); });

    std::vector<std::vector<const ReportItem*>> rows;
    for (const ReportItem* item : texts) {
        // The distance is measured from the row's first, topmost item, so a row cannot drift
        // downwards: tops 10.0, 10.4 and 10.8 give the rows 10.0, 10.4 and 10.8 alone.
        if (rows.empty() || item->rect.top() - rows.back().front()->rect.top() > 0.5)
            rows.emplace_back();
        rows.back().push_back(item);
    }
    for (auto& row : rows) {
        std::stable_sort(row.begin(), row.end(), [](const ReportItem* a, const ReportItem* b) {
            return a->rect.left() < b->rect.left();
        });
    }
    return rows;
}

QString ReportDocument::pageText(int index) const {
    QStringList lines;
    for (const auto& row : textRows(pages.at(index))) {
        QStringList cells;
        for (const ReportItem* item : row)
            cells << item->text;
        lines << cells.join(" | ");
    }
    return lines.join('\n');
}

}  // namespace vorlix::report
