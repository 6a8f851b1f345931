// The cursor shared by tables and queries: navigation over a window of cached
// rows, the edit/insert states with their events, bookmarks and observers.
#include "Dataset.h"

#include "Database.h"
#include "Table.h"
#include "internal/DatasetImpl.h"
#include "platform/Gettext.h"

#include <QThread>
#include <algorithm>
#include <iterator>
#include <tuple>

namespace vorlix::engine {

// ---- Impl helpers -----------------------------------------------------------

void Dataset::Impl::requireActive(const Dataset& ds) const {
    if (!ds.active())
        throw EngineError(InvalidState, QString("Dataset %1 is not open").arg(ds.name));
}

// Ends a pending edit before the cursor moves: a changed record is posted, an untouched one is
// cancelled. An exception from either call reaches the caller before it has moved anything.
void Dataset::Impl::checkBrowseMode(Dataset& ds) {
    requireActive(ds);
    if (ds.state_ == DatasetState::Edit || ds.state_ == DatasetState::Insert) {
        if (ds.modified_)
            ds.post();
        else
            ds.cancel();
    }
}

// Turns a current row held by key into a position, once: the anchor is dropped after doPositionOf,
// so later calls just return pos. Asking for a position therefore also ends stepping by key.
qint64 Dataset::Impl::position(Dataset& ds) {
    if (anchor) {
        const qint64 at = ds.doPositionOf(*anchor);
        // The frame stays for a grid reading around the row until the next move.
        anchor.reset();
        // Both queues hold neighbours of the anchor just dropped, so they mean nothing without it.
        ahead.clear();
        behind.clear();
        // A posted row outside the range or filter leaves the cursor near where it was.
        pos = at >= 0 ? at : std::min(pos, ds.recordCount() - 1);
    }
    return pos;
}

// Takes rows nearest first on either side. Pushing them one by one to the front reverses them, so
// the nearest ends up next to the old first row. A frame with first 0 that gets three rows before
// it then starts at -3. A page shorter than size means the set ends on that side.
void Dataset::Impl::extendFrame(std::vector<Row>&& rows, bool after, int size) {
    KeyFrame& f = *frame;
    (after ? f.atEnd : f.atStart) = int(rows.size()) < size;
    (after ? f.readAfter : f.readBefore) = true;
    for (Row& r : rows)
        after ? f.rows.push_back(std::move(r)) : f.rows.push_front(std::move(r));
    if (!after)
        f.first -= qint64(rows.size());
}

// Gives the row at a distance from the row found, which is distance 0, reading pages until the
// frame covers it. Returns nullptr beyond either end of the set.
const Dataset::Row* Dataset::Impl::frameRow(Dataset& ds, qint64 distance) {
    KeyFrame& f = *frame;
    // A grid over a row just found reads the rows above it first, then those
    // below: both sides at once where the dataset can.
    if (distance < f.first && !f.readBefore && !f.readAfter) {
        std::vector<Row> before, after;
        // When the dataset cannot read both sides at once, nothing is added here and the loops
        // below read each side by itself.
        if (ds.doFetchAround(f.rows.front(), ds.keyFramePage(), before, after)) {
            // Copied rather than moved, because both sides still go into the frame. One list lets
            // readLookups ask for the keys of both sides together.
            std::vector<Row> read = before;
            read.insert(read.end(), after.begin(), after.end());
            readLookups(ds, read);
            extendFrame(std::move(before), false, ds.keyFramePage());
            extendFrame(std::move(after), true, ds.keyFramePage());
        }
    }
    // Each pass adds a page, and a short or empty one sets atEnd, which ends the loop. The first
    // read on a side takes only what a grid shows; further ones take the larger kPageSize, as the
    // reader is then scrolling on.
    while (distance >= f.first + qint64(f.rows.size()) && !f.atEnd) {
        std::vector<Row> fetched;
        const int size = f.readAfter ? kPageSize : ds.keyFramePage();
        ds.doFetchAfter(f.rows.back(), size, fetched);
        readLookups(ds, fetched);
        extendFrame(std::move(fetched), true, size);
    }
    while (distance < f.first && !f.atStart) {
        std::vector<Row> fetched;  // nearest first
        const int size = f.readBefore ? kPageSize : ds.keyFramePage();
        ds.doFetchBefore(f.rows.front(), size, fetched);
        readLookups(ds, fetched);
        extendFrame(std::move(fetched), false, size);
    }
    // Distances become indexes by subtracting first: with first at -3, distance -1 is index 2.
    const qint64 at = distance - f.first;
    return at >= 0 && at < qint64(f.rows.size()) ? &f.rows[at] : nullptr;
}

// Hands the lookup table the keys of a whole page in one call, before the rows are shown one by
// one. A single row gains nothing from this, so it is left to the ordinary lookup.
void Dataset::Impl::readLookups(Dataset& ds, const std::vector<Row>& rows) {
    if (rows.size() < 2)
        return;
    // Several fields often look up one row: by table, key field and the table's field.
    std::vector<std::tuple<const Table*, const Field*, QString>> read;
    for (const auto& f : ds.fields_) {
        // Only lookups with one key field on each side can be asked for as a plain list of key
        // values.
        if (f->kind() != FieldKind::Lookup || f->keyFields.size() != 1 || f->lookupKeyFields.size() != 1)
            continue;
        // The cast gives null for a lookup dataset that is not a Table; such fields are skipped
        // here.
        auto* table = dynamic_cast<Table*>(f->lookupDataset);
        // The key has to be a data field, since its index is used to pick the value out of the
        // fetched row; a calculated key has no value there.
        const Field* key = ds.findField(f->keyFields.front());
        if (table == nullptr || !table->cacheLookups || key == nullptr || key->kind() != FieldKind::Data)
            continue;
        const auto question = std::make_tuple(table, key, f->lookupKeyFields.front());
        if (std::find(read.begin(), read.end(), question) != read.end())
            continue;
        read.push_back(question);
        QVariantList keys;
        keys.reserve(qsizetype(rows.size()));
        for (const Row& r : rows)
            keys << r.values.value(key->index());
        table->cacheLookupRows(f->lookupKeyFields.front(), keys);
    }
}

// Makes a row current by key, leaving pos as it is. beforeScroll runs before anything changes
// here, so a handler that throws keeps the old anchor.
void Dataset::Impl::moveToAnchor(Dataset& ds, const Row& row) {
    if (ds.beforeScroll)
        ds.beforeScroll(ds);
    anchor = row;
    bof = eof = false;
    loadCurrent(ds);
    if (ds.afterScroll)
        ds.afterScroll(ds);
    notify(ds, &DatasetObserver::datasetScrolled);
}

// The result tells whether the step was dealt with, not whether the cursor moved: reaching an end
// raises eof or bof and still returns true. False means the dataset cannot read by key, and next()
// or prior() then goes on by position.
bool Dataset::Impl::stepFromAnchor(Dataset& ds, bool forward) {
    if (frame) {
        const qint64 to = frame->current + (forward ? 1 : -1);
        const Row* row = frameRow(ds, to);
        if (row == nullptr) {
            (forward ? eof : bof) = true;
            return true;
        }
        frame->current = to;
        moveToAnchor(ds, *row);
        return true;
    }
    // Both queues keep the row nearest the anchor at the front. Going backward only swaps their
    // roles, so one body serves both directions.
    std::deque<Row>& next = forward ? ahead : behind;
    std::deque<Row>& past = forward ? behind : ahead;
    // A page is read only when the queue on this side has run out, so one read serves up to
    // kPageSize steps.
    if (next.empty()) {
        std::vector<Row> fetched;
        const bool supported = forward ? ds.doFetchAfter(*anchor, kPageSize, fetched)
                                       : ds.doFetchBefore(*anchor, kPageSize, fetched);
        if (!supported)
            return false;
        next.assign(std::make_move_iterator(fetched.begin()), std::make_move_iterator(fetched.end()));
    }
    if (next.empty()) {
        (forward ? eof : bof) = true;
        return true;
    }
    if (ds.beforeScroll)
        ds.beforeScroll(ds);
    // The row left becomes the nearest one on the other side, so a step straight back needs no
    // read. Trimming takes the farthest row, which keeps the queue free of gaps; once it is used
    // up, reading resumes from the anchor.
    past.push_front(std::move(*anchor));
    if (int(past.size()) > kPageSize)
        past.pop_back();
    anchor = std::move(next.front());
    next.pop_front();
    bof = eof = false;
    loadCurrent(ds);
    if (ds.afterScroll)
        ds.afterScroll(ds);
    notify(ds, &DatasetObserver::datasetScrolled);
    return true;
}

// Moves by position and gives up any row held by key; -1 stands for no current row. The bof and
// eof flags are left to the caller, which sets them afterwards.
void Dataset::Impl::moveTo(Dataset& ds, qint64 row) {
    if (ds.beforeScroll)
        ds.beforeScroll(ds);
    dropAnchor();
    pos = row;
    loadCurrent(ds);
    if (ds.afterScroll)
        ds.afterScroll(ds);
    notify(ds, &DatasetObserver::datasetScrolled);
}

// Called after each change of the current row or of the state. In Browse it fetches the row at
// pos, unless an anchor already holds the row, then runs onCalcFields again. The old calculated
// values are cleared first, so none carry over from the row left.
void Dataset::Impl::loadCurrent(Dataset& ds) {
    if (ds.state_ == DatasetState::Browse && !anchor)
        rowAt(ds, pos);
    calcValues.clear();
    // Without a current row there is nothing to calculate from while browsing. Edit and Insert go
    // ahead regardless, so a new record in an empty set gets its calculated fields too.
    if (!ds.onCalcFields || (!hasCurrent() && ds.state_ == DatasetState::Browse))
        return;
    calculating = true;
    try {
        ds.onCalcFields(ds);
    } catch (...) {
        // The flag must not outlast the handler, so it is also reset when the handler throws.
        calculating = false;
        throw;
    }
    calculating = false;
}

// Tries at least once, even with a retry count of 0, and sleeps after each refusal. With 3 tries
// and a wait of 100 ms the error comes after about 300 ms, during which the calling thread is
// blocked.
void Dataset::Impl::lockWithRetry(Dataset& ds, const Row& row) {
    const auto& settings = ds.db_.session().settings();
    for (int attempt = 0; attempt < std::max(1, settings.lockRetryCount); ++attempt) {
        if (ds.doLockRow(row))
            return;
        QThread::msleep(settings.lockWaitMs);
    }
    throw EngineError(RecordLocked, _("Record locked by another user"));
}

// Field i and buffer entry i belong together because open() puts the data fields first. AutoInc
// fields may still be null at this point. Only null counts as missing: an empty, non-null string
// passes.
void Dataset::Impl::checkRequired(const Dataset& ds) const {
    for (int i = 0; i < dataFieldCount; ++i) {
        const Field& f = *ds.fields_[i];
        if ((f.required() || f.requiredOverride) && f.type() != FieldType::AutoInc && buffer[i].isNull())
            throw EngineError(RequiredField, _("Field '%1' must have a value").arg(f.name()));
    }
}

void Dataset::Impl::notify(Dataset& ds, void (DatasetObserver::*what)(Dataset&)) {
    if (ds.disableCount_ > 0)
        return;
    // Loops over a copy of the list, so an observer may add or remove observers while it is being
    // told; changes to the list take effect from the next notification.
    for (auto* o : std::vector(observers))
        (o->*what)(ds);
}

// Runs the action until it succeeds or the handler ends it. Only EngineError reaches the handler;
// other exceptions pass straight through. Retry repeats the whole action including its before
// event, and Abort returns normally, so a caller has to look at state() to learn that nothing was
// done.
void Dataset::Impl::runWithErrorEvent(Dataset& ds, const ErrorEvent& handler,
                                      const std::function<void()>& action) {
    for (;;) {
        try {
            action();
            return;
        } catch (const EngineError& e) {
            if (!handler)
                throw;
            switch (handler(ds, e)) {
                case ErrorAction::Fail:
                    throw;
                case ErrorAction::Abort:
                    return;
                case ErrorAction::Retry:
                    // Leaves the switch only; the surrounding loop then runs the action again.
                    break;
            }
        }
    }
}

// ---- Dataset ----------------------------------------------------------------

Dataset::Dataset(Database& db) : impl_(std::make_unique<Impl>()), db_(db) {}

Dataset::~Dataset() = default;

void Dataset::open() {
    if (active())
        return;
    if (beforeOpen)
        beforeOpen(*this);
    const std::vector<FieldDef> defs = doOpen();
    // Data fields come first; calculated and lookup fields added earlier follow.
    std::vector<std::unique_ptr<Field>> all;
    // The index given to a data field is also its place in Row::values and in the edit buffer.
    for (int i = 0; i < int(defs.size()); ++i)
        all.push_back(std::make_unique<Field>(*this, defs[i], FieldKind::Data, i));
    for (auto& f : fields_)
        if (f->kind() != FieldKind::Data)
            all.push_back(std::move(f));
    fields_ = std::move(all);
    impl_->fieldIndex.rebuild(fields_);
    impl_->dataFieldCount = int(defs.size());
    impl_->invalidate();
    state_ = DatasetState::Browse;
    modified_ = false;
    // The state is already Browse because loadCurrent reads a row by position only in that state.
    // If the first read or onCalcFields fails, the dataset is closed again and the error passed
    // on.
    try {
        // Whether the set is empty is learned from its first row, which spares a count on opening.
        impl_->pos = impl_->rowAt(*this, 0) ? 0 : -1;
        impl_->bof = true;
        impl_->eof = impl_->pos < 0;
        impl_->loadCurrent(*this);
    } catch (...) {
        state_ = DatasetState::Inactive;
        doClose();
        throw;
    }
    if (afterOpen)
        afterOpen(*this);
    impl_->notify(*this, &DatasetObserver::datasetStateChanged);
    notifyLayout();
}

// Closing discards unposted changes without asking; a caller that wants them kept posts first.
// beforeClose can still refuse by throwing, as nothing has been released yet.
void Dataset::close() {
    if (!active())
        return;
    if (beforeClose)
        beforeClose(*this);
    // The record lock goes back while the backend is still open, before doClose.
    if (impl_->editRow)
        doUnlockRow(*impl_->editRow);
    impl_->editRow.reset();
    impl_->buffer.clear();
    doClose();
    // Destroys the data Field objects, so references to them taken while the dataset was open end
    // here. Calculated and lookup fields live on and are taken over by the next open().
    std::erase_if(fields_, [](const auto& f) { return f->kind() == FieldKind::Data; });
    impl_->fieldIndex.rebuild(fields_);
    impl_->dataFieldCount = 0;
    impl_->invalidate();
    impl_->calcValues.clear();
    impl_->pos = -1;
    state_ = DatasetState::Inactive;
    modified_ = false;
    if (afterClose)
        afterClose(*this);
    impl_->notify(*this, &DatasetObserver::datasetStateChanged);
    notifyLayout();
}

// Looks for row 0 instead of counting. On an empty set pos becomes -1 and both flags are raised.
void Dataset::first() {
    impl_->checkBrowseMode(*this);
    impl_->moveTo(*this, impl_->rowAt(*this, 0) ? 0 : -1);
    impl_->bof = true;
    impl_->eof = impl_->pos < 0;
}

// Unlike first(), this needs the row count, which can be costly on a big set. A count of 0 gives
// -1, meaning no current row.
void Dataset::last() {
    impl_->checkBrowseMode(*this);
    impl_->moveTo(*this, recordCount() - 1);
    impl_->eof = true;
    impl_->bof = impl_->pos < 0;
}

// Steps by key while a row is held that way, otherwise by position. Past the end the cursor stays
// on the last row and only eof is raised, so a loop must test eof() rather than watch for a change
// of row.
void Dataset::next() {
    impl_->checkBrowseMode(*this);
    if (impl_->anchor && impl_->stepFromAnchor(*this, true))
        return;
    const qint64 at = impl_->position(*this);
    // Asking for the next row shows whether there is one without counting the set.
    if (at >= 0 && impl_->rowAt(*this, at + 1)) {
        impl_->moveTo(*this, at + 1);
        impl_->bof = impl_->eof = false;
    } else {
        impl_->eof = true;
        impl_->bof = impl_->pos < 0;
    }
}

void Dataset::prior() {
    impl_->checkBrowseMode(*this);
    if (impl_->anchor && impl_->stepFromAnchor(*this, false))
        return;
    // position() has also brought pos up to date, which the next line relies on.
    if (impl_->position(*this) > 0) {
        impl_->moveTo(*this, impl_->pos - 1);
        impl_->bof = impl_->eof = false;
    } else {
        impl_->bof = true;
    }
}

// Stops at the ends and reports the distance really moved. With 10 rows, moving by 5 from row 8
// lands on row 9, returns 1 and raises eof because 13 was not reached; moving by 1 lands on the
// same row with eof false. A row held by key is first given its position.
qint64 Dataset::moveBy(qint64 distance) {
    impl_->checkBrowseMode(*this);
    const qint64 from = impl_->position(*this);
    const qint64 target = std::clamp<qint64>(from + distance, 0, std::max<qint64>(0, recordCount() - 1));
    if (target != from && from >= 0)
        impl_->moveTo(*this, target);
    impl_->eof = distance > 0 && target != from + distance;
    impl_->bof = distance < 0 && target != from + distance;
    return impl_->pos - from;
}

bool Dataset::eof() const {
    return impl_->eof;
}
bool Dataset::bof() const {
    return impl_->bof;
}

// A record being inserted counts as content, so a dataset in Insert state is not empty even
// without stored rows.
bool Dataset::isEmpty() {
    impl_->requireActive(*this);
    return state_ != DatasetState::Insert && impl_->rowAt(*this, 0) == nullptr;
}

// Counts once and keeps the result, so repeated calls do not go back to the backend while count is
// set.
qint64 Dataset::recordCount() {
    impl_->requireActive(*this);
    if (!impl_->count)
        impl_->count = doCount();
    return *impl_->count;
}

// Tries the cheapest proof first. For a limit of 200 it only has to know whether row 199 exists:
// from the cached window, then from doHasRowAt, and last by reading it. If the row is there the
// answer is 200 without a count; if not, the set is smaller and recordCount() gives the exact
// number.
qint64 Dataset::countAtMost(qint64 limit) {
    impl_->requireActive(*this);
    if (doCountIsCheap())
        return recordCount();
    if (!impl_->count && limit > 0) {
        impl_->rowAt(*this, 0);  // a short first page tells the count
        if (!impl_->count) {
            const qint64 last = limit - 1;
            const bool read =
                last >= impl_->windowStart && last < impl_->windowStart + qint64(impl_->window.size());
            const std::optional<bool> known = read ? std::optional<bool>(true) : doHasRowAt(last);
            if (known ? *known : impl_->rowAt(*this, last) != nullptr)
                return limit;
        }
    }
    return std::min(recordCount(), limit);
}

// Asking for the number gives up a row held by key, through position(). Code that only needs
// neighbours of a found row should use the key frame calls instead.
qint64 Dataset::recNo() {
    return active() ? impl_->position(*this) : -1;
}

// Positions outside the set are moved to its nearest end: 9 in a set of 5 rows becomes 4. An empty
// set is left alone.
void Dataset::setRecNo(qint64 row) {
    impl_->checkBrowseMode(*this);
    const qint64 count = recordCount();
    if (count == 0)
        return;
    impl_->moveTo(*this, std::clamp<qint64>(row, 0, count - 1));
    impl_->bof = impl_->eof = false;
}

Field& Dataset::fieldByName(const QString& fieldName) const {
    if (Field* f = findField(fieldName))
        return *f;
    throw EngineError(FieldNotFound, QString("Field '%1' not found").arg(fieldName));
}

Field* Dataset::findField(const QString& fieldName) const {
    return impl_->fieldIndex.find(fieldName);
}

Field& Dataset::fieldByName(const char* fieldName) const {
    if (Field* f = findField(fieldName))
        return *f;
    throw EngineError(FieldNotFound, QString("Field '%1' not found").arg(QString::fromUtf8(fieldName)));
}

// Plain ASCII names, the usual case, are looked up without building a QString.
Field* Dataset::findField(const char* fieldName) const {
    const QLatin1StringView name(fieldName);
    // Latin-1 and UTF-8 agree only for ASCII. A letter such as ü takes two bytes in UTF-8 and
    // would be read as two characters, so a name with a high bit set is converted properly first.
    if (std::any_of(name.begin(), name.end(), [](char c) { return (c & 0x80) != 0; }))
        return findField(QString::fromUtf8(fieldName));  // not plain ASCII: compared as text
    return impl_->fieldIndex.find(name);
}

// The returned reference stays good across open(), which moves the owning pointers and not the
// fields themselves.
Field& Dataset::addCalculatedField(const FieldDef& def) {
    fields_.push_back(std::make_unique<Field>(*this, def, FieldKind::Calculated, fieldCount()));
    impl_->fieldIndex.add(fields_.back().get());
    return *fields_.back();
}

Field& Dataset::addLookupField(const FieldDef& def, const QStringList& keyFields, Dataset& lookup,
                               const QStringList& lookupKeyFields, const QString& resultField) {
    fields_.push_back(std::make_unique<Field>(*this, def, FieldKind::Lookup, fieldCount()));
    Field& f = *fields_.back();
    impl_->fieldIndex.add(&f);
    f.keyFields = keyFields;
    // Only the address is kept; the lookup dataset must stay alive as long as this field is used.
    f.lookupDataset = &lookup;
    f.lookupKeyFields = lookupKeyFields;
    f.lookupResultField = resultField;
    return f;
}

// Calling it again while editing or inserting does nothing, and on a dataset without a current row
// it starts an insert. The lock is taken before the row is reread, so that no other session can
// change the row between the reread and the edit.
void Dataset::edit() {
    if (state_ == DatasetState::Edit || state_ == DatasetState::Insert)
        return;
    impl_->requireActive(*this);
    if (readOnly)
        throw EngineError(InvalidState, QString("Cannot modify a read-only dataset %1").arg(name));
    if (!impl_->hasCurrent())
        return insert();
    impl_->runWithErrorEvent(*this, onEditError, [this] {
        if (beforeEdit)
            beforeEdit(*this);
        const Row* cached = impl_->current(*this);
        if (cached == nullptr)
            throw EngineError(RecordChanged, _("Record has been changed or deleted by another user"));
        // A copy, because the cached entry is overwritten below while this row is still needed for
        // the lock.
        const Row row = *cached;
        impl_->lockWithRetry(*this, row);
        std::optional<Row> fresh;
        try {
            // From here the lock is held, so each way out that does not reach Edit state has to
            // give it back.
            fresh = doReread(row);
        } catch (...) {
            doUnlockRow(row);
            throw;
        }
        if (!fresh) {
            doUnlockRow(row);
            throw EngineError(RecordChanged, _("Record has been changed or deleted by another user"));
        }
        // The reread row replaces the cursor's own copy, wherever that is kept: key frame, anchor
        // or window. A later cancel() then shows the values just read and not the older ones. In a
        // frame with first at -3, the current distance 1 is index 4.
        if (impl_->frame) {
            impl_->anchor = *fresh;
            impl_->frame->rows[impl_->frame->current - impl_->frame->first] = *fresh;
        } else if (impl_->anchor)
            impl_->setAnchor(*fresh);
        else if (const qint64 at = impl_->pos - impl_->windowStart;
                 at >= 0 && at < qint64(impl_->window.size()))
            impl_->window[at] = *fresh;
        // editRow keeps the row as it was read, while changes go to buffer; post() passes both to
        // doUpdateRow. A set editRow also tells close(), cancel() and deleteRecord() that a lock
        // is held.
        impl_->editRow = fresh;
        impl_->buffer = fresh->values;
        state_ = DatasetState::Edit;
        modified_ = false;
        impl_->loadCurrent(*this);
        if (afterEdit)
            afterEdit(*this);
        impl_->notify(*this, &DatasetObserver::datasetStateChanged);
        notifyRecord(nullptr);
    });
}

void Dataset::insert() {
    startInsert(false);
}

void Dataset::append() {
    startInsert(true);
}

// Works on the buffer alone: no row is written and no lock taken before post(). The cursor keeps
// its place, so cancel() returns to the row left. modified_ ends up false, so moving away from an
// untouched new record cancels it instead of storing it.
void Dataset::startInsert(bool atEnd) {
    impl_->checkBrowseMode(*this);
    if (readOnly)
        throw EngineError(InvalidState, QString("Cannot modify a read-only dataset %1").arg(name));
    if (beforeInsert)
        beforeInsert(*this);
    // One null for each data field, so that buffer indexes match field indexes. doInitRecord fills
    // in its values before onNewRecord runs, and the handler can build on them.
    QVariantList values;
    for (int i = 0; i < impl_->dataFieldCount; ++i)
        values << QVariant();
    doInitRecord(values);
    impl_->buffer = values;
    state_ = DatasetState::Insert;
    appending_ = atEnd;
    modified_ = false;
    try {
        impl_->loadCurrent(*this);
        if (onNewRecord)
            onNewRecord(*this);
        // What the new record starts with is not a change of the user's.
        modified_ = false;
    } catch (...) {
        state_ = DatasetState::Browse;
        modified_ = false;
        impl_->buffer.clear();
        impl_->loadCurrent(*this);
        throw;
    }
    if (afterInsert)
        afterInsert(*this);
    impl_->notify(*this, &DatasetObserver::datasetStateChanged);
    notifyRecord(nullptr);
}

// Values beyond the last data field are ignored.
void Dataset::appendRecord(const QVariantList& values) {
    append();
    try {
        for (int i = 0; i < std::min<int>(values.size(), impl_->dataFieldCount); ++i)
            fields_[i]->setValue(values[i]);
        post();
    } catch (...) {
        // The error may come from afterPost, when the row is already stored and the state is
        // Browse again; there is then nothing to cancel.
        if (state_ == DatasetState::Insert)
            cancel();
        throw;
    }
}

// The state, the buffer and editRow change only after the write has succeeded. When a check or the
// write throws, the record stays in edit or insert with its values, ready to be corrected and
// posted again.
void Dataset::post() {
    if (state_ != DatasetState::Edit && state_ != DatasetState::Insert)
        throw EngineError(InvalidState, QString("Dataset %1 is not in edit or insert mode").arg(name));
    impl_->runWithErrorEvent(*this, onPostError, [this] {
        if (beforePost)
            beforePost(*this);
        // Checked after beforePost, so that handler can still fill in required fields.
        impl_->checkRequired(*this);
        Row stored;
        if (state_ == DatasetState::Insert) {
            stored = doInsertRow(impl_->buffer);
        } else {
            doUpdateRow(*impl_->editRow, impl_->buffer);
            doUnlockRow(*impl_->editRow);
            // An update keeps the row's identity, so the stored row is put together from the
            // buffer and the old rowId. An insert takes the row that doInsertRow returns.
            stored = Row{impl_->buffer, impl_->editRow->rowId};
        }
        impl_->editRow.reset();
        impl_->buffer.clear();
        state_ = DatasetState::Browse;
        modified_ = false;
        // The new values may have changed the row's place in the order, so cached rows are dropped
        // and the row is held by key. Its position is worked out only when something asks for it.
        impl_->invalidate();
        impl_->setAnchor(stored);
        impl_->bof = impl_->eof = false;
        impl_->loadCurrent(*this);
        if (afterPost)
            afterPost(*this);
        impl_->notify(*this, &DatasetObserver::datasetStateChanged);
        notifyLayout();
    });
}

// Does nothing outside Edit and Insert. pos and the anchor were not changed by editing, so
// loadCurrent brings back the row that was current before.
void Dataset::cancel() {
    if (state_ != DatasetState::Edit && state_ != DatasetState::Insert)
        return;
    if (beforeCancel)
        beforeCancel(*this);
    if (impl_->editRow)
        doUnlockRow(*impl_->editRow);
    impl_->editRow.reset();
    impl_->buffer.clear();
    state_ = DatasetState::Browse;
    modified_ = false;
    impl_->loadCurrent(*this);
    if (afterCancel)
        afterCancel(*this);
    impl_->notify(*this, &DatasetObserver::datasetStateChanged);
    notifyRecord(nullptr);
}

void Dataset::deleteRecord() {
    impl_->requireActive(*this);
    if (readOnly)
        throw EngineError(InvalidState, QString("Cannot modify a read-only dataset %1").arg(name));
    // A record not yet stored has nothing to delete, so giving it up is a plain cancel, with the
    // cancel events instead of the delete ones.
    if (state_ == DatasetState::Insert)
        return cancel();
    if (state_ == DatasetState::Browse && isEmpty())
        throw EngineError(InvalidState, "Cannot perform this operation on an empty dataset");
    // A row found by key stays without a position: its neighbour becomes current.
    const bool byKey = impl_->anchor.has_value();
    if (!byKey)
        impl_->position(*this);
    impl_->runWithErrorEvent(*this, onDeleteError, [this, byKey] {
        if (beforeDelete)
            beforeDelete(*this);
        // A row in Edit state is already locked. If its delete fails that lock is kept, since the
        // edit goes on; a lock taken here is released.
        const bool lockedByEdit = impl_->editRow.has_value();
        const Row row = lockedByEdit ? *impl_->editRow : *impl_->current(*this);
        if (!lockedByEdit)
            impl_->lockWithRetry(*this, row);
        try {
            doDeleteRow(row);
        } catch (...) {
            if (!lockedByEdit)
                doUnlockRow(row);
            throw;
        }
        doUnlockRow(row);
        impl_->editRow.reset();
        impl_->buffer.clear();
        state_ = DatasetState::Browse;
        modified_ = false;
        // The deleted row's own key still marks the place to read from: the row after it is tried
        // first, then the one before.
        std::vector<Row> neighbour;
        if (byKey && !doFetchAfter(row, 1, neighbour))
            neighbour.clear();
        if (byKey && neighbour.empty())
            doFetchBefore(row, 1, neighbour);
        impl_->invalidate();
        if (byKey && !neighbour.empty()) {
            impl_->setAnchor(neighbour.front());
            impl_->startFrame(neighbour.front());
            impl_->bof = impl_->eof = false;
        } else {
            // The row now at the deleted one's place, else the one before it:
            // a count of a big set only when neither is there.
            const qint64 at = impl_->pos;
            // Deleting row 1 of 5 leaves the old row 2 at position 1, which becomes current.
            // Deleting row 4, the last, finds nothing at 4 and takes 3. Deleting the only row ends
            // at -1 with both flags raised.
            if (at < 0 || impl_->rowAt(*this, at) == nullptr)
                impl_->pos = at > 0 && impl_->rowAt(*this, at - 1) != nullptr
                                 ? at - 1
                                 : std::min(at, recordCount() - 1);
            impl_->bof = impl_->eof = impl_->pos < 0;
        }
        impl_->loadCurrent(*this);
        if (afterDelete)
            afterDelete(*this);
        impl_->notify(*this, &DatasetObserver::datasetStateChanged);
        notifyLayout();
    });
}

// The bookmark is the row's rowId. It is null when closed, while inserting, or without a current
// row, and also for rows that carry no identity, as in read-only results.
Bookmark Dataset::bookmark() {
    if (!active() || state_ == DatasetState::Insert)
        return {};
    const Row* row = impl_->current(*this);
    return row ? row->rowId : Bookmark();
}

// A row holding only the rowId is enough for doReread. A row that still exists but lies outside
// the filter or range is refused with the same error as a deleted one, and so is a null bookmark.
void Dataset::gotoBookmark(const Bookmark& b) {
    impl_->checkBrowseMode(*this);
    const std::optional<Row> row = b.isNull() ? std::nullopt : doReread(Row{{}, b});
    if (!row || !doContains(*row))
        throw EngineError(RecordChanged, _("Record has been changed or deleted by another user"));
    moveToRow(*row);
}

bool Dataset::bookmarkValid(const Bookmark& b) {
    if (!active() || b.isNull())
        return false;
    const std::optional<Row> row = doReread(Row{{}, b});
    return row && doContains(*row);
}

// The bookmark has to be taken before the cached rows are dropped. If that row is gone the cursor
// stays near its old position; a set that was empty, with pos at -1, moves to row 0 when rows have
// appeared.
void Dataset::refresh() {
    impl_->checkBrowseMode(*this);
    const Bookmark current = bookmark();
    impl_->invalidate();
    const std::optional<Row> row = current.isNull() ? std::nullopt : doReread(Row{{}, current});
    if (row && doContains(*row)) {
        impl_->setAnchor(*row);
        // A grid reads around the row by key rather than counting the rows before it.
        if (doFetchesByKey())
            impl_->startFrame(*row);
    } else
        impl_->pos = std::min(std::max<qint64>(impl_->pos, 0), recordCount() - 1);
    impl_->loadCurrent(*this);
    notifyLayout();
}

void Dataset::beginSequentialRead() {
    if (!doSequentialRead(true))
        return;
    // The current row stays current; it and every other row come from the read's cursor.
    impl_->position(*this);
    impl_->invalidate();
}

void Dataset::reopenRows() {
    if (!active())
        return;
    impl_->checkBrowseMode(*this);
    impl_->invalidate();
    impl_->moveTo(*this, impl_->rowAt(*this, 0) ? 0 : -1);
    impl_->bof = true;
    impl_->eof = impl_->pos < 0;
    notifyLayout();
}

// Neighbours handed in by the caller go straight into the frame and save a grid its first reads. A
// dataset that does not read by key ignores them.
void Dataset::moveToRow(const Row& row, std::optional<std::vector<Row>> after,
                        std::optional<std::vector<Row>> before) {
    impl_->checkBrowseMode(*this);
    impl_->setAnchor(row);
    if (doFetchesByKey()) {
        impl_->startFrame(row);
        std::vector<Row> read;
        for (const auto* side : {&after, &before})
            if (*side)
                read.insert(read.end(), (*side)->begin(), (*side)->end());
        impl_->readLookups(*this, read);
        if (after)
            impl_->extendFrame(std::move(*after), true, keyFramePage());
        if (before)
            impl_->extendFrame(std::move(*before), false, keyFramePage());
    }
    impl_->moveToAnchor(*this, row);
}

// The found row sits at index -first in the frame: with first at -3 it is index 3. Both bounds are
// checked before that entry is read.
bool Dataset::standsOnFoundRow(const QVariant& rowId) const {
    const auto& f = impl_->frame;
    return state_ == DatasetState::Browse && f && f->current == 0 && f->first <= 0 &&
           -f->first < qint64(f->rows.size()) && f->rows[std::size_t(-f->first)].rowId == rowId;
}

std::optional<qint64> Dataset::keyFrameCurrent() const {
    return impl_->frame ? std::optional<qint64>(impl_->frame->current) : std::nullopt;
}

quint64 Dataset::keyFrameId() const {
    return impl_->frame ? impl_->frame->id : 0;
}

qint64 Dataset::keyFrameRows(qint64 from, qint64 limit) {
    if (!impl_->frame || limit <= 0)
        return 0;
    // Touching both ends makes the frame read as far as the set allows. The result is the overlap
    // of the range asked for with the rows held: from -5 with limit 10, against a frame covering
    // -3 to 5, gives the 8 rows from -3 to 4.
    impl_->frameRow(*this, from);
    impl_->frameRow(*this, from + limit - 1);
    const auto& f = *impl_->frame;
    return std::max<qint64>(
        0, std::min(from + limit, f.first + qint64(f.rows.size())) - std::max(from, f.first));
}

// Swaps the anchor for the visited row while fn runs and puts it back even if fn throws. No scroll
// events or notifications are sent and the frame's current distance stays, so fn should only read.
bool Dataset::visitKeyFrameRow(qint64 distance, const std::function<void()>& fn) {
    if (state_ != DatasetState::Browse || !impl_->frame)
        throw EngineError(InvalidState, "visitKeyFrameRow needs browse state and a row found by key");
    const Row* row = impl_->frameRow(*this, distance);
    if (row == nullptr)
        return false;
    std::optional<Row> saved = std::exchange(impl_->anchor, *row);
    const auto savedCalc = impl_->calcValues;
    auto restore = [&] {
        impl_->anchor = std::move(saved);
        impl_->calcValues = savedCalc;
    };
    try {
        impl_->loadCurrent(*this);
        fn();
    } catch (...) {
        restore();
        throw;
    }
    restore();
    return true;
}

void Dataset::moveToKeyFrameRow(qint64 distance) {
    impl_->checkBrowseMode(*this);
    if (!impl_->frame)
        return;  // the record left was posted and moved: it stays current
    const Row* row = impl_->frameRow(*this, distance);
    if (row == nullptr)
        return;
    // Set before the move, so that an observer told of the scroll already sees the new distance.
    impl_->frame->current = distance;
    impl_->moveToAnchor(*this, *row);
}

// Calls nest: only the enableControls() that matches the first disable sends the layout change,
// and surplus enables are ignored. Event handlers such as afterScroll keep running meanwhile; only
// observers are held back.
void Dataset::disableControls() {
    ++disableCount_;
}

void Dataset::enableControls() {
    if (disableCount_ > 0 && --disableCount_ == 0)
        notifyLayout();
}

void Dataset::visitRow(qint64 row, const std::function<void()>& fn) {
    if (state_ != DatasetState::Browse)
        throw EngineError(InvalidState, "visitRow needs browse state");
    // Resolving the position also ends any anchor; with one in place loadCurrent would not read
    // the row at pos.
    const qint64 saved = impl_->position(*this);
    // Moved aside, not copied: a grid visits every row it paints.
    auto savedCalc = std::exchange(impl_->calcValues, std::move(impl_->visitCalcValues));
    impl_->pos = row;
    auto restore = [&] {
        impl_->pos = saved;
        // Restores the current row's calculated values and hands the visit's container back,
        // emptied, for the next call.
        impl_->visitCalcValues = std::exchange(impl_->calcValues, std::move(savedCalc));
        impl_->visitCalcValues.clear();
    };
    try {
        impl_->loadCurrent(*this);
        fn();
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

// The pointer is not owned: an observer must be removed before it is destroyed. One added twice is
// told twice, and a single removal takes out both entries.
void Dataset::addObserver(DatasetObserver* o) {
    impl_->observers.push_back(o);
}

void Dataset::removeObserver(DatasetObserver* o) {
    std::erase(impl_->observers, o);
}

void Dataset::notifyLayout() {
    impl_->notify(*this, &DatasetObserver::datasetLayoutChanged);
}

// Repeats the loop of notify(), over a copy as well, because this call carries a field in addition
// to the dataset.
void Dataset::notifyRecord(Field* f) {
    if (disableCount_ > 0)
        return;
    for (auto* o : std::vector(impl_->observers))
        o->datasetRecordChanged(*this, f);
}

}  // namespace vorlix::engine
