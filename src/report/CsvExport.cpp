/*
 * Writes a dataset to a comma-separated UTF-8 file, with the layout supplying the header and each
 * row's cells. exportCsv() asks for the name, shows progress and returns to the row the user was
 * on; writeCsv() does the writing and reports failure by throwing. Cells are joined as they come,
 * so the layout must quote its texts with CsvQuote().
 */
#include "report/CsvExport.h"

#include "engine/Dataset.h"
#include "engine/Field.h"
#include "ui/Dialogs.h"
#include "ui/WaitCursor.h"

#include <QApplication>
#include <QLocale>
#include <QProgressDialog>
#include <QSaveFile>
#include <memory>
#include <stdexcept>

namespace vorlix::report {

namespace {

constexpr qint64 kChunkBytes = 1 << 20;
constexpr qint64 kProgressStep = 2000;

void writeChunk(QSaveFile& file, QByteArray& buffer) {
    // A short write counts as failure, and the buffer is emptied only after all of it was taken.
    if (file.write(buffer) != buffer.size())
        throw std::runtime_error(file.errorString().toStdString());
    buffer.clear();
}

// Progress over the rows, shown only where a window can be.
std::unique_ptr<QProgressDialog> progressDialog(qint64 rowCount) {
    // Without a widget application there is no dialog, and the caller's progress callback then
    // does nothing.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return nullptr;
    // The dialog counts in int, so larger row counts are capped. The null button text leaves out
    // the cancel button.
    auto dialog = std::make_unique<QProgressDialog>(QString(), QString(), 0, int(std::min<qint64>(rowCount, INT_MAX)));
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setMinimumDuration(500);
    return dialog;
}

}  // namespace

QString CsvQuote(const QString& text) {
    // Empty text stays without quotes. Otherwise inner quotes are doubled: 5" pipe becomes "5""
    // pipe".
    if (text.isEmpty())
        return text;
    QString quoted;
    quoted.reserve(text.size() + 2);
    quoted += u'"';
    if (text.contains(u'"'))
        quoted += QString(text).replace(u'"', QStringLiteral("\"\""));
    else
        quoted += text;
    quoted += u'"';
    return quoted;
}

QString csvAmount(const engine::Field& field) {
    // Null gives an empty cell, distinct from an amount of 0.
    return field.isNull() ? QString() : field.asCurrency().toPlainString();
}

QString csvInteger(const engine::Field& field) {
    return field.isNull() ? QString() : QString::number(field.asInteger());
}

QString csvNumber(const engine::Field& field) {
    // The shortest digits that read back to the same double, so 0.1 is written as 0.1.
    return field.isNull() ? QString() : QString::number(field.asFloat(), 'g', QLocale::FloatingPointShortest);
}

void writeCsv(engine::Dataset& rows, const CsvExport& layout, const QString& fileName,
              const std::function<void(qint64 done)>& progress) {
    // Data goes to a temporary file that replaces the target only at commit(), so an exception on
    // the way leaves an existing file as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error(file.errorString().toStdString());
    QByteArray buffer = layout.header.join(',').toUtf8() + "\r\n";
    qint64 done = 0;
    // Grids over the rows would follow every row and page through them by
    // position; they are told once, at the end.
    rows.disableControls();
    try {
        // Lives only inside the try block, so the one-pass read has ended before the controls are
        // enabled again, on success and on failure.
        engine::SequentialRead wholeSet(rows);
        for (rows.first(); !rows.eof(); rows.next()) {
            buffer += layout.line(rows).join(',').toUtf8();
            buffer += "\r\n";
            if (buffer.size() >= kChunkBytes)
                writeChunk(file, buffer);
            if (progress && ++done % kProgressStep == 0)
                progress(done);
        }
    } catch (...) {
        rows.enableControls();
        throw;
    }
    rows.enableControls();
    writeChunk(file, buffer);
    if (!file.commit())
        throw std::runtime_error(file.errorString().toStdString());
}

bool exportCsv(engine::Dataset& rows, const CsvExport& layout) {
    const QString fileName = ui::dialogs().saveFile(
        {QString(), "csv", "CSV (delimitado por comas) (*.csv)|*.csv", layout.proposedName + ".csv"});
    if (fileName.isEmpty())
        return false;
    QString failure;
    {
        ui::WaitCursor hourglass;
        // Taken before the export, which leaves the dataset at its end.
        const engine::Bookmark here = rows.bookmark();
        rows.disableControls();
        auto progress = progressDialog(rows.recordCount());
        try {
            writeCsv(rows, layout, fileName, [&progress](qint64 done) {
                if (progress)
                    progress->setValue(int(std::min<qint64>(done, progress->maximum())));
            });
        } catch (const std::exception& e) {
            // Kept for later, so the message appears after the row is restored and the hourglass
            // is gone.
            failure = QString::fromUtf8(e.what());
        }
        // Closes the progress window before the row is restored and any error is shown.
        progress.reset();
        try {
            if (rows.bookmarkValid(here))
                rows.gotoBookmark(here);
        } catch (const std::exception&) {
            // the row went away meanwhile: the first row stays current
        }
        rows.enableControls();
    }
    if (!failure.isEmpty()) {
        ui::dialogs().error(failure);
        return false;
    }
    return true;
}

}  // namespace vorlix::report
