// The report wizards whose options are dated (AP, AR): an "As of" date, a
// range of dates and a period with its year, typed edits read on leaving them
// and lists that Delete empties. Showing the wizard resets the options and
// goes back to the list; a double click in "As of" opens its calendar.
// Preview reads the focused option, makes the chosen report and shows it, and
// the wizard returns to its list with the options kept.
#pragma once

#include "shell/services/ReportWizard.h"

#include <functional>
#include <memory>
#include <vector>

class QLineEdit;

namespace vorlix::report {
class Report;
}

namespace vorlix::shell {

class RangeDateEdit;

class DatedReportWizard : public ReportWizard {
    Q_OBJECT
  public:
    // The chosen report with its selection and its query open.
    virtual std::unique_ptr<report::Report> prepareReport() = 0;

    // Shows a prepared report (a new preview by default).
    std::function<void(std::unique_ptr<report::Report>)> preview;

    RangeDateEdit *editAsOfDate = nullptr, *editDateFrom = nullptr, *editDateTo = nullptr;

  protected:
    DatedReportWizard(QWidget* parent, const char* name);

    // "AsOf" (required), "From" and "To" on the options page, 80 design pixels
    // wide; none is read while the wizard closes or Cancel has the focus.
    void buildDateEdits();
    // A typed period or year empties the range of dates, and a typed date the
    // period and year (the stored ones set to 0).
    void excludePeriodAndDates();
    // The list's chosen row.
    int chosenRow() const;

    // Fills the lists and empties the options of the subclass's own.
    virtual void resetOptions() = 0;
    // Reads a typed edit (here the period or the year) into its stored value;
    // on failure the edit has the focus, its text selected, and the message is thrown.
    virtual void readEdit(QLineEdit* edit);
    // A typed edit once read: the year shows in full.
    virtual void showReadValue(QLineEdit* edit);
    void showStoredValue(QLineEdit* edit) override;
    std::vector<RangeDateEdit*> rangeDates() const override;

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormShow();
    void previewReport() override;
    // A double click in "As of" opens its calendar; true when `event` was one.
    bool asOfDoubleClick(QObject* watched, QEvent* event);
};

}  // namespace vorlix::shell
