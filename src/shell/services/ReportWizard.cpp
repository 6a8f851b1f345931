/*
 * Builds and runs a two-page dialog: a list of reports, then the options of the chosen one. A
 * subclass calls startOptionsPage first, then the makers of edits, combos and rows, which use
 * PanelOptions as their parent, then finishOptionsPage and at last layOutPages. Next and Back go
 * to the shared wizard helpers together with pages(), with the subclass's showOptionsPage and
 * previewReport as callbacks for Next. Cancel and Escape both end in reject().
 */
#include "shell/services/ReportWizard.h"

#include "report/engine/Report.h"
#include "report/output/PreviewForm.h"
#include "shell/Globals.h"
#include "shell/services/RangeDateEdit.h"
#include "shell/services/SwallowAlt.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"
#include "ui/windows/WizardPageParts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorlix::shell {

ReportWizard::ReportWizard(QWidget* parent, const char* name) : QDialog(parent) {
    setObjectName(name);
    setModal(false);
    const ui::WizardButtons wizard = ui::makeWizardButtons(
        *this, {[this] { btnBackClick(); }, [this] { btnNextClick(); }, [this] { btnCancelClick(); }});
    btnBack = wizard.btnBack;
    btnNext = wizard.btnNext;
    btnCancel = wizard.btnCancel;
    bar_ = wizard.bar;
}

void ReportWizard::showInNewPreview(std::unique_ptr<report::Report> report) {
    auto* window = new report::TfrmPreview();
    window->setQuickReport(std::move(report));
    window->show();
}

QWidget* ReportWizard::buildListPage(const QStringList& reports) {
    PanelReports = ui::makeWizardListPage(
        *this, reports, [this] { btnNextClick(); }, lboReports);
    return PanelReports;
}

void ReportWizard::startOptionsPage() {
    PanelOptions = new QWidget(this);
    PanelOptions->setObjectName("PanelOptions");
    lblReportTitle = ui::makeWizardTitle(*PanelOptions);
}

QWidget* ReportWizard::finishOptionsPage(std::initializer_list<QWidget*> rows) {
    // The panel and title come from startOptionsPage, which must have run.
    auto* layout = new QVBoxLayout(PanelOptions);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lblReportTitle);
    layout->addSpacing(ui::scaled(8, ScreenScale));
    for (QWidget* row : rows)
        layout->addWidget(row);
    // The stretch takes the spare height, so the rows stay at the top.
    layout->addStretch();
    return PanelOptions;
}

void ReportWizard::layOutPages(QWidget* listPage, QWidget* optionsPage, int width, int height) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(listPage);
    layout->addWidget(optionsPage);
    layout->addLayout(bar_);
    resize(ui::scaled(width, ScreenScale), ui::scaled(height, ScreenScale));
    // Comes last, so that the pages and the bar are already in place when the window is
    // translated.
    ui::translateComponent(this);
}

QLineEdit* ReportWizard::addTypedEdit(const char* name, int maxLength, int width) {
    auto* edit = new QLineEdit(PanelOptions);
    edit->setObjectName(name);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    if (width > 0)
        edit->setFixedWidth(ui::scaled(width, ScreenScale));
    // The wizard itself is the filter, so a subclass sees the edit's focus changes and keys by
    // overriding eventFilter.
    edit->installEventFilter(this);
    typedEdits_.push_back(edit);
    return edit;
}

void ReportWizard::buildPeriodEdits() {
    editGLPeriod = addTypedEdit("editGLPeriod", 2, 28);
    editGLYear = addTypedEdit("editGLYear", 4, 44);
}

void ReportWizard::showPeriod(int period, int year) {
    glPeriod_ = period;
    glYear_ = year;
    // setText emits no textEdited, so showing a stored period does not clear a date range tied to
    // these edits by excludePeriodAndRange.
    editGLPeriod->setText(QString::number(period));
    editGLYear->setText(QString::number(year));
}

QComboBox* ReportWizard::addOptionCombo(const char* name) {
    auto* combo = new QComboBox(PanelOptions);
    combo->setObjectName(name);
    combo->setMinimumWidth(ui::scaled(200, ScreenScale));
    combo->installEventFilter(this);
    optionCombos_.push_back(combo);
    return combo;
}

QWidget* ReportWizard::controlsInRow(std::initializer_list<QWidget*> controls, bool packed) {
    auto* box = new QWidget(PanelOptions);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* control : controls)
        layout->addWidget(control);
    // Without the stretch the controls share the whole width of the row.
    if (packed)
        layout->addStretch();
    return box;
}

ui::WizardPages ReportWizard::pages() const {
    // The page pointers are null until the pages are built, so this is for use after that.
    return {btnBack, btnNext, PanelReports, PanelOptions, lboReports};
}

void ReportWizard::showListPage() {
    ui::showWizardList(btnBack, btnNext, PanelReports, PanelOptions, lboReports);
}

void ReportWizard::btnNextClick() {
    ui::wizardNext(
        pages(), [this] { showOptionsPage(); }, [this] { previewReport(); });
}

void ReportWizard::btnBackClick() {
    ui::wizardBack(pages());
}

void ReportWizard::btnCancelClick() {
    reject();
}

void ReportWizard::reject() {
    // Set before anything else: hiding the dialog takes the focus from its edit, and the code that
    // handles this can then tell cancelling from ordinary leaving.
    closing_ = true;
    // Both edits are used without a null test, so buildPeriodEdits must have run before the wizard
    // can be cancelled.
    for (QLineEdit* edit : {editGLPeriod, editGLYear})
        if (edit->hasFocus())
            showStoredValue(edit);
    for (RangeDateEdit* box : rangeDates())
        if (box->edit->hasFocus())
            box->dropTyping();
    QDialog::reject();
    // If the same dialog is shown again, its edits must be read as usual.
    closing_ = false;
}

void ReportWizard::keyPressEvent(QKeyEvent* event) {
    // Goes before the base class, which turns Escape into reject().
    if (swallowAlt(event))
        return;
    QDialog::keyPressEvent(event);
}

}  // namespace vorlix::shell
