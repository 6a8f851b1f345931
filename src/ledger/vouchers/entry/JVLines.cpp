/*
 * Keeps the lines of one open voucher in a memory table and enforces the rules of entering them.
 * Opening takes an instance number for the voucher and a slot for the table, opens the account
 * lists, adds the looked-up name fields, finds the field positions and then attaches the line
 * events. From there the work runs through those events: before an insert, edit or delete the
 * line's old amount is remembered, before a post the line is checked and signed, and after a post
 * or delete the totals are moved by the difference and announced to the header through the hooks.
 * The instance and slot numbers are shared by the whole process behind one mutex.
 */
#include "ledger/vouchers/entry/JVLines.h"

#include "ledger/vouchers/entry/JVLineError.h"
#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/Query.h"
#include "ui/language/Translate.h"

#include <array>
#include <map>
#include <mutex>
#include <set>

namespace vorlix::ledger {

using engine::Currency;
using engine::Dataset;
using engine::DatasetState;
using engine::FieldType;

namespace {

constexpr int kVoucherTextLength = 60;
// The constants keep the source text and pass through _() where they are shown, so the wording
// follows the language in use at that moment.
const char* const kUndoHint = N_("Make changes or press Esc to undo");
const char* const kSubAccountNotFound[3] = {N_("Subaccount 1 not found..."), N_("Subaccount 2 not found..."),
                                            N_("Subaccount 3 not found...")};
// Field names read for every line and every change of one (no text built each time).
const char* const kSubAccountIds[3] = {"SubAccount1ID", "SubAccount2ID", "SubAccount3ID"};
const char* const kSubAccountNames[3] = {"SubAccount1Name", "SubAccount2Name", "SubAccount3Name"};
const char* const kSubAccountColumns[3] = {"SubAccount1", "SubAccount2", "SubAccount3"};

// The error text comes first and the hint goes on a line of its own below it.
QString withUndoHint(const QString& text) {
    return text + "\n" + _(kUndoHint);
}

// An empty Debit, Credit or GLAmount counts as zero, so the rules and totals can compare and add
// without testing for null.
Currency amountOf(const engine::Field& f) {
    return f.isNull() ? Currency() : f.asCurrency();
}

// The joining space counts too: a header text of 40 characters leaves room for 19 in the line (40
// + 1 + 19 = 60), and 20 is refused. A line without text passes whatever the header's length.
bool tooLong(const QString& headerText, const QString& lineText) {
    return !lineText.isEmpty() && (headerText + " " + lineText).size() > kVoucherTextLength;
}

// appendCopiedLine hands its values over by position, in the order of the fields added here, so a
// field added, moved or removed must be changed there as well.
engine::TableDef lineTableDef(const QString& name) {
    engine::TableDef def;
    def.name = name;
    def.add("JVID", FieldType::Integer)
        .add("Seq", FieldType::Integer)
        .add("GLAccountID", FieldType::Integer)
        .add("SubAccount1ID", FieldType::Integer)
        .add("SubAccount2ID", FieldType::Integer)
        .add("SubAccount3ID", FieldType::Integer)
        .add("GLAmount", FieldType::Currency)
        .str("LineDescription", 30)
        .add("Debit", FieldType::Currency)
        .add("Credit", FieldType::Currency);
    // Seq is part of the key, which is why lineBeforePost gives a number to a line that has none.
    def.primary({"JVID", "Seq"});
    return def;
}

constexpr int kInstances = 3;  // windows that may hold one voucher at once
constexpr int kVouchersPerTable = 100;  // vouchers entered in one line table before it is made anew

// Per database: the instance numbers of the windows holding each voucher, and
// the line-table slots of the live line sets.
struct Holders {
    // Guards both maps below; line sets of different windows reach them through the one shared
    // object.
    std::mutex mutex;
    // The database is part of the key, so the same JVID in two databases is counted separately.
    std::map<std::pair<const engine::Database*, qint64>, std::set<int>> instances;
    std::map<const engine::Database*, std::set<int>> slots;
};

// Built at the first call and shared by the line sets of the process, which is what lets them see
// each other's numbers.
Holders& holders() {
    static Holders h;
    return h;
}

// Numbers start at 1, as 0 means "none" for both slot and instance. Gaps are filled first: an
// empty set gives 1, and {1, 3} gives 2.
int lowestFree(const std::set<int>& used) {
    int n = 1;
    while (used.count(n))
        ++n;
    return n;
}

}  // namespace

JVInstancesExhausted::JVInstancesExhausted()
    : std::runtime_error(_("Maximum instances of this JV are already open.").toStdString()) {}

JVLines::JVLines(engine::Database& db) : db_(db) {}

JVLines::~JVLines() {
    // The table goes first, for two reasons. Its lookup fields refer to the account lists, which
    // as later members would otherwise be destroyed before it, and its slot may be taken by
    // another line set as soon as it is given back below.
    table_.reset();
    releaseVoucher();
    if (slot_ > 0) {
        Holders& h = holders();
        const std::lock_guard guard(h.mutex);
        // A slot above 0 was entered under this database by prepareTable and leaves the map here,
        // so the entry is found.
        const auto it = h.slots.find(&db_);
        it->second.erase(slot_);
        if (it->second.empty())
            h.slots.erase(it);
    }
}

// The name is settled once prepareTable has taken a slot; until then the number in it is 0.
QString JVLines::tableName() const {
    return QString("\\Memory\\JVLines%1").arg(slot_);
}

// A voucher already open is let go first, so the same object can be opened again and again.
// Holding the new voucher stands outside the try because a refusal there leaves nothing to undo; a
// failure after it drops the table and frees the instance, while the slot stays with this object.
void JVLines::open(qint64 jvid, bool fill) {
    drop();
    holdVoucher(jvid);
    try {
        prepareTable();
        openLists();
        table_ = std::make_unique<engine::Table>(db_, tableName());
        table_->name = "tblJVDet";
        // Lines get their Seq here and copies keep their voucher's: an append
        // never breaks the key, so a server need not answer each one at once.
        table_->insertsWithNext = true;
        // The extra fields must be in place before the table opens, and they need the lists that
        // openLists has just made.
        addLineFields();
        table_->open();
        // The positions must be known before the handlers are attached, since the handlers read
        // the fields through at_.
        findFieldPositions();
        if (eventsAttached_)
            attachEvents();
        if (fill)
            load();
    } catch (...) {
        drop();
        throw;
    }
}

void JVLines::holdVoucher(qint64 jvid) {
    Holders& h = holders();
    const std::lock_guard guard(h.mutex);
    // A voucher nobody holds yet gets an empty set here, and the number found is then 1. The throw
    // below needs three numbers already in the set, so it never leaves an empty one behind.
    std::set<int>& held = h.instances[{&db_, jvid}];
    const int n = lowestFree(held);
    if (n > kInstances)
        throw JVInstancesExhausted();
    held.insert(n);
    // Set after the check, so that a refused voucher leaves instance_ at 0 and isOpen() false.
    jvid_ = jvid;
    instance_ = n;
}

void JVLines::releaseVoucher() {
    // Makes a second call harmless: drop and the destructor may both come here for the same
    // voucher.
    if (instance_ == 0)
        return;
    Holders& h = holders();
    const std::lock_guard guard(h.mutex);
    const auto it = h.instances.find({&db_, jvid_});
    if (it != h.instances.end()) {
        it->second.erase(instance_);
        // The entry goes with its last holder, or the map would grow by one for each voucher ever
        // opened.
        if (it->second.empty())
            h.instances.erase(it);
    }
    instance_ = 0;
}

// The window's line table outlives its vouchers (and the window, for the next
// one to take): it is emptied rather than made anew, so that no schema change
// reaches the server per voucher and its statements stay prepared. A server
// never vacuums a session's own tables, so the emptied rows would pile up and
// slow every later voucher: the table is made anew after a run of vouchers.
void JVLines::prepareTable() {
    // Taken once and kept until the destructor, so two live line sets never share a table name.
    // Finding the free number and entering it happen under one lock.
    if (slot_ == 0) {
        Holders& h = holders();
        const std::lock_guard guard(h.mutex);
        std::set<int>& used = h.slots[&db_];
        slot_ = lowestFree(used);
        used.insert(slot_);
    }
    // The table may be left from an earlier window with the same slot; it is then emptied and used
    // although this object did not make it.
    const bool exists = db_.tableExists(tableName());
    if (exists && vouchersInTable_ < kVouchersPerTable) {
        // Sent with the line table's opening, in one round trip.
        engine::Query q(db_);
        q.setSql("DELETE FROM \"" + tableName() + "\"");
        q.execSqlWithNext();
    } else {
        // With the limit at 100, the first open counts 1 and the hundredth 100; the next one finds
        // 100 < 100 false, makes the table anew and counts from 1 again.
        if (exists)
            db_.dropTable(tableName());
        db_.createTable(lineTableDef(tableName()));
        vouchersInTable_ = 0;
    }
    ++vouchersInTable_;
}

// The account lists stay open while the window lives; their lookups are asked
// anew for each voucher, so a change made elsewhere shows from the next voucher
// on, while within one the lines' repeated lookups are answered from memory.
// The accounts of the last vouchers are read again in one statement per list,
// sent with the line table's opening.
void JVLines::openLists() {
    // The kept name was built from the lookups of the voucher before, which are renewed here, so
    // it must not outlive them.
    lastLineName_.reset();
    if (accounts_) {
        accounts_->renewLookups();
        for (auto& list : subAccounts_)
            list->renewLookups();
        return;
    }
    accounts_ = std::make_unique<engine::Table>(db_, "GLAccnt");
    accounts_->cacheLookups = true;
    accounts_->open();
    for (int i = 0; i < 3; ++i) {
        subAccounts_[i] = std::make_unique<engine::Table>(db_, QString("GLAcSub%1").arg(i + 1));
        subAccounts_[i]->cacheLookups = true;
        subAccounts_[i]->open();
    }
}

// The names and numbers shown in the grid are not stored in the line: they follow from the four ID
// fields through these lookups. Changing an account therefore means setting or clearing its ID.
void JVLines::addLineFields() {
    auto lookup = [&](const QString& name, int size, const QString& key, engine::Table& list, const QString& keyField,
                      const QString& result) {
        table_->addLookupField({name, FieldType::String, size}, {key}, list, {keyField}, result);
    };
    lookup("GLAccount", 10, "GLAccountID", *accounts_, "GLAccountID", "GLAccount");
    lookup("AccountName", 50, "GLAccountID", *accounts_, "GLAccountID", "AccountName");
    for (int i = 0; i < 3; ++i) {
        const QString key = QString("SubAccount%1ID").arg(i + 1);
        lookup(QString("SubAccount%1").arg(i + 1), 5, key, *subAccounts_[i], "SubAccountID", "SubAccount");
        lookup(QString("SubAccount%1Name").arg(i + 1), 12, key, *subAccounts_[i], "SubAccountID", "SubAccountName");
    }
    table_->addCalculatedField({"AccountNamewSubs", FieldType::String, 89});
}

// Names are compared without regard to case. A missing field throws, which makes open fail rather
// than let a rule read the wrong column.
void JVLines::findFieldPositions() {
    const auto position = [this](const char* name) {
        for (int i = 0; i < table_->fieldCount(); ++i)
            if (table_->field(i).name().compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return i;
        throw engine::EngineError(engine::FieldNotFound, QString("Field '%1' not found").arg(name));
    };
    at_.jvid = position("JVID");
    at_.seq = position("Seq");
    at_.accountId = position("GLAccountID");
    at_.amount = position("GLAmount");
    at_.debit = position("Debit");
    at_.credit = position("Credit");
    at_.description = position("LineDescription");
    at_.accountName = position("AccountName");
    at_.namewSubs = position("AccountNamewSubs");
    for (int i = 0; i < 3; ++i) {
        at_.subIds[size_t(i)] = position(kSubAccountIds[i]);
        at_.subNames[size_t(i)] = position(kSubAccountNames[i]);
    }
}

// Rows already in the memory table under this JVID are deleted first, so loading again does not
// double the lines. Debit and Credit are worked out from the signed GLAmount: -25.00 becomes a
// Credit of 25.00 with an empty Debit.
void JVLines::load() {
    engine::Query q(db_);
    const QString quoted = "\"" + tableName() + "\"";
    // Both statements go with the refresh's read, in one round trip.
    q.setSql("DELETE FROM " + quoted + " WHERE JVID = :JVID");
    q.setParam("JVID", jvid_);
    q.execSqlWithNext();
    q.setSql("INSERT INTO " + quoted +
             " (JVID, Seq, GLAccountID, SubAccount1ID, SubAccount2ID, SubAccount3ID, GLAmount, LineDescription, "
             "Debit, Credit) "
             "SELECT JVID, SEQ, GLAccountID, SubAccount1ID, SubAccount2ID, SubAccount3ID, GLAmount, LineDescription, "
             "IF (GLAmount>=0 THEN GLAmount ELSE Null), IF (GLAmount<0 THEN -GLAmount ELSE Null) "
             "FROM JVDet WHERE JVID = :JVID");
    q.setParam("JVID", jvid_);
    q.execSqlWithNext();
    // Needed because both statements change the rows behind the open table's back; it shows them
    // once it has read again.
    table_->refresh();
    table_->first();
}

// Frees the table and the voucher but keeps the slot and the open account lists, which the next
// open uses again.
void JVLines::drop() {
    table_.reset();
    releaseVoucher();
}

void JVLines::attachEvents() {
    eventsAttached_ = true;
    // Without a table the wish is just remembered, and open attaches the handlers when it has made
    // one.
    if (!table_)
        return;
    table_->onNewRecord = [this](Dataset& d) { lineNewRecord(d); };
    table_->beforeInsert = [this](Dataset& d) { lineBeforeInsert(d); };
    table_->beforeEdit = [this](Dataset& d) { lineBeforeEdit(d); };
    table_->beforeDelete = [this](Dataset& d) { lineBeforeDelete(d); };
    table_->beforePost = [this](Dataset& d) { lineBeforePost(d); };
    table_->afterPost = [this](Dataset& d) { lineAfterPost(d); };
    table_->afterDelete = [this](Dataset& d) { lineAfterDelete(d); };
    table_->onCalcFields = [this](Dataset& d) { lineCalcFields(d); };
    table_->fieldByName("GLAccountID").onValidate = [this](engine::Field& f) {
        checkAccountEntry(f, *accounts_, true);
    };
    for (int i = 0; i < 3; ++i)
        table_->fieldByName(QString("SubAccount%1ID").arg(i + 1)).onValidate = [this, i](engine::Field& f) {
            checkAccountEntry(f, *subAccounts_[i], false);
        };
}

// Takes off the insert and post handlers, which ask for header edit, check the line, number it and
// move the totals. The others stay attached, among them the one that builds the account name and
// the one that fills a new line.
void JVLines::detachEvents() {
    eventsAttached_ = false;
    if (!table_)
        return;
    table_->beforeInsert = nullptr;
    table_->beforePost = nullptr;
    table_->afterPost = nullptr;
}

// A new line starts with the voucher's JVID and repeats the description of the line posted last,
// if it had one.
void JVLines::lineNewRecord(Dataset& d) {
    d.field(at_.jvid).setValue(jvid_);
    if (!lastLineDescription.isEmpty())
        d.field(at_.description).setValue(lastLineDescription);
}

// The header is asked first, as its hook may throw to refuse the change. A new line has added
// nothing to the totals yet, so the amount to take back is zero.
void JVLines::lineBeforeInsert(Dataset&) {
    if (enterHeaderEdit)
        enterHeaderEdit();
    lineAmountBefore = Currency();
}

void JVLines::lineBeforeEdit(Dataset& d) {
    if (enterHeaderEdit)
        enterHeaderEdit();
    lineAmountBefore = amountOf(d.fieldByName("GLAmount"));
}

void JVLines::lineBeforeDelete(Dataset& d) {
    if (droppingEmptyLine_)
        return;
    if (enterHeaderEdit)
        enterHeaderEdit();
    // In Browse the field still holds the posted amount. During an edit or insert it may have been
    // changed, and lineAmountBefore already holds what the totals contain.
    if (d.state() == DatasetState::Browse)
        lineAmountBefore = amountOf(d.fieldByName("GLAmount"));
}

// Runs when an ID field is set. Null and 0 mean "no account" and pass; other values must exist in
// the list and must not be suspended. The error carries the ID field's name.
void JVLines::checkAccountEntry(const engine::Field& f, engine::Table& list, bool mainAccount) {
    if (f.isNull() || f.asInteger() == 0)
        return;
    const QString idField = mainAccount ? "GLAccountID" : "SubAccountID";
    if (list.lookup({idField}, {f.asInteger()}, idField).isNull())
        throw JVLineError(mainAccount ? _("GL Account not found...") + "\n" +
                                            _("Select a different account or press Esc to undo")
                                      : _("Subaccount not found...") + "\n" +
                                            _("Select a different subaccount or press Esc to undo"),
                          f.name());
    if (list.lookup({idField}, {f.asInteger()}, "Suspended").toBool())
        throw JVLineError(mainAccount ? _("GL Account has been suspended") : _("Subaccount has been suspended"),
                          f.name());
}

void JVLines::lineBeforePost(Dataset& d) {
    auto& debit = d.field(at_.debit);
    auto& credit = d.field(at_.credit);
    // Whether the line is untouched depends on the amounts and the account alone. Returning here
    // leaves Seq null, and that is the mark lineAfterPost looks for.
    auto& account = d.field(at_.accountId);
    // An untouched new line is posted and removed again after the post (see lineAfterPost).
    if (d.state() == DatasetState::Insert && debit.isNull() && credit.isNull() && account.isNull())
        return;
    const Currency zero;
    if (amountOf(debit) != zero && amountOf(credit) != zero)
        throw JVLineError(withUndoHint(QString("Ingrese 'Debito'") + _(" or ") + "'Credito'" + ", no ambos..."),
                          "Debit");
    if (amountOf(debit) < zero)
        throw JVLineError(withUndoHint(_("'Debit'") + _(" must not be less than zero...")), "Debit");
    if (amountOf(credit) < zero)
        throw JVLineError(withUndoHint(_("'Credit'") + _(" must not be less than zero...")), "Credit");
    // GLAmount is signed, with debits positive: a Credit of 25.00 is stored as -25.00 and a Debit
    // of 40.00 as 40.00.
    d.field(at_.amount).setValue(QVariant::fromValue(amountOf(credit) > zero ? -amountOf(credit) : amountOf(debit)));
    try {
        // The change is tried on a copy, so a refused line leaves the real totals as they were;
        // lineAfterPost repeats it on them once the line is saved.
        JVTotals after = totals;  // checked arithmetic: a total beyond the range throws instead of wrapping
        after.remove(lineAmountBefore);
        after.add(amountOf(d.field(at_.amount)));
    } catch (const engine::EngineError&) {
        throw JVLineError(withUndoHint(_("The voucher's totals would be larger than the books can keep...")),
                          amountOf(credit) > zero ? "Credit" : "Debit");
    }
    if (account.isNull())
        throw JVLineError(withUndoHint(_("'GL Account'") + _(" must be entered...")), "GLAccount");
    // Looks only whether the account exists. Suspension is tested when the account is entered, so
    // a line whose account was suspended later can still have its text or amount changed.
    if (accounts_->lookup({"GLAccountID"}, {account.asInteger()}, "GLAccountID").isNull())
        throw JVLineError(withUndoHint(_("GL Account not found...")), "GLAccount");
    for (int i = 0; i < 3; ++i) {
        const auto& sub = d.field(at_.subIds[size_t(i)]);
        if (!sub.isNull() && subAccounts_[i]->lookup({"SubAccountID"}, {sub.asInteger()}, "SubAccountID").isNull())
            throw JVLineError(withUndoHint(_(kSubAccountNotFound[i])), kSubAccountColumns[i]);
    }
    const QString header = headerDescription ? headerDescription() : QString();
    if (tooLong(header, d.field(at_.description).asString()))
        throw JVLineError(withUndoHint("Descripción + Descripción de la Línea es demasiado larga..."),
                          "LineDescription");
    // Comes last so that a refused line uses up no number. An edited line already has its Seq and
    // keeps it.
    if (d.field(at_.seq).isNull())
        d.field(at_.seq).setValue(nextLineSeq++);
}

void JVLines::lineAfterPost(Dataset& d) {
    if (d.field(at_.seq).isNull()) {
        // deleteRecord calls the delete handlers of this class; the flag makes them return at
        // once, so the header, totals and remembered amount stay untouched.
        droppingEmptyLine_ = true;
        d.deleteRecord();
        droppingEmptyLine_ = false;
        return;
    }
    table_->flushBuffers();
    // The old amount goes out and the new one comes in: a debit of 40.00 changed to a credit of
    // 25.00 removes 40.00 and adds -25.00. A new line removes zero.
    totals.remove(lineAmountBefore);
    totals.add(amountOf(d.field(at_.amount)));
    lineAmountBefore = Currency();
    lastLineDescription = d.field(at_.description).asString();
    announceTotals();
}

void JVLines::lineAfterDelete(Dataset& d) {
    if (droppingEmptyLine_)
        return;
    table_->flushBuffers();
    totals.remove(lineAmountBefore);
    lineAmountBefore = Currency();
    // With the last line gone the totals are set to zero outright, which also clears any
    // difference left from the header amount they started with.
    if (d.isEmpty())
        totals = {};
    announceTotals();
}

// The header gets its amount before the label is told to change. Both hooks may be unset.
void JVLines::announceTotals() {
    if (setHeaderAmount)
        setHeaderAmount(totals.debit);
    if (totalsChanged)
        totalsChanged();
}

// Run on every change of a line: the name of the accounts it last made is kept
// (for the voucher, as the lookups it reads are).
void JVLines::lineCalcFields(Dataset& d) {
    std::array<QVariant, 4> ids{d.field(at_.accountId).value()};
    for (int i = 0; i < 3; ++i)
        ids[i + 1] = d.field(at_.subIds[size_t(i)]).value();
    // The text is rebuilt when one of the four IDs differs from the last time; an edit of the
    // amount or description reuses it.
    if (!lastLineName_ || lastLineName_->ids != ids) {
        QString name = d.field(at_.accountName).asString();
        // An empty sub-account adds nothing, not even a dash: "Cash" with just a third sub-account
        // "North" gives "Cash - North".
        for (int i = 0; i < 3; ++i)
            if (!ids[i + 1].isNull())
                name += " - " + d.field(at_.subNames[size_t(i)]).asString();
        lastLineName_ = LineName{ids, name};
    }
    d.field(at_.namewSubs).setValue(lastLineName_->name);
}

// The post goes through lineBeforePost, which derives GLAmount again from Debit and Credit, so
// these two must agree with the amount. On a refusal the half-filled line is cancelled before the
// error goes on, or the table would stay in insert.
void JVLines::appendLine(const JVLineValues& line) {
    table_->append();
    try {
        table_->field(at_.accountId).setValue(line.glAccountId);
        table_->field(at_.subIds[0]).setValue(line.subAccount1Id);
        table_->field(at_.subIds[1]).setValue(line.subAccount2Id);
        table_->field(at_.subIds[2]).setValue(line.subAccount3Id);
        table_->field(at_.amount).setValue(QVariant::fromValue(line.amount));
        const Currency zero;
        table_->field(at_.debit).setValue(line.amount > zero ? QVariant::fromValue(line.amount) : QVariant());
        table_->field(at_.credit).setValue(line.amount < zero ? QVariant::fromValue(-line.amount) : QVariant());
        table_->field(at_.description).setValue(line.lineDescription);
        table_->post();
    } catch (...) {
        table_->cancel();
        throw;
    }
}

// The values go in by position, in the order of lineTableDef. The caller gives the Seq;
// nextLineSeq and the totals are not moved here.
void JVLines::appendCopiedLine(int seq, const JVLineValues& line) {
    const Currency zero;
    table_->appendRecord({jvid_, seq, line.glAccountId, line.subAccount1Id, line.subAccount2Id, line.subAccount3Id,
                          QVariant::fromValue(line.amount), line.lineDescription,
                          line.amount > zero ? QVariant::fromValue(line.amount) : QVariant(),
                          line.amount < zero ? QVariant::fromValue(-line.amount) : QVariant()});
}

void JVLines::checkDescriptionLengths(const QString& headerText) {
    table_->disableControls();
    // Turns the controls on again when the method is left, also by the throw below, which leaves
    // the line at fault current.
    struct Enable {
        engine::Table& t;
        ~Enable() { t.enableControls(); }
    } enable{*table_};
    for (table_->first(); !table_->eof(); table_->next())
        if (tooLong(headerText, table_->fieldByName("LineDescription").asString()))
            throw JVLineError("Descripción + Descripción de la Línea es demasiado larga...\n"
                              "Cambia uno o ambos para que sea más corto",
                              "LineDescription");
    table_->first();
}

void JVLines::postPending() {
    if (table_ && (table_->state() == DatasetState::Edit || table_->state() == DatasetState::Insert))
        table_->post();
}

void JVLines::cancelPending() {
    if (table_ && (table_->state() == DatasetState::Edit || table_->state() == DatasetState::Insert))
        table_->cancel();
}

void JVLines::editCurrentLine() {
    if (table_->state() != DatasetState::Browse)
        return;
    if (table_->isEmpty())
        table_->append();
    else
        table_->edit();
}

void JVLines::clearAccountColumn(const QString& column) {
    QStringList ids;
    if (column == "GLAccount")
        ids = {"GLAccountID"};
    else if (column == "AccountNamewSubs")
        ids = {"GLAccountID", "SubAccount1ID", "SubAccount2ID", "SubAccount3ID"};
    else if (column.startsWith("SubAccount"))
        ids = {column + "ID"};
    // Without this test editCurrentLine would start a new line in an empty voucher just to clear
    // its account.
    if (ids.isEmpty() || (table_->state() == DatasetState::Browse && table_->isEmpty()))
        return;
    editCurrentLine();
    for (const QString& id : ids)
        table_->fieldByName(id).clear();
}

// A line refused by its rules throws in postPending, before the current line has moved.
void JVLines::moveToNextLine() {
    postPending();
    table_->next();
    if (table_->eof())
        table_->append();
}

void JVLines::resetFromHeader(Currency jvAmount) {
    totals.debit = jvAmount;
    totals.credit = -jvAmount;
    engine::Query q(db_);
    q.setSql("SELECT max(Seq) AS LastSeq FROM JVDet WHERE JVID=:JVID");
    q.setParam("JVID", jvid_);
    q.open();
    nextLineSeq = q.fieldByName("LastSeq").isNull() ? 1 : int(q.fieldByName("LastSeq").asInteger()) + 1;
}

}  // namespace vorlix::ledger
