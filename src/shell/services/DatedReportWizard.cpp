/*
 * Carries the shared behaviour of the dated report wizards; subclasses supply the reports and
 * further options. Typed periods and years live twice, as text in the edits and as numbers in
 * glPeriod_ and glYear_. The event filter moves between the two: focus brings the stored value
 * into the edit, and leaving reads the text back. Preview first reads whatever still has the
 * focus, then has the subclass prepare the report and passes it on.
 */
#include "shell/services/DatedReportWizard.h"

#include "report/engine/Report.h"
#include "shell/Globals.h"
#include "shell/services/PeriodRangeEdits.h"
#include "shell/services/RangeDateEdit.h"
#include "shell/services/ReportPrinting.h"
#include "shell/services/SelectionParsing.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"
#include "ui/windows/LeaveCheck.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

namespace vorlix::shell {

DatedReportWizard::DatedReportWizard(QWidget* parent, const char* name)
    : ReportWizard(parent, name), preview(showInNewPreview) {}

void DatedReportWizard::buildDateEdits() {
    const auto dateEdit = [this](const char* name, const char* caption) {
        auto* box = new RangeDateEdit(name, _(caption), PanelOptions);
        box->edit->setFixedWidth(ui::scaled(80, ScreenScale));
        // Asked when the edit is about to be read, not now, so it follows the wizard's state.
        // Without it a bad date could hold up a user who is cancelling.
        box->skipReading = [this] { return closing_ || QApplication::focusWidget() == btnCancel; };
        return box;
    };
    editAsOfDate = dateEdit("AsOf", N_("Report As Of Date"));
    editAsOfDate->edit->setObjectName("editAsOfDate");
    editAsOfDate->button->setObjectName("btnAsOfDate");
    editAsOfDate->required = true;
    editAsOfDate->edit->installEventFilter(this);  // a double-click opens its calendar
    editDateFrom = dateEdit("From", N_("Date From"));
    editDateTo = dateEdit("To", N_("Date To"));
}

// The stored numbers must go to 0 along with the text, or the next focus would bring the old
// period back through showStoredValue.
void DatedReportWizard::excludePeriodAndDates() {
    excludePeriodAndRange(this, editGLPeriod, editGLYear, editDateFrom, editDateTo,
                          [this] { glPeriod_ = glYear_ = 0; });
}

int DatedReportWizard::chosenRow() const {
    // currentRow() is -1 when nothing is chosen, which becomes row 0. The list must have at least
    // one row: std::clamp does not allow an upper bound of -1 below the lower bound 0.
    return std::clamp(lboReports->currentRow(), 0, lboReports->count() - 1);
}

void DatedReportWizard::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ui::guarded([this] { FormShow(); });
}

// Runs at every showing, so nothing typed earlier survives a reopening. The date range starts
// empty, and only "As of" has a value, today's date.
void DatedReportWizard::FormShow() {
    resetOptions();
    glPeriod_ = glYear_ = 0;
    editGLPeriod->clear();
    editGLYear->clear();
    editAsOfDate->setDate(editAsOfDate->today());
    editDateFrom->setDate({});
    editDateTo->setDate({});
    showListPage();
    lboReports->setCurrentRow(0);
}

void DatedReportWizard::previewReport() {
    if (!printerReady())
        return;
    // The focused input is read as leaving it would.
    for (QLineEdit* edit : typedEdits())
        if (edit->hasFocus())
            readEdit(edit);
    for (RangeDateEdit* box : {editAsOfDate, editDateFrom, editDateTo})
        if (box->edit->hasFocus())
            box->parse();
    for (QComboBox* combo : optionCombos())
        combo->hidePopup();
    std::unique_ptr<report::Report> rpt;
    {
        // The block ends the wait cursor before the preview opens. The list page comes back only
        // after prepareReport succeeds; if it throws, the options stay in view.
        ui::WaitCursor hourglass;
        rpt = prepareReport();
        showListPage();
    }
    preview(std::move(rpt));
}

// Any edit other than editGLPeriod is read as the year, so a subclass with more typed edits must
// override this and handle its own first.
void DatedReportWizard::readEdit(QLineEdit* edit) {
    readTypedEdit(edit, [this, edit](QString& text) {
        if (edit == editGLPeriod)
            glPeriod_ = ParsePeriodEdit(text);
        else
            glYear_ = ParseYearEdit(text);
    });
}

void DatedReportWizard::showReadValue(QLineEdit* edit) {
    if (edit == editGLYear)
        editGLYear->setText(fullYearText(glYear_));
}

// Puts back the stored value in its typing form when the edit gets the focus; showReadValue turns
// the year into its full form once it is read.
void DatedReportWizard::showStoredValue(QLineEdit* edit) {
    edit->setText(edit == editGLPeriod ? periodText(glPeriod_) : typedYearText(glYear_));
}

std::vector<RangeDateEdit*> DatedReportWizard::rangeDates() const {
    return {editDateFrom, editDateTo};
}

bool DatedReportWizard::asOfDoubleClick(QObject* watched, QEvent* event) {
    if (watched != editAsOfDate->edit || event->type() != QEvent::MouseButtonDblClick)
        return false;
    ui::guarded([this] { editAsOfDate->openCalendar(); });
    return true;
}

bool DatedReportWizard::eventFilter(QObject* watched, QEvent* event) {
    if (asOfDoubleClick(watched, event))
        return true;
    auto* edit = qobject_cast<QLineEdit*>(watched);
    const std::vector<QLineEdit*>& typedOnes = typedEdits();
    const bool typed = edit && std::find(typedOnes.begin(), typedOnes.end(), edit) != typedOnes.end();
    if (typed && event->type() == QEvent::FocusIn) {
        showStoredValue(edit);
        edit->selectAll();
    } else if (typed && event->type() == QEvent::FocusOut) {
        // Only a move inside the wizard leaves the edit; Cancel abandons the
        // period and year (the other edits are read anyway).
        const bool leaving = focusMovesWithin(event);
        // While cancelling, only the period and year are left unread; a subclass's other typed
        // edits still are read.
        const bool periodEdit = edit == editGLPeriod || edit == editGLYear;
        const bool cancelling = closing_ || QApplication::focusWidget() == btnCancel;
        if (leaving && !(periodEdit && cancelling))
            ui::checkOnLeaving(*event, [this, edit] {
                ui::guarded([this, edit] {
                    // If this throws, showReadValue is skipped and the rejected text stays in the
                    // edit for correcting.
                    readEdit(edit);
                    showReadValue(edit);
                });
            });
    } else if (clearComboOnDelete(watched, event, optionCombos())) {
        return true;
    }
    // Focus events go on to the edit even after being handled above, since it needs them for its
    // own cursor and selection.
    return QDialog::eventFilter(watched, event);
}

}  // namespace vorlix::shell
