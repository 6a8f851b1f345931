// Lays a Report out into a ReportDocument, page by page.
//
//            run()                       last row and summary done
//   Idle ----------> Generating ---------------------------------> Finished
//                        |
//                        | requestCancel(); stops before the next row
//                        v
//                    Cancelled  (the pages so far, the last one with its footer)
//
// Band events and the page callback run inside run(); a callback may process
// window messages, which is how a preview can ask to cancel.
#pragma once

#include "report/output/PrintContext.h"
#include "report/engine/ReportDocument.h"

#include <QDateTime>
#include <functional>

namespace vorlix::report {

class Report;
class ReportBand;

class ReportGenerator {
  public:
    enum class State { Idle, Generating, Finished, Cancelled };

    // The report (and its data) must outlive the generator.
    explicit ReportGenerator(Report& report, QDateTime printTime = QDateTime::currentDateTime());

    // REQUIRES: state() == Idle. Generates every page, each running sum and
    // group count starting from zero (a report generated before included);
    // after each finished page calls onPage with the number of finished pages.
    // Exceptions of band events or data travel out; the state is then Cancelled.
    void run(const std::function<void(int pages)>& onPage = {});

    // Asks a running generation to stop before its next row. True when the
    // request was taken; false when nothing runs or a request is already pending.
    bool requestCancel();

    State state() const { return state_; }
    const ReportDocument& document() const { return document_; }
    int finishedPages() const { return finishedPages_; }

  private:
    void generateRows();
    void startPage();
    void finishPage();
    void printBand(ReportBand& band);
    void printListBand(ReportBand& parent);
    void printGroupHeaders(int fromLevel);
    void printGroupFooters(int toLevel);
    int changedGroupLevel() const;
    void accumulate(ReportBand& band);
    void addRowToPage();
    double bodyBottom() const;

    Report& report_;
    ReportDocument document_;
    PrintContext context_;
    State state_ = State::Idle;
    bool cancelRequested_ = false;
    int finishedPages_ = 0;
    QRectF printable_;                // the page setup's printable area, fixed for a generation
    double y_ = 0;                    // top of the next band, millimetres from the page's top
    double firstBodyY_ = 0;           // where rows start on the current page
    bool placingFixedBands_ = false;  // page headers and footers never break a page
    bool continuingRow_ = false;      // a page started now continues the current detail row
    bool pageRowPending_ = false;     // the current row is not yet in the page footer's totals
    std::vector<QVariant> groupKeys_;
    std::function<void(int)> onPage_;
};

}  // namespace vorlix::report
