// The private state of a Dataset, shared by Dataset.cpp and Field.cpp: a window
// of cached rows around the current position, the edit buffer, calculated
// values and observers.
#pragma once

#include "../Dataset.h"
#include "FieldIndex.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <utility>

namespace vorlix::engine {

struct Dataset::Impl {
    static constexpr int kPageSize = 100;

    std::vector<Row> window;  // rows [windowStart, windowStart + window.size())
    qint64 windowStart = 0;
    bool windowAtEnd = false;  // the last fetch returned fewer rows than asked
    qint64 pos = -1;           // current row, -1 when the set is empty
    // A row just posted. Its position is found only when navigation needs it, so
    // that a loop of appends costs no position query per row.
    std::optional<Row> anchor;
    // Rows next to the anchor fetched by key, nearest first, so that walking from a
    // row found by key never needs its position.
    std::deque<Row> ahead, behind;
    // The rows around a row found by key (locate, bookmark), read by key in
    // pages as a grid or a walk reaches them: a grid near the row shows and
    // steps without its position, which would cost a count of the rows before it.
    struct KeyFrame {
        std::deque<Row> rows;  // consecutive rows, the first at distance `first` from the row found
        qint64 first = 0;
        qint64 current = 0;  // the current row's distance from the row found
        bool atStart = false, atEnd = false;
        quint64 id = 0;
        bool readAfter = false, readBefore = false;  // the first page each way is keyFramePage()
    };
    std::optional<KeyFrame> frame;
    quint64 frameSerial = 0;
    std::optional<qint64> count;
    bool eof = true, bof = true;

    QVariantList buffer;         // the record being edited or inserted
    std::optional<Row> editRow;  // the locked row under Edit
    // The calculated fields' values of the current record: a few, kept in a
    // list whose room serves record after record.
    std::vector<std::pair<const Field*, QVariant>> calcValues;
    // The room of a visited row's values, kept from visit to visit.
    std::vector<std::pair<const Field*, QVariant>> visitCalcValues;
    bool calculating = false;
    int dataFieldCount = 0;
    FieldIndex fieldIndex;
    std::vector<DatasetObserver*> observers;

    void setAnchor(const Row& row) {
        anchor = row;
        ahead.clear();
        behind.clear();
        frame.reset();
    }
    void dropAnchor() {
        anchor.reset();
        ahead.clear();
        behind.clear();
        frame.reset();
    }
    void startFrame(const Row& row) { frame = KeyFrame{{row}, 0, 0, false, false, ++frameSerial, false, false}; }
    // The frame's row at `distance` from the row found, reading pages by key; nullptr past either end.
    const Row* frameRow(Dataset& ds, qint64 distance);
    // Adds the rows read right after (before) the frame, nearest first: `size` were asked.
    void extendFrame(std::vector<Row>&& rows, bool after, int size);

    void invalidate() {
        dropAnchor();
        window.clear();
        windowStart = 0;
        windowAtEnd = false;
        count.reset();
    }

    // The row at `row`, fetching a page around it when needed; nullptr past the end.
    const Row* rowAt(Dataset& ds, qint64 row) {
        if (row < 0)
            return nullptr;
        if (row >= windowStart && row < windowStart + qint64(window.size()))
            return &window[row - windowStart];
        if (row >= windowStart + qint64(window.size()) && windowAtEnd && !window.empty() &&
            row >= windowStart)
            return nullptr;
        // Reading on from the window's last row continues by key where the
        // dataset can: an offset would walk every row before it again.
        if (row == windowStart + qint64(window.size()) && !window.empty()) {
            std::vector<Row> next;
            if (ds.doFetchAfter(window.back(), kPageSize, next)) {
                readLookups(ds, next);
                window = std::move(next);
                windowStart = row;
                windowAtEnd = int(window.size()) < kPageSize;
                if (windowAtEnd)
                    count = row + qint64(window.size());
                return window.empty() ? nullptr : &window.front();
            }
        }
        // Moving backwards fetches the page ending at the row, otherwise the one
        // starting there; a jump near a known end fetches the last page, so
        // that the rows shown above the last one come with it instead of being
        // walked up to again. Reading on keeps its start: a sequential read's
        // cursor goes on from there.
        const bool jumpingNearEnd =
            count && row < *count && row > *count - kPageSize && row != windowStart + qint64(window.size());
        const qint64 start = row < windowStart ? std::max<qint64>(0, row - kPageSize + 1)
                             : jumpingNearEnd  ? std::max<qint64>(0, *count - kPageSize)
                                               : row;
        const int size = window.empty() && row == 0 ? ds.doFirstPageSize() : kPageSize;
        window.clear();
        ds.doFetch(start, size, window);
        readLookups(ds, window);
        windowStart = start;
        windowAtEnd = int(window.size()) < size;
        if (windowAtEnd && (!window.empty() || start == 0))
            count = start + qint64(window.size());
        return row - start < qint64(window.size()) ? &window[row - start] : nullptr;
    }

    const Row* current(Dataset& ds) { return anchor ? &*anchor : rowAt(ds, pos); }
    bool hasCurrent() const { return anchor || pos >= 0; }
    // The current position, finding the anchor's first.
    qint64 position(Dataset& ds);
    // Steps from the anchor by key; false when the dataset cannot (the caller then
    // uses positions). Sets eof/bof at the ends.
    bool stepFromAnchor(Dataset& ds, bool forward);
    // Makes the anchor `row` (with scroll events and observers).
    void moveToAnchor(Dataset& ds, const Row& row);

    // Defined in Dataset.cpp.
    // The rows a page's cached lookup fields name, read with one question per
    // lookup table instead of one per row as a grid shows them.
    void readLookups(Dataset& ds, const std::vector<Row>& rows);
    void requireActive(const Dataset& ds) const;
    void checkBrowseMode(Dataset& ds);     // posts a modified record, cancels an untouched one
    void moveTo(Dataset& ds, qint64 row);  // with scroll events and observers
    // Caches the current row (it stands for the record buffer: an edit rereads
    // that row, not whatever sits at its position now) and computes calculated fields.
    void loadCurrent(Dataset& ds);
    void lockWithRetry(Dataset& ds, const Row& row);
    void checkRequired(const Dataset& ds) const;
    void notify(Dataset& ds, void (DatasetObserver::*what)(Dataset&));
    // Runs an edit, post or delete; the dataset's error event decides about its EngineError.
    void runWithErrorEvent(Dataset& ds, const ErrorEvent& handler, const std::function<void()>& action);
};

}  // namespace vorlix::engine
