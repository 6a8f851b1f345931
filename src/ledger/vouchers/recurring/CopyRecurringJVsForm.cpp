/*
 * Lets the user pick a source and a target period and starts the voucher copy between them. Each
 * of the four edits mirrors an integer member: the event filter rewrites the text from the member
 * when an edit gains the focus and reads it back when the focus leaves. OK reads an edit that
 * still has the focus, checks the periods, asks for confirmation and then copies with the members,
 * not the texts.
 */
#include "ledger/vouchers/recurring/CopyRecurringJVsForm.h"

#include "ledger/vouchers/recurring/RecurringCopy.h"
#include "shell/ShellContext.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/OkCancelButtons.h"
#include "ui/language/Translate.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/windows/FilterDialogParts.h"
#include "ui/windows/LeaveCheck.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorlix::ledger {

TfrmCopyRecurringJVs::TfrmCopyRecurringJVs(QWidget* parent) : QDialog(parent) {
    setObjectName("frmCopyRecurringJVs");
    FormCreate();
}

void TfrmCopyRecurringJVs::FormCreate() {
    const auto edit = [this](const char* name, int maxLength) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        e->setMaxLength(maxLength);
        e->setFixedWidth(fontMetrics().horizontalAdvance("00000") + 12);
        e->installEventFilter(this);
        return e;
    };
    editGLPeriod = edit("editGLPeriod", 2);
    editGLYear = edit("editGLYear", 4);
    editGLPeriodTo = edit("editGLPeriodTo", 2);
    editGLYearTo = edit("editGLYearTo", 4);
    auto* lblFrom = new QLabel("From period:", this);
    lblFrom->setObjectName("lblFrom");
    auto* lblTo = new QLabel("To:", this);
    lblTo->setObjectName("lblTo");

    auto* grid = new QGridLayout;
    grid->addWidget(lblFrom, 0, 0);
    grid->addWidget(editGLPeriod, 0, 1);
    grid->addWidget(new QLabel("/", this), 0, 2);
    grid->addWidget(editGLYear, 0, 3);
    grid->addWidget(lblTo, 1, 0);
    grid->addWidget(editGLPeriodTo, 1, 1);
    grid->addWidget(new QLabel("/", this), 1, 2);
    grid->addWidget(editGLYearTo, 1, 3);

    const ui::OkCancelButtons buttons = ui::makeOkCancelButtons(this);
    connect(buttons.btnOK, &QPushButton::clicked, this, &TfrmCopyRecurringJVs::btnOKClick);
    connect(buttons.btnCancel, &QPushButton::clicked, this, &TfrmCopyRecurringJVs::btnCancelClick);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setTextVisible(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons.box);
    layout->addWidget(ProgressBar1);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ui::translateComponent(this);
    // Fixed Spanish wording of the program, kept whatever the language.
    setWindowTitle(QStringLiteral("Copiar Asientos Periódico"));
    lblFrom->setText(QStringLiteral("Desde:"));

    engine::Table& company = shell::shell().tblCompany();
    // The source starts at period 1 of the company's fiscal year, or of the current year when the
    // table is closed or the year is not positive. With fiscal year 2024 on 15 March 2025 the
    // dialog proposes 1/2024 to 3/2025.
    const int fiscalYear = company.active() ? int(company.fieldByName("FiscalYear").asInteger()) : 0;
    const QDate today = QDate::currentDate();
    GLPeriod = 1;
    GLYear = fiscalYear > 0 ? fiscalYear : today.year();
    GLPeriodTo = today.month();
    GLYearTo = today.year();
}

// An edit that is none of the first three falls through to GLYearTo, so pass only the four edits.
int& TfrmCopyRecurringJVs::valueOf(QLineEdit* e) {
    return e == editGLPeriod ? GLPeriod : e == editGLYear ? GLYear : e == editGLPeriodTo ? GLPeriodTo : GLYearTo;
}

// The array order must match CopyEdit, whose value is the index: PeriodTo is 2 and gives
// editGLPeriodTo.
QLineEdit* TfrmCopyRecurringJVs::editOf(int copyEdit) const {
    const QLineEdit* edits[] = {editGLPeriod, editGLYear, editGLPeriodTo, editGLYearTo};
    return const_cast<QLineEdit*>(edits[copyEdit]);
}

void TfrmCopyRecurringJVs::showValues() {
    for (QLineEdit* e : {editGLPeriod, editGLYear, editGLPeriodTo, editGLYearTo})
        e->setText(QString::number(valueOf(e)));
}

void TfrmCopyRecurringJVs::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    showValues();
    saved_[0] = GLPeriod, saved_[1] = GLYear, saved_[2] = GLPeriodTo, saved_[3] = GLYearTo;
    editGLPeriod->setFocus();
    ProgressBar1->setValue(0);
}

// The member changes only when the text is accepted; after a refusal it keeps its last good value.
// Typing 17 in a year edit stores 2017 and shows all four digits.
bool TfrmCopyRecurringJVs::readEdit(QLineEdit* e) {
    const std::optional<int> value = isYearEdit(e) ? typedTwoDigitYear(e->text()) : typedPeriod(e->text());
    if (!value) {
        e->setFocus();
        e->selectAll();
        ui::dialogs().error(isYearEdit(e) ? _("Period invalid...") + "\n" + _("Enter year as 2 digits.") + "\n" +
                                                _("Example: for 2017 enter 17")
                                          : _("Period must be between 1 and 12"));
        return false;
    }
    valueOf(e) = *value;
    e->setText(QString::number(*value));
    return true;
}

bool TfrmCopyRecurringJVs::eventFilter(QObject* watched, QEvent* event) {
    auto* e = qobject_cast<QLineEdit*>(watched);
    // The text is rebuilt from the member, so 2017 becomes 17, the form readEdit() expects when
    // the focus leaves again.
    if (e != nullptr && event->type() == QEvent::FocusIn) {
        // A year is typed as its last two digits.
        e->setText(isYearEdit(e) ? QString::number(valueOf(e)).right(2) : QString::number(valueOf(e)));
        e->selectAll();
    } else if (e != nullptr && event->type() == QEvent::FocusOut && isVisible()) {
        // Cancel drops what was typed; any other way out reads it.
        const QWidget* next = QApplication::focusWidget();
        // Qt has already moved the focus when FocusOut arrives, so next is the widget receiving
        // it, or null when no widget of the application does. Cancel is recognised by its object
        // name, which must stay btnCancel.
        if (next == nullptr || next->objectName() != "btnCancel")
            ui::checkOnLeaving(*event, [this, e] { readEdit(e); });
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmCopyRecurringJVs::btnCancelClick() {
    editGLPeriod->setFocus();
    // Restored after the focus change, so that a value stored during that change is overwritten as
    // well.
    GLPeriod = saved_[0], GLYear = saved_[1], GLPeriodTo = saved_[2], GLYearTo = saved_[3];
    reject();
}

void TfrmCopyRecurringJVs::btnOKClick() {
    // An edit that still has the focus has not been left, so its text may not be in the member
    // yet.
    for (QLineEdit* e : {editGLPeriod, editGLYear, editGLPeriodTo, editGLYearTo})
        if (e->hasFocus() && !readEdit(e))
            return;
    engine::Table& company = shell::shell().tblCompany();
    const CompanyPeriods periods = company.active() ? CompanyPeriods::read(company) : CompanyPeriods{};
    const FiscalPeriod from{GLYear, GLPeriod}, to{GLYearTo, GLPeriodTo};
    if (const auto refusal = checkRecurringCopy(from, to, periods)) {
        editOf(int(refusal->edit))->setFocus();
        if (!refusal->warningOnly) {
            ui::dialogs().error(refusal->message);
            return;
        }
        if (ui::dialogs().okCancel(refusal->message, ui::Answer::Cancel, _("Warning")) != ui::Answer::Ok)
            return;
    }
    if (ui::dialogs().yesNo(QStringLiteral("Copiar asientos periódico desde ") + editGLPeriod->text() + "/" +
                            editGLYear->text() + _(" to ") + editGLPeriodTo->text() + "/" + editGLYearTo->text() +
                            "?") != ui::Answer::Yes)
        return;
    runCopy();
}

void TfrmCopyRecurringJVs::runCopy() {
    RecurringCopy copy(shell::shell().database());
    try {
        // Has its own try block because a failure here leaves the dialog open for another attempt,
        // while a failed copy closes it.
        copy.openControlTable();
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
        return;
    }
    setResult(QDialog::Accepted);
    int count = 0;
    try {
        // Destroyed when the try block is left, normally or by an exception, so before either
        // message appears.
        ui::WaitCursor hourglass;
        count = copy.copyVouchers({GLYear, GLPeriod}, {GLYearTo, GLPeriodTo}, [this](int done, int total) {
            // Runs only after a copied voucher, so total is at least 1; a maximum of 0 would turn
            // the bar into a busy indicator.
            ProgressBar1->setMaximum(total);
            ProgressBar1->setValue(done);
        });
    } catch (const std::exception& e) {
        // Rolled back; the list refreshes all the same.
        ui::dialogs().error(ui::errorMessage(e));
        done(QDialog::Accepted);
        return;
    }
    ui::dialogs().information(QString::number(count) + QStringLiteral(" asientos fueron creados."));
    done(count > 0 ? QDialog::Accepted : QDialog::Rejected);
}

void TfrmCopyRecurringJVs::keyPressEvent(QKeyEvent* event) {
    // Cancelling by key goes through btnCancelClick() because a bare reject() would keep the
    // edited values.
    if (!ui::filterDialogKey(*event, [this] { btnCancelClick(); }))
        QDialog::keyPressEvent(event);
}

}  // namespace vorlix::ledger
