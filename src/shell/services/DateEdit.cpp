// The entry windows' date edit: see DateEdit.h.
#include "shell/services/DateEdit.h"

#include "engine/Dataset.h"
#include "engine/Field.h"
#include "shell/Globals.h"
#include "shell/services/CalendarForm.h"
#include "shell/services/TypedDates.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/windows/WindowRegistry.h"

#include <QKeyEvent>

namespace vorlix::shell {

DateEdit::DateEdit(QWidget* parent) : ui::DBEdit(parent) {}

void DateEdit::bindDateField(engine::Field& field) {
    // "M/d/yyyy" gives "MMM d, yyyy", shown as "Mar 5, 2024"; "dd/MM/yyyy" gives "dd MMM yyyy",
    // shown as "05 Mar 2024".
    field.displayFormat = ShortDateFormat.left(1).toUpper() == "M" ? "MMM d, yyyy" : "dd MMM yyyy";
    // Uses only the field passed in and captures nothing, so it does not depend on any edit
    // staying alive.
    field.onSetText = [](engine::Field& f, const QString& text) {
        const QString typed = text.trimmed();
        if (typed.isEmpty())
            return f.clear();
        // The display format is tried first, so text left as it was shown gives the same date
        // back; TextToDate sees only what that format cannot read.
        const QDate shown = QDate::fromString(typed, f.displayFormat);
        f.setValue(shown.isValid() ? shown : TextToDate(typed));
    };
}

void DateEdit::openCalendar() {
    ui::DataSource* source = link().dataSource();
    engine::Field* field = link().field();
    if (source == nullptr || field == nullptr)
        return;
    // The calendar is one shared window, so the title and date must be set at every opening or
    // those of its last use would show.
    auto& calendar = ui::singleInstance<TfrmCalendar>("frmCalendar");
    calendar.setWindowTitle(calendarCaption);
    calendar.SetDate(field->isNull() ? today() : field->asDate());
    if (!calendar.popUpUnder(ui::globalRect(*this)))
        return;
    const QDate chosen = calendar.GetDate().date();
    // When the record cannot be put in edit the chosen date is dropped, but the edit still gets
    // the focus back.
    if (source->edit())
        source->guarded([&] { link().field()->setValue(chosen); });
    setFocus();
    selectAll();
}

void DateEdit::stepDays(int days) {
    ui::DataSource* source = link().dataSource();
    if (source == nullptr || link().field() == nullptr)
        return;
    source->guarded([&] {
        link().updateRecord();  // a date being typed is the one to step from
        // Only a browsed record needs edit(); one already being edited or inserted stays in its
        // state.
        if (source->dataset()->state() == engine::DatasetState::Browse)
            source->dataset()->edit();
        engine::Field& date = *link().field();
        // An empty date counts as today before the step: on 5 March "+" gives 6 March, not 5
        // March.
        date.setValue((date.isNull() ? today() : date.asDate()).addDays(days));
    });
}

void DateEdit::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & Qt::ControlModifier)) {
        openCalendar();
        return event->accept();
    }
    // Tests the character rather than the key, so the main keyboard and the keypad both work. The
    // sign itself is not typed into the edit.
    if (event->text() == "+" || event->text() == "-") {
        stepDays(event->text() == "+" ? 1 : -1);
        return event->accept();
    }
    ui::DBEdit::keyPressEvent(event);
}

void DateEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    openCalendar();
    event->accept();
}

}  // namespace vorlix::shell
