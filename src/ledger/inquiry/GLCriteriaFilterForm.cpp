/*
 * Edits a set of account criteria in a dialog and hands them, as one condition line, to the
 * inquiry window looked up by name. The shared controls hold the values, and criteria() and
 * setCriteria() convert between them and GLAccountCriteria. Each showing saves the control state
 * first; OK reads the controls, Cancel restores the saved state. The two classes at the end supply
 * just the names and captions.
 */
#include "ledger/inquiry/GLCriteriaFilterForm.h"

#include "ledger/accounts/AccountTypes.h"
#include "ui/language/Translate.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/windows/WindowRegistry.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorlix::ledger {

GLCriteriaFilterForm::GLCriteriaFilterForm(const QString& componentName, const QString& caption,
                                           const QString& targetWindow)
    : targetWindow_(targetWindow) {
    setObjectName(componentName);
    setWindowTitle(caption);
    const QStringList types = accountTypeNames() << _("Asset or Liability") << _("Revenue or Expense");
    // The controls keep a reference to GLAccountID, so an opener that writes the member directly
    // changes the account they report.
    controls_ = new GLFilterControls(*this, GLAccountID, types, [this] { btnCancelClick(); });

    auto* form = new QFormLayout;
    controls_->addAccountRows(*form);
    controls_->addYearRow(*form);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(controls_->buttonRow());
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(controls_->btnOK, &QPushButton::clicked, this, &GLCriteriaFilterForm::btnOKClick);
    connect(controls_->btnCancel, &QPushButton::clicked, this, &GLCriteriaFilterForm::btnCancelClick);
    connect(controls_->btnReset, &QPushButton::clicked, this, &GLCriteriaFilterForm::btnResetClick);
    saved_ = controls_->state();
}

void GLCriteriaFilterForm::SetSubAccount1ID(qint64 id) {
    controls_->setSubAccountId(1, id);
}

void GLCriteriaFilterForm::SetSubAccount2ID(qint64 id) {
    controls_->setSubAccountId(2, id);
}

void GLCriteriaFilterForm::SetSubAccount3ID(qint64 id) {
    controls_->setSubAccountId(3, id);
}

qint64 GLCriteriaFilterForm::GetSubAccount1ID() const {
    return controls_->subAccountId(1);
}

qint64 GLCriteriaFilterForm::GetSubAccount2ID() const {
    return controls_->subAccountId(2);
}

qint64 GLCriteriaFilterForm::GetSubAccount3ID() const {
    return controls_->subAccountId(3);
}

int GLCriteriaFilterForm::accountTypeChoice() const {
    return controls_->cboAccountType->currentIndex();
}

GLAccountCriteria GLCriteriaFilterForm::criteria() const {
    GLAccountCriteria c;
    c.accountType = accountTypeChoice();
    c.year = controls_->year->value();
    c.account = controls_->account();
    c.subAccount1Id = GetSubAccount1ID();
    c.subAccount2Id = GetSubAccount2ID();
    c.subAccount3Id = GetSubAccount3ID();
    return c;
}

void GLCriteriaFilterForm::setCriteria(const GLAccountCriteria& criteria) {
    // A default State means All, so criteria without a year tick that box.
    GLFilterNumberBox::State year;
    if (criteria.year)
        year = {false, QString::number(*criteria.year)};
    controls_->setState({criteria.accountType,
                         year,
                         criteria.account,
                         {criteria.subAccount1Id, criteria.subAccount2Id, criteria.subAccount3Id}});
    saved_.year = controls_->year->state();
}

void GLCriteriaFilterForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Values set by an opener before showing become part of the state Cancel returns to.
    saved_ = controls_->state();
    controls_->focusAccount();
}

void GLCriteriaFilterForm::btnOKClick() {
    // A refused year keeps the dialog open with nothing applied.
    if (!controls_->prepareOK())
        return;
    {
        // The inner block destroys the wait cursor object before accept() closes the dialog.
        ui::WaitCursor wait;
        // When no such window is found, or it is not a GLInquiryWindow, nothing is applied and the
        // dialog still closes.
        if (auto* window = dynamic_cast<GLInquiryWindow*>(ui::windowRegistry().find(targetWindow_)))
            window->applyFilter(criteriaConditionLine(criteria()));
    }
    controls_->focusAccount();
    accept();
}

void GLCriteriaFilterForm::btnCancelClick() {
    // The dialog object lives on after closing, so edits must be undone here or the next showing
    // would start from them.
    controls_->setState(saved_);
    controls_->focusAccount();
    reject();
}

void GLCriteriaFilterForm::btnResetClick() {
    // saved_ stays as it was, so Cancel after a reset still brings back the earlier criteria.
    controls_->reset();
}

TfrmGLBalancesFilter::TfrmGLBalancesFilter()
    : GLCriteriaFilterForm("frmGLBalancesFilter", _("GL Totals Filter"), "frmGLBalances") {}

TfrmGLBudgetFilter::TfrmGLBudgetFilter()
    : GLCriteriaFilterForm("frmGLBudgetFilter", _("GL Budget Filter"), "frmGLBudget") {}

}  // namespace vorlix::ledger
