// OK's save and Cancel's undo as every entry window of a lined document
// (adjustments, receipts, AP and AR invoices, AP payments) runs them around
// its own header checks: the line being typed settles first, the header
// follows, and errors are shown here so the window only says what comes next.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace vorlix::engine {
class Table;
}

namespace vorlix::ui {
class DBGrid;
}

namespace vorlix::ledger {

class LinedDocument;

// The grid's open editor committed, the line being typed stored (an untouched
// new line dropped), then `saveHeader` when the header is being edited or
// inserted, then both tables' buffers written. False when the editor keeps
// its text, `saveHeader` refuses (it shows its own message), a handler refused
// silently, or an error was shown; true once everything is stored.
bool saveDocumentWork(ui::DBGrid& grid, engine::Table& header, engine::Table& lines,
                      const std::function<bool()>& saveHeader);

// The steps of OK and OK & New, each the window's own.
struct DocumentOkSteps {
    std::function<bool()> save;      // OK's save; false when refused (the message shown)
    std::function<bool()> beginNew;  // a new document begun; false when none could be
    std::function<void()> finish;    // the window closed without asking
    std::function<void()> carryOn;   // the window made ready for the new document
};

// OK (`andNew` false) and OK & New: after the save the lines' snapshot is
// forgotten; OK, or OK & New when no new document begins, closes the window,
// otherwise the window carries on with the new one. False when the save
// refused (the window stays as it was).
bool runDocumentOk(bool andNew, LinedDocument& document, const DocumentOkSteps& steps);

// Posts the checked header. A header already stored under the same key: the
// focus on `keyControl`, `duplicateMessage` shown, false. Other errors reach
// the caller.
bool postDocumentHeader(engine::Table& header, QWidget& keyControl, const QString& duplicateMessage);

// Cancel's work on the lines: the line being typed dropped and the stored
// lines put back from the document's snapshot. False, with the error shown,
// when the lines could not be written back (the header is then left alone so
// Cancel can be repeated).
bool undoLineChanges(engine::Table& lines, LinedDocument& document);

// Tells the window that follows the entry window about the saved document
// `id`; nothing without a listener. Its errors are ignored: that window only
// reads itself again.
void tellListSaved(const std::function<void(qint64)>& onSaved, qint64 id);

}  // namespace vorlix::ledger
