/*
 * Turns the placed text of a report into one worksheet. A first pass collects the left edges of
 * the texts on all pages as the column grid; a second writes each page's text rows below those of
 * the page before. Lines, shapes and images add no columns. The workbook reaches the disk when it
 * is closed, so that is where write errors show.
 */
#include "report/output/XlsxExport.h"

#include "report/engine/ReportDocument.h"
#include "ui/language/Translate.h"

#include <xlsxwriter.h>

#include <QStringList>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>

namespace vorlix::report {

namespace {

constexpr double mmPerCharacter = 2.0;  // Excel column widths are in characters

// Rounded to whole millimetres so that slightly shifted items share a column: 20.1 and 20.4 both
// give 20.
int columnKey(const ReportItem& item) {
    return int(std::lround(item.rect.left()));
}

// One cell format per (bold, number format), created on first use.
class Formats {
  public:
    explicit Formats(lxw_workbook* book) : book_(book) {}

    lxw_format* get(bool bold, const QString& numberFormat) {
        // A new key starts as a null pointer and is filled in below. The workbook owns the
        // formats, so nothing is freed here.
        auto& format = formats_[{bold, numberFormat}];
        if (!format) {
            format = workbook_add_format(book_);
            if (bold)
                format_set_bold(format);
            if (!numberFormat.isEmpty())
                format_set_num_format(format, excelNumberFormat(numberFormat).toUtf8().constData());
        }
        return format;
    }

  private:
    lxw_workbook* book_;
    std::map<std::pair<bool, QString>, lxw_format*> formats_;
};

// Frees the workbook when an exception leaves writeXlsx early.
struct WorkbookCloser {
    void operator()(lxw_workbook* book) const { workbook_close(book); }
};

}  // namespace

QString excelNumberFormat(const QString& displayFormat) {
    QString result;
    bool inLetters = false;
    for (const QChar c : displayFormat) {
        if (c.isLetter() != inLetters) {
            result += '"';
            inLetters = c.isLetter();
        }
        result += c;
    }
    if (inLetters)
        result += '"';
    return result;
}

void writeXlsx(const ReportDocument& document, const QString& path) {
    std::set<int> lefts;
    for (const ReportPage& page : document.pages) {
        for (const ReportItem& item : page.items) {
            if (item.kind == ReportItem::Kind::Text && !item.text.isEmpty())
                lefts.insert(columnKey(item));
        }
    }
    const std::vector<int> columns(lefts.begin(), lefts.end());
    auto columnOf = [&columns](const ReportItem& item) {
        // The list is sorted and free of duplicates, so the position found is the column index.
        return lxw_col_t(std::lower_bound(columns.begin(), columns.end(), columnKey(item)) - columns.begin());
    };

    const QByteArray file = path.toUtf8();
    lxw_workbook* book = workbook_new(file.constData());
    if (!book)
        throw std::runtime_error(_("Unable to write the file %1.").arg(path).toStdString());
    std::unique_ptr<lxw_workbook, WorkbookCloser> closer(book);
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    Formats formats(book);

    for (size_t i = 0; i < columns.size(); ++i) {
        // Edges at 10 and 50 mm give the first column 40 mm, or 20 characters. The last has no
        // right neighbour and gets 30 mm, or 15.
        const double widthMm = i + 1 < columns.size() ? columns[i + 1] - columns[i] : 30;
        worksheet_set_column(sheet, lxw_col_t(i), lxw_col_t(i), widthMm / mmPerCharacter, nullptr);
    }

    lxw_row_t row = 0;
    for (const ReportPage& page : document.pages) {
        for (const auto& items : textRows(page)) {
            // Items that share a column in one row become one cell.
            std::map<lxw_col_t, std::vector<const ReportItem*>> cells;
            for (const ReportItem* item : items)
                cells[columnOf(*item)].push_back(item);
            for (const auto& [column, cellItems] : cells) {
                const ReportItem& first = *cellItems.front();
                const TextNumber* number = page.number(first);
                lxw_format* format = formats.get(first.font.bold(), number ? number->format : QString());
                // A cell is numeric only when a single item with a value fills it. Several items
                // are joined with spaces as text, formatted like the first.
                if (cellItems.size() == 1 && number && number->value) {
                    worksheet_write_number(sheet, row, column, *number->value, format);
                } else {
                    QStringList texts;
                    for (const ReportItem* item : cellItems)
                        texts << item->text;
                    worksheet_write_string(sheet, row, column, texts.join(' ').toUtf8().constData(), format);
                }
            }
            ++row;
        }
    }

    // release() keeps the closer from closing the workbook a second time, as workbook_close also
    // frees it.
    const lxw_error error = workbook_close(closer.release());
    if (error != LXW_NO_ERROR)
        throw std::runtime_error(_("Unable to write the file %1.").arg(path).toStdString() + " (" +
                                 lxw_strerror(error) + ")");
}

}  // namespace vorlix::report
