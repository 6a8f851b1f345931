/*
 * Runs list commands against a table the caller passes in, keeping nothing between calls. Field
 * names come from PersonListNames, so one body serves lists with different columns, except that
 * Phone and EMail are read under fixed names. currentPersonId turns an empty table into 0, and the
 * commands for the current row stop on that before they read another field.
 */
#include "shell/lists/PersonListCommands.h"

#include "engine/Query.h"
#include "engine/Table.h"
#include "platform/Links.h"
#include "shell/lists/ListAddressTexts.h"
#include "shell/lists/ListDelete.h"
#include "shell/lists/ListMailAll.h"
#include "shell/services/DialerForm.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Translate.h"
#include "ui/pickers/Pickers.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QWidget>

namespace vorlix::shell {

qint64 currentPersonId(engine::Table& rows, const PersonListNames& names) {
    return rows.isEmpty() ? 0 : rows.fieldByName(names.idField).asInteger();
}

bool deleteCurrentPerson(QWidget& list, engine::Table& rows, const PersonListNames& names,
                         const ListDeleteRule& rule) {
    const qint64 id = currentPersonId(rows, names);
    if (id == 0)
        return false;
    // Both texts are copied out while the row still exists: the question shows them, and
    // deleteWithDetails receives them afterwards.
    const QString number = rows.fieldByName(names.numberField).asString();
    const QString name = rows.fieldByName(names.nameField).asString();
    if (ui::dialogs().okCancel(deleteQuestion(number, name)) != ui::Answer::Ok)
        return false;
    // repaint draws at once instead of queuing, so the area the question covered is redrawn before
    // the delete occupies the thread.
    list.repaint();
    try {
        // The row's own removal goes in as a callback, so deleteWithDetails decides when it runs.
        // A false result or an exception skips the flush.
        if (deleteWithDetails(rows.database(), rule, id, number, name, [&rows] { rows.deleteRecord(); }))
            rows.flushBuffers();
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
    }
    return true;
}

void findPerson(engine::Table& rows, const PersonListNames& names, const QString& table,
                const char* nameIndex, const QString& caption, QChar firstKey, const QRect& list) {
    ui::PickRequest request;
    request.kind = table;
    // A QString made from a null QChar would hold one null character, not be empty, so the Find
    // command's missing key is mapped to an empty string.
    request.firstKey = firstKey.isNull() ? QString() : QString(firstKey);
    // A filter text that is set but switched off does not narrow the picker.
    request.baseFilter = rows.filtered() ? rows.filter() : QString();
    request.allowSuspended = true;
    request.order = nameIndex;
    request.caption = caption;
    request.finder = true;
    const std::optional<QVariant> chosen = ui::pick(request, list);
    if (!chosen || chosen->isNull())
        return;
    const qint64 id = chosen->toLongLong();
    // locate moves the list to the chosen row; the rest runs only when the list does not hold that
    // id.
    if (rows.locate({names.idField}, {id}))
        return;
    // The name must come from the table itself, because the list has no such row to read. Table
    // and field names cannot be bound as parameters, so they go into the text, while the id is
    // bound.
    engine::Query name(rows.database());
    name.setSql(QString("SELECT %1 FROM %2 WHERE %3 = :id").arg(names.nameField, table, names.idField));
    name.setParam("id", id);
    name.open();
    ui::dialogs().error("'" + (name.isEmpty() ? QString() : name.field(0).asString()) + "'" +
                        _(" not found in list"));
}

void mailAllListed(engine::Table& rows) {
    try {
        QUrl link;
        {
            // The inner block ends the WaitCursor's life before the link is opened; link is
            // declared outside to outlive it.
            ui::WaitCursor wait;
            link = mailAllUrl(listedValues(rows, "EMail"));
        }
        platform::openLink(link);
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
    }
}

void copyCurrentAddress(engine::Table& rows, const PersonListNames& names) {
    if (currentPersonId(rows, names) == 0)
        return;
    QGuiApplication::clipboard()->setText(
        copyAddressText(rows.fieldByName(names.nameField).asString(), addressOf(rows)));
}

void dialCurrent(engine::Table& rows, const PersonListNames& names) {
    if (currentPersonId(rows, names) != 0)
        TfrmDialer::dialFor(rows.fieldByName(names.nameField).asString(),
                            rows.fieldByName("Phone").asString());
}

void mailCurrent(engine::Table& rows, const PersonListNames& names) {
    if (currentPersonId(rows, names) != 0)
        platform::openLink(platform::mailtoUrl(rows.fieldByName("EMail").asString()));
}

void mapCurrent(engine::Table& rows, const PersonListNames& names) {
    if (currentPersonId(rows, names) != 0)
        platform::openLink(mapUrl(addressOf(rows)));
}

}  // namespace vorlix::shell
