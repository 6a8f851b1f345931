// The report wizards whose options are dated (AP, AR): an "As of" date, a
// range of dates and a period with its year. Escape and Cancel drop what is
// half typed in them; a double click in "As of" opens its calendar.
#pragma once

#include "shell/services/ReportWizard.h"

class QLineEdit;

namespace vorlix::shell {

class RangeDateEdit;

class DatedReportWizard : public ReportWizard {
    Q_OBJECT
  public:
    RangeDateEdit *editAsOfDate = nullptr, *editDateFrom = nullptr, *editDateTo = nullptr;
    QLineEdit *editGLPeriod = nullptr, *editGLYear = nullptr;

  public Q_SLOTS:
    void reject() override;  // Escape and Cancel

  protected:
    using ReportWizard::ReportWizard;

    // "AsOf" (required), "From" and "To" on the options page, 80 design pixels
    // wide; none is read while the wizard closes or Cancel has the focus.
    void buildDateEdits();
    // A typed period or year empties the range of dates, and a typed date the
    // period and year (the stored ones set to 0).
    void excludePeriodAndDates();
    // A double click in "As of" opens its calendar; true when `event` was one.
    bool asOfDoubleClick(QObject* watched, QEvent* event);
    // The stored value of a typed edit back in it (what was typed dropped).
    virtual void showStoredValue(QLineEdit* edit) = 0;

    int glPeriod_ = 0, glYear_ = 0;
    bool closing_ = false;  // Escape or Cancel: the edits are not read
};

}  // namespace vorlix::shell
