/*
 * Holds one date in date_ and switches a line edit between two forms: a digit mask while it has
 * the focus, a short plain text otherwise. The event filter drives this: focus in calls enterEdit,
 * focus out leads to leaveEdit, which parses the text into date_ and shows it short. Typed text
 * reaches date_ only through parse(), so stepping and the calendar parse before they use the date.
 * setDate does not emit `typed`, so a listener may call it without a loop.
 */
#include "shell/services/RangeDateEdit.h"

#include "engine/DisplayFormat.h"
#include "shell/services/SelectionParsing.h"
#include "shell/Globals.h"
#include "shell/services/CalendarForm.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/windows/LeaveCheck.h"
#include "ui/windows/WindowRegistry.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <exception>

namespace vorlix::shell {

QString twoDigitDateFormat() {
    QString format = ShortDateFormat;
    format.replace("yyyy", "yy");
    // The test keeps "dd" from being doubled again; "d/M/yyyy" ends as "dd/MM/yy".
    if (!format.contains("dd"))
        format.replace("d", "dd");
    if (!format.contains("MM"))
        format.replace("M", "MM");
    return format;
}

RangeDateEdit::RangeDateEdit(const QString& name, const QString& caption, QWidget* parent)
    : QWidget(parent), caption_(caption) {
    edit = new QLineEdit(this);
    edit->setObjectName("editDate" + name);
    edit->installEventFilter(this);
    button = new QToolButton(this);
    button->setObjectName("btnDate" + name);
    button->setText("...");
    button->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(edit);
    layout->addWidget(button);
    setFocusProxy(edit);
    connect(button, &QToolButton::clicked, this, [this] { ui::guarded([this] { openCalendar(); }); });
}

void RangeDateEdit::setDate(const QDate& date) {
    date_ = date;
    if (edit->hasFocus())
        enterEdit();
    else
        showShort();
}

void RangeDateEdit::showShort() {
    // The mask goes first, as its digit places would refuse the letters of the month name.
    edit->setInputMask({});
    edit->setText(engine::formatDate(date_, "dd MMM yy"));
}

void RangeDateEdit::enterEdit() {
    const QString format = twoDigitDateFormat();
    QString mask = format;
    // Letters become digit places and separators stay: "dd/MM/yy" gives "99/99/99".
    for (QChar& c : mask)
        if (c.isLetter())
            c = '9';
    edit->setInputMask(mask + ";_");
    edit->setText(date_.isValid() ? date_.toString(format) : QString());
    edit->selectAll();
}

void RangeDateEdit::parse() {
    try {
        // When the reader throws, nothing is assigned and date_ keeps its last value.
        date_ = required ? ParseAsOfDateEdit(edit->text()) : ParseDateEdit(edit->text());
    } catch (const std::exception&) {
        edit->setFocus();
        throw;
    }
}

void RangeDateEdit::leaveEdit() {
    if (!skipReading()) {
        try {
            parse();
        } catch (const std::exception& e) {
            ui::dialogs().error(QString::fromStdString(e.what()));
            edit->setFocus();
            // Returning before showShort leaves the typed text in place to be corrected.
            return;
        }
    }
    showShort();
}

void RangeDateEdit::dropTyping() {
    edit->setInputMask({});
    edit->clear();
    showShort();
}

void RangeDateEdit::stepDays(int days) {
    // With `required` set, an empty edit throws here, so the fallback to today() serves optional
    // dates only.
    parse();
    setDate((date_.isValid() ? date_ : today()).addDays(days));
}

void RangeDateEdit::openCalendar() {
    // Without the focus the edit shows the short form, which is not meant to be read back. The
    // button takes no focus, so a click on it can still find typing to read.
    if (edit->hasFocus())
        parse();
    auto& calendar = ui::singleInstance<TfrmCalendar>("frmCalendar");
    calendar.setWindowTitle(caption_);
    calendar.SetDate(date_.isValid() ? date_ : today());
    if (calendar.popUpUnder(ui::globalRect(*edit))) {
        date_ = calendar.GetDate().date();
        Q_EMIT typed();
    }
    edit->setFocus();
    // Called directly, because an edit that already has the focus gets no new FocusIn to show the
    // chosen date.
    enterEdit();
}

bool RangeDateEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched != edit)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        enterEdit();
    } else if (event->type() == QEvent::FocusOut) {
        ui::checkOnLeaving(*event, [this] { leaveEdit(); });
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && key->modifiers().testFlag(Qt::ControlModifier)) {
            ui::guarded([this] { openCalendar(); });
            return true;
        }
        // These keys do not count as typing and pass on unhandled; arrows and Shift have no text.
        if (key->text().isEmpty() || enter || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Escape)
            return false;
        Q_EMIT typed();
        if (key->text() == "+" || key->text() == "-") {
            const int days = key->text() == "+" ? 1 : -1;
            ui::guarded([this, days] { stepDays(days); });
            return true;
        }
    }
    return false;
}

}  // namespace vorlix::shell
