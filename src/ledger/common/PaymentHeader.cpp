/*
 * Builds the widgets of a payment window's header and hands them back for the window to place.
 * Every widget starts as a child of the panel, and those passed through the row builder move into
 * the row. Data-bound controls share one data source, and widths given in characters share one
 * measured character width. The date and period rows are put together from the smaller builders
 * and also return their edits through reference parameters.
 */
#include "ledger/common/PaymentHeader.h"

#include "shell/services/DateEdit.h"
#include "shell/services/LookUpsData.h"
#include "shell/services/YearEdit.h"
#include "ui/controls/DBEdit.h"
#include "ui/controls/DBLookupComboBox.h"
#include "ui/language/Translate.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace vorlix::ledger {

// The panel and the data source are kept by reference and must outlive this object. The width of
// '0' is measured once, so the panel needs its final font before this runs.
PaymentHeader::PaymentHeader(QWidget& panel, ui::DataSource& payment)
    : panel_(panel), payment_(payment), charWidth_(panel.fontMetrics().horizontalAdvance('0')) {}

ui::DBEdit* PaymentHeader::bound(ui::DBEdit* edit, const QString& field, int chars) const {
    edit->setObjectName("edit" + field);
    edit->setDataSource(&payment_);
    edit->setDataField(field);
    // The extra 16 pixels are added to the text width: at 7 pixels a character, 12 characters give
    // 100.
    edit->setFixedWidth(charWidth_ * chars + 16);
    return edit;
}

QToolButton* PaymentHeader::tool(const char* name, const QString& text) const {
    auto* button = new QToolButton(&panel_);
    button->setObjectName(name);
    button->setText(text);
    // Without focus, Tab passes the button by and a click leaves the focus in the edit being
    // filled.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QWidget* PaymentHeader::line(std::initializer_list<QWidget*> widgets) const {
    auto* row = new QWidget(&panel_);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    for (QWidget* w : widgets) {
        // The row becomes the parent, so the widgets are shown, hidden and deleted with it.
        w->setParent(row);
        layout->addWidget(w);
    }
    // The stretch takes the spare width, which keeps the widgets together at the left.
    layout->addStretch();
    return row;
}

QLineEdit* PaymentHeader::partyNumber(const char* name) const {
    auto* edit = new QLineEdit(&panel_);
    edit->setObjectName(name);
    edit->setMaxLength(10);
    edit->setFixedWidth(charWidth_ * 10 + 16);
    return edit;
}

// Only the visible width is set here; unlike the number box, no length limit is imposed.
QLineEdit* PaymentHeader::partyName(const char* name) const {
    auto* edit = new QLineEdit(&panel_);
    edit->setObjectName(name);
    edit->setFixedWidth(charWidth_ * 32 + 16);
    return edit;
}

QLabel* PaymentHeader::postedMark() const {
    auto* label = new QLabel(_("POSTED"), &panel_);
    label->setObjectName("lblPosted");
    label->setStyleSheet("color: red; font-weight: bold");
    return label;
}

QLabel* PaymentHeader::reconciledMark(bool coloured) const {
    auto* label = new QLabel(_("Reconciled"), &panel_);
    label->setObjectName("lblReconciled");
    if (coloured)
        label->setStyleSheet("color: purple; font-weight: bold");
    return label;
}

QLabel* PaymentHeader::keptLabel(const char* name) const {
    auto* label = new QLabel(&panel_);
    label->setObjectName(name);
    QSizePolicy keep = label->sizePolicy();
    // The layout keeps the hidden label's place, so its neighbours don't jump when it comes and
    // goes.
    keep.setRetainSizeWhenHidden(true);
    label->setSizePolicy(keep);
    return label;
}

ui::DBLookupComboBox* PaymentHeader::bankCombo() const {
    auto* combo = new ui::DBLookupComboBox(&panel_);
    combo->setObjectName("cboBank");
    combo->setDataSource(&payment_);
    combo->setDataField("BankID");
    combo->setListSource(shell::lookUps().dsBank, "BankID", "BankName");
    // A minimum rather than a fixed width, so the layout may widen the combo.
    combo->setMinimumWidth(charWidth_ * 32);
    return combo;
}

QWidget* PaymentHeader::dateLine(shell::DateEdit*& edit, const QString& field, const char* buttonName) const {
    edit = new shell::DateEdit(&panel_);
    bound(edit, field, 12);
    edit->calendarCaption = _("Payment Date");
    QToolButton* button = tool(buttonName, "...");
    // The lambda needs its own copy of the pointer: `edit` refers to the caller's variable, which
    // may be gone or changed by the time of a click. With the date edit as context, the connection
    // ends when the edit is destroyed.
    shell::DateEdit* date = edit;
    QObject::connect(button, &QToolButton::clicked, date, [date] { date->openCalendar(); });
    return line({edit, button});
}

// Both edits are handed back through the references, so the caller can reach them after they have
// moved into the row.
QWidget* PaymentHeader::periodLine(ui::DBEdit*& period, shell::YearEdit*& year) const {
    period = bound(new ui::DBEdit(&panel_), "GLPeriod", 2);
    period->setMaxLength(2);
    year = new shell::YearEdit(&panel_);
    bound(year, "GLYear", 4);
    year->followDataSource(&payment_);
    return line({period, year});
}

}  // namespace vorlix::ledger
