// What the entry windows of the item documents (adjustments, receipts) add to
// every lined document's window: item lines (the item picker and lookups), the
// copy of a stored document, and the window's layout with the plain line
// buttons and OK, OK & New, Cancel and Help.
#pragma once

#include "ledger/common/LinedDocumentWindow.h"

#include <QStringList>
#include <QVariantList>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

namespace vorlix::inventory {

class ItemLineGrid;

class ItemDocumentWindow : public ledger::LinedDocumentWindow {
    Q_OBJECT
  public:
    ~ItemDocumentWindow() override;

    // The item picker for the current line; `firstKey` is a key typed in the grid.
    void DBGrid1EditButtonClick(const QString& firstKey = {}) override;

  protected:
    ItemDocumentWindow(QWidget* parent, const ledger::LinedDocumentLayout& layout, const char* entryName,
                       const char* listName);

    // `w` when `ok`; otherwise `w` deleted and nullptr.
    template <class Window>
    static Window* keptIf(Window* w, bool ok) {
        if (ok)
            return w;
        delete w;
        return nullptr;
    }

    // A new document of `Window` filled from the stored one `id`: its header
    // `fields` copied and its lines stored at once under the new id (Cancel
    // removes them), titled `caption`. nullptr when there is no such document,
    // the numbering was cancelled or the copy failed (the message shown).
    template <class Window>
    static Window* copyOf(qint64 id, const QStringList& fields, const QString& caption, QWidget* parent) {
        const std::optional<QVariantList> values = storedHeaderFields(Window::layout(), id, fields);
        if (!values)
            return nullptr;
        Window* w = Window::createNew(parent);
        if (w == nullptr)
            return nullptr;
        return keptIf(w, w->fillCopy(id, fields, *values, caption));
    }

    // Hooks the lines table (the item lookups, the snapshot before the first
    // change, key and Seq of new lines, buffers written at once) and opens it;
    // `checkLine` refuses a line about to be stored by throwing.
    void setUpLines(const std::function<void(engine::Dataset&)>& checkLine);

    // The window laid out: `header`, the lines grid showing `columns` with its
    // line buttons, then OK, OK & New, Cancel and Help (`helpContext`). Shift+Tab
    // from the grid goes to `backTab`, `bold` controls and the grid get a bold
    // font; `firstControl` has the focus when shown and after OK & New; the
    // first show sizes the window to `gridLines` lines.
    void buildWindow(QWidget* header, const std::vector<ui::GridColumn>& columns, int helpContext,
                     QWidget& backTab, QWidget& firstControl, std::initializer_list<QWidget*> bold,
                     int gridLines);

    // The title of a new document, but for a copy's caption while its lines are being changed.
    void showNewTitle(const QString& title, const QString& copiedTitle);

    bool gridKey(QKeyEvent* event) override;

  private:
    static std::optional<QVariantList> storedHeaderFields(const ledger::LinedDocumentLayout& layout,
                                                          qint64 id, const QStringList& fields);
    bool fillCopy(qint64 id, const QStringList& fields, const QVariantList& values, const QString& caption);

    std::unique_ptr<ItemLineGrid> itemLines_;
};

}  // namespace vorlix::inventory
