#include "shell/services/DatedReportWizard.h"

#include "shell/Globals.h"
#include "shell/services/PeriodRangeEdits.h"
#include "shell/services/RangeDateEdit.h"
#include "ui/controls/DataSource.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace vorlix::shell {

void DatedReportWizard::buildDateEdits() {
    const auto dateEdit = [this](const char* name, const char* caption) {
        auto* box = new RangeDateEdit(name, _(caption), PanelOptions);
        box->edit->setFixedWidth(ui::scaled(80, ScreenScale));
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

void DatedReportWizard::excludePeriodAndDates() {
    excludePeriodAndRange(this, editGLPeriod, editGLYear, editDateFrom, editDateTo,
                          [this] { glPeriod_ = glYear_ = 0; });
}

bool DatedReportWizard::asOfDoubleClick(QObject* watched, QEvent* event) {
    if (watched != editAsOfDate->edit || event->type() != QEvent::MouseButtonDblClick)
        return false;
    ui::guarded([this] { editAsOfDate->openCalendar(); });
    return true;
}

void DatedReportWizard::reject() {
    closing_ = true;
    for (QLineEdit* edit : {editGLPeriod, editGLYear})
        if (edit->hasFocus())
            showStoredValue(edit);
    for (RangeDateEdit* box : {editDateFrom, editDateTo})
        if (box->edit->hasFocus())
            box->dropTyping();
    QDialog::reject();
    closing_ = false;
}

}  // namespace vorlix::shell
