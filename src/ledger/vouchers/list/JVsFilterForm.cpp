/*
 * Gathers filter criteria for the voucher list and applies them to the list's own table. The dates
 * live in DateFrom and DateTo, not in the edits: an edit shows its date in the list's format when
 * idle and in the short format while focused, and readDateEdit carries typed text back into the
 * value. On OK, criteria() collects the controls and dates into one record and jvFilterExpression
 * turns that into the filter text. showEvent keeps a copy of the record, which Cancel restores.
 */
#include "ledger/vouchers/list/JVsFilterForm.h"

#include "engine/DisplayFormat.h"
#include "ledger/vouchers/list/JVListSource.h"
#include "ledger/vouchers/list/JVsForm.h"
#include "shell/Globals.h"
#include "shell/services/TypedDates.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"
#include "ui/windows/FilterDialogParts.h"
#include "ui/windows/LeaveCheck.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vorlix::ledger {

TfrmJVsFilter::TfrmJVsFilter(TfrmJVs& list) : QDialog(&list), list_(list) {
    setObjectName("frmJVsFilter");
    FormCreate();
}

void TfrmJVsFilter::FormCreate() {
    setWindowTitle("JVs Filter");
    cboSource = new QComboBox(this);
    cboSource->setObjectName("cboSource");
    // The item order matters: the index goes into the criteria as a plain number, and the end of
    // this method addresses items by APInvoices, GLVouchers and InvAdjustments.
    cboSource->addItems({N_("AP Invoices"), N_("AP Payments"), N_("AR Invoices"), N_("AR Payments"),
                         N_("GL JVs"), N_("Inv Adjustments")});
    // No source is chosen at first; criteria() then reports -1.
    cboSource->setCurrentIndex(-1);
    ui::clearOnDelete(*cboSource);
    editDateFrom = new QLineEdit(this);
    editDateFrom->setObjectName("editDateFrom");
    editDateTo = new QLineEdit(this);
    editDateTo->setObjectName("editDateTo");
    for (QLineEdit* e : {editDateFrom, editDateTo})
        e->installEventFilter(this);

    auto* form = new QFormLayout;
    form->addRow("Source:", cboSource);
    form->addRow("From:", editDateFrom);
    form->addRow("To:", editDateTo);
    // "Periódico" is the program's fixed Spanish wording, kept whatever the language.
    QGroupBox* recurring = ui::makeYesNoAllBox(*this, QStringLiteral("Periódico"), _("All"), optRecurringYes,
                                               optRecurringNo, optRecurringAll);
    QGroupBox* posted = ui::makeYesNoAllBox(*this, _("Posted"), _("All"), optPostedYes, optPostedNo, optPostedAll);
    nameYesNoAll(recurring, "Recurring");
    nameYesNoAll(posted, "Posted");
    QDialogButtonBox* buttons = ui::makeNamedFilterButtons(
        *this, [this] { btnOKClick(); }, [this] { btnCancelClick(); }, [this] { btnResetClick(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(recurring);
    layout->addWidget(posted);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Has to run before the fixed captions below are written, since translating afterwards could
    // replace them.
    ui::translateComponent(this);
    // Fixed Spanish wording of the program, kept whatever the language.
    const QStringList items = sourceChoiceItems();
    for (int i : {int(APInvoices), int(GLVouchers), int(InvAdjustments)})
        cboSource->setItemText(i, items[i]);
}

// Names go by position, so the box must hold its buttons in the order Yes, No, All, and no more
// than three of them, the length of suffixes.
void TfrmJVsFilter::nameYesNoAll(QGroupBox* box, const QString& criterion) {
    box->setObjectName("grp" + criterion);
    const QList<QRadioButton*> choices = box->findChildren<QRadioButton*>();
    const char* suffixes[] = {"Yes", "No", "All"};
    for (int i = 0; i < choices.size(); ++i)
        choices[i]->setObjectName("opt" + criterion + suffixes[i]);
}

// The dates come from the stored values, so text typed but not yet taken in by readDateEdit does
// not count.
JVFilterCriteria TfrmJVsFilter::criteria() const {
    JVFilterCriteria c;
    c.source = cboSource->currentIndex();
    c.posted = ui::yesNoAllOf<YesNoAll>(optPostedYes, optPostedNo);
    c.recurring = ui::yesNoAllOf<YesNoAll>(optRecurringYes, optRecurringNo);
    c.dateFrom = DateFrom;
    c.dateTo = DateTo;
    return c;
}

// Both dates are assigned before showDate runs, because showDate draws from the stored value.
void TfrmJVsFilter::setCriteria(const JVFilterCriteria& c) {
    cboSource->setCurrentIndex(c.source);
    ui::tickYesNoAll(c.posted, optPostedYes, optPostedNo, optPostedAll);
    ui::tickYesNoAll(c.recurring, optRecurringYes, optRecurringNo, optRecurringAll);
    DateFrom = c.dateFrom;
    DateTo = c.dateTo;
    showDate(editDateFrom);
    showDate(editDateTo);
}

void TfrmJVsFilter::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    saved_ = criteria();
}

// setText also clears the edit's modified flag, so a later readDateEdit takes the drawn text as
// untouched and does not try to parse it.
void TfrmJVsFilter::showDate(QLineEdit* edit) {
    const QDate value = valueOf(edit);
    edit->setText(engine::formatDate(value, listDateFormat(shell::ShortDateFormat)));
}

bool TfrmJVsFilter::readDateEdit(QLineEdit* edit) {
    const QString text = edit->text().trimmed();
    // The edit shows its value in the display format until the user types.
    if (!edit->isModified()) {
        showDate(edit);
        return true;
    }
    // Empty text stores a null date, which removes the bound. When TextToDate throws, nothing has
    // been assigned, so the previous date survives a refused entry.
    try {
        valueOf(edit) = text.isEmpty() ? QDate() : shell::TextToDate(text);
    } catch (const std::exception& e) {
        edit->setFocus();
        edit->selectAll();
        ui::dialogs().error(QString::fromUtf8(e.what()));
        return false;
    }
    edit->setModified(false);
    showDate(edit);
    return true;
}

bool TfrmJVsFilter::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit == nullptr || (edit != editDateFrom && edit != editDateTo))
        return QDialog::eventFilter(watched, event);
    // The text is rebuilt from the stored date, in the format meant for typing. Clearing the
    // modified flag lets the user pass through the edit without the date being parsed again.
    if (event->type() == QEvent::FocusIn) {
        const QDate value = valueOf(edit);
        edit->setText(value.isValid() ? value.toString(shell::ShortDateFormat) : QString());
        edit->setModified(false);
        edit->selectAll();
    } else if (event->type() == QEvent::FocusOut) {
        // Cancel and Reset drop what was typed; any other way out reads it.
        const QWidget* next = QApplication::focusWidget();
        // A null focus widget means that no widget of the program has the focus; that counts as an
        // ordinary way out, so the date is read.
        const bool abandoning = next != nullptr && (next->objectName() == "btnCancel" || next->objectName() == "btnReset");
        if (!abandoning)
            ui::checkOnLeaving(*event, [this, edit] { readDateEdit(edit); });
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Plus and minus step the date by a day, after first taking in what was typed: 31 January
        // and plus give 1 February. Without a date the step starts from today, so plus gives
        // tomorrow. Returning true keeps the sign itself out of the edit, also when the typed text
        // was refused.
        if (key == Qt::Key_Plus || key == Qt::Key_Minus) {
            if (!readDateEdit(edit))
                return true;
            QDate value = valueOf(edit).isValid() ? valueOf(edit) : QDate::currentDate();
            valueOf(edit) = value.addDays(key == Qt::Key_Plus ? 1 : -1);
            edit->setText(valueOf(edit).toString(shell::ShortDateFormat));
            edit->setModified(false);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// An edit that still has the focus has not been read by its focus-out yet, so it is read here. A
// refused date ends the method with the dialog open and the list's filter unchanged.
void TfrmJVsFilter::btnOKClick() {
    for (QLineEdit* edit : {editDateFrom, editDateTo})
        if (edit->hasFocus() && !readDateEdit(edit))
            return;
    const JVFilterCriteria c = criteria();
    const QString expression = jvFilterExpression(c);
    try {
        // With no criteria the old expression stays on the table, and it is setFiltered(false)
        // that shows all vouchers again.
        if (!expression.isEmpty())
            list_.tblJV.setFilter(expression);
        list_.tblJV.setFiltered(!expression.isEmpty());
    } catch (const std::exception& e) {
        // The dialog stays open with its criteria, and neither the menu tick nor the list window
        // is updated.
        ui::dialogs().error(ui::errorMessage(e));
        return;
    }
    list_.mnuFilter->setChecked(!expression.isEmpty());
    list_.FormShow();
    cboSource->setFocus();
    accept();
}

// The criteria go back before the focus moves. If a date edit still has the focus, moving it
// causes a focus-out read, which then finds unmodified text and cannot complain about what was
// typed.
void TfrmJVsFilter::btnCancelClick() {
    setCriteria(saved_);
    cboSource->setFocus();
    reject();
}

// Empties the dialog and leaves the list's filter alone until OK is chosen. The focus moves only
// in a visible dialog, so a hidden one can be reset as well.
void TfrmJVsFilter::btnResetClick() {
    setCriteria({});
    if (isVisible())
        cboSource->setFocus();
}

void TfrmJVsFilter::keyPressEvent(QKeyEvent* event) {
    if (!ui::filterDialogKey(*event, [this] { btnCancelClick(); }))
        QDialog::keyPressEvent(event);
}

}  // namespace vorlix::ledger
