/*
 * Lets the user set the criteria of the GL history list and hands them to that window as a
 * condition line. Most inputs live in the shared filter controls, with the source and period added
 * here. A snapshot of all inputs is taken when the dialog is shown; Cancel puts it back, while OK
 * checks the inputs, applies the filter and closes.
 */
#include "ledger/inquiry/history/GLHistoryFilterForm.h"

#include "ledger/accounts/AccountTypes.h"
#include "ui/language/Translate.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/windows/WindowRegistry.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorlix::ledger {

TfrmGLHistoryFilter::TfrmGLHistoryFilter() {
    setObjectName("frmGLHistoryFilter");
    setWindowTitle(_("GL History Filter"));
    controls_ = new GLFilterControls(*this, GLAccountID, accountTypeNames(), [this] { btnCancelClick(); });
    cboSource = new QComboBox(this);
    cboSource->setObjectName("cboSource");
    cboSource->addItems(sourceChoiceItems());
    cboSource->setCurrentIndex(NoSource);
    controls_->emptyOnDelete(*cboSource);
    period_ = new GLFilterNumberBox("Period", GLFilterNumberBox::periodRules(), this);

    auto* form = new QFormLayout;
    controls_->addAccountRows(*form);
    form->addRow(_("Source:"), cboSource);
    controls_->addYearRow(*form);
    form->addRow(_("Period:"), period_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(controls_->buttonRow());
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(controls_->btnOK, &QPushButton::clicked, this, &TfrmGLHistoryFilter::btnOKClick);
    connect(controls_->btnCancel, &QPushButton::clicked, this, &TfrmGLHistoryFilter::btnCancelClick);
    connect(controls_->btnReset, &QPushButton::clicked, this, &TfrmGLHistoryFilter::btnResetClick);
    // Taken last, once every input exists and holds its starting value.
    saved_ = shown();
}

void TfrmGLHistoryFilter::setAccount(const AccountRef& account) {
    controls_->setAccount(account);
}

void TfrmGLHistoryFilter::setSubAccount(int level, qint64 id) {
    controls_->setSubAccountId(level, id);
}

// The year also goes into the snapshot, so a Cancel handled before the next show keeps it.
void TfrmGLHistoryFilter::setYear(int year) {
    controls_->year->setValue(year);
    saved_.shared.year = controls_->year->state();
}

GLHistoryFilterCriteria TfrmGLHistoryFilter::criteria() const {
    GLHistoryFilterCriteria c;
    c.glAccountId = GLAccountID;
    c.subAccount1Id = controls_->subAccountId(1);
    c.subAccount2Id = controls_->subAccountId(2);
    c.subAccount3Id = controls_->subAccountId(3);
    c.source = cboSource->currentIndex();
    c.year = controls_->year->value();
    c.period = period_->value();
    // The list index starts at 0 and the codes at 1, so the first type gives 1 and no selection
    // (-1) gives 0.
    c.accountType = controls_->cboAccountType->currentIndex() + 1;
    return c;
}

TfrmGLHistoryFilter::Shown TfrmGLHistoryFilter::shown() const {
    return {controls_->state(), cboSource->currentIndex(), period_->state()};
}

// Values preset before the dialog opens become part of the new snapshot, so Cancel returns to them
// and not to older ones.
void TfrmGLHistoryFilter::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    saved_ = shown();
    controls_->focusAccount();
}

void TfrmGLHistoryFilter::btnOKClick() {
    // Either check can refuse and leave the dialog open with no filter applied; the period is not
    // checked when prepareOK fails.
    if (!controls_->prepareOK() || !period_->finishEditing())
        return;
    {
        ui::WaitCursor wait;
        // When no window of that name is registered, or it is not a GLInquiryWindow, the cast
        // gives null and the dialog just closes.
        if (auto* history = dynamic_cast<GLInquiryWindow*>(ui::windowRegistry().find("frmGLHistory")))
            history->applyFilter(glHistoryConditionLine(criteria()));
    }
    controls_->focusAccount();
    accept();
}

void TfrmGLHistoryFilter::btnCancelClick() {
    controls_->setState(saved_.shared);
    cboSource->setCurrentIndex(saved_.source);
    period_->setState(saved_.period);
    controls_->focusAccount();
    reject();
}

// Changes only the inputs: the list stays as it is until OK, and Cancel still brings back the
// snapshot.
void TfrmGLHistoryFilter::btnResetClick() {
    cboSource->setCurrentIndex(NoSource);
    period_->setAll();
    controls_->reset();
}

}  // namespace vorlix::ledger
