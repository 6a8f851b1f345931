/*
 * Walks the report's data once and lays its bands onto the pages of a document, with y_ as the
 * next free position. After the first page is started, generateRows drives the rows, while
 * printBand places every band and breaks the page when a body band does not fit. A break goes
 * through finishPage and startPage, which call printBand again for the footer and the headers. A
 * run needs a generator that is still Idle.
 */
#include "report/engine/ReportGenerator.h"

#include "report/engine/Report.h"
#include "report/engine/ReportData.h"

#include <cassert>

namespace vorlix::report {

ReportGenerator::ReportGenerator(Report& report, QDateTime printTime) : report_(report) {
    context_.printTime = std::move(printTime);
    context_.data = report.data;
}

void ReportGenerator::run(const std::function<void(int)>& onPage) {
    assert(state_ == State::Idle);
    state_ = State::Generating;
    onPage_ = onPage;
    report_.resetRunningValues();
    document_.title = report_.title;
    document_.pageSetup = report_.pageSetup;
    printable_ = report_.pageSetup.printableRectMm();
    ReportData* data = report_.data;
    // The data's run ends however the generation ends.
    struct Run {
        ReportData* data;
        // If beginRun throws, this object was never constructed and endRun is not called.
        explicit Run(ReportData* d) : data(d) {
            if (data)
                data->beginRun();
        }
        ~Run() {
            if (data)
                data->endRun();
        }
    } dataRun(data);
    try {
        if (data)
            data->first();
        const bool empty = !data || data->eof();
        // This leaves a finished document with a title and page setup but no pages.
        if (empty && !report_.printIfEmpty) {
            state_ = State::Finished;
            return;
        }
        startPage();
        if (!empty)
            generateRows();
        // The summary belongs to no row, so a page started for it gets no continuation header.
        continuingRow_ = false;
        if (!cancelRequested_)
            printBand(report_.summary);
        // Also reached after a cancel, so the last page still gets its footer.
        finishPage();
    } catch (...) {
        state_ = State::Cancelled;
        throw;
    }
    state_ = cancelRequested_ ? State::Cancelled : State::Finished;
}

bool ReportGenerator::requestCancel() {
    // Only the first request during a generation returns true. The flag is read between rows, so
    // the current row is still completed with its sub-details.
    if (state_ != State::Generating || cancelRequested_)
        return false;
    cancelRequested_ = true;
    return true;
}

void ReportGenerator::generateRows() {
    ReportData& data = *report_.data;
    groupKeys_.assign(report_.groups().size(), QVariant());
    printGroupHeaders(0);
    while (!data.eof() && !cancelRequested_) {
        // The sums take the row before the detail band prints, so a running total in that band
        // already includes it.
        accumulate(report_.titleBand);
        accumulate(report_.pageHeader);
        accumulate(report_.columnHeader);
        accumulate(report_.detail);
        accumulate(report_.summary);
        pageRowPending_ = true;  // page totals take the row once its page is known
        for (ReportGroup& group : report_.groups()) {
            accumulate(group.header);
            accumulate(group.footer);
        }
        for (ReportGroup& group : report_.groups())
            ++group.rowCount;
        printBand(report_.detail);
        addRowToPage();  // a hidden or unused detail band
        for (ReportSubDetail& sub : report_.subDetails()) {
            // Sub-detail elements read their own source through the context; the main data must be
            // put back before group footers print.
            context_.data = sub.data;
            for (sub.data->first(); !sub.data->eof(); sub.data->next())
                printBand(sub.band);
            context_.data = &data;
        }

        data.next();
        if (data.eof()) {
            printGroupFooters(0);  // eof keeps the last row current
            break;
        }
        const int level = changedGroupLevel();
        if (level >= 0) {
            // Footers show their group's last row, headers the new group's first.
            data.prior();
            printGroupFooters(level);
            data.next();
            printGroupHeaders(level);
        }
    }
}

// Searches from the outermost group, so an outer change restarts the inner groups even when their
// keys stay equal: from (A, 1) to (B, 1) gives 0, from (A, 1) to (A, 2) gives 1, and no change
// gives -1.
int ReportGenerator::changedGroupLevel() const {
    auto& groups = report_.groups();
    for (int level = 0; level < int(groups.size()); ++level) {
        if (groups[level].key(*report_.data) != groupKeys_[level])
            return level;
    }
    return -1;
}

void ReportGenerator::printGroupHeaders(int fromLevel) {
    auto& groups = report_.groups();
    // A page break among headers must not continue the previous row. Footers leave the flag alone,
    // as they still belong to it.
    continuingRow_ = false;
    for (int level = fromLevel; level < int(groups.size()); ++level) {
        // The data must stand on the group's first row here, as later rows are compared with this
        // key.
        groupKeys_[level] = groups[level].key(*report_.data);
        // Reset here and not after the footer, so the footer can still read the group's full
        // count.
        groups[level].rowCount = 0;
        printBand(groups[level].header);
    }
}

void ReportGenerator::printGroupFooters(int toLevel) {
    auto& groups = report_.groups();
    for (int level = int(groups.size()) - 1; level >= toLevel; --level)
        printBand(groups[level].footer);
}

void ReportGenerator::accumulate(ReportBand& band) {
    for (const auto& element : band.elements())
        element->accumulate(report_.data);
    if (band.child())
        accumulate(*band.child());
}

// The pending flag makes a row count once. printBand calls this after any page break, so a row
// pushed to page 2 stays out of the footer sums of page 1.
void ReportGenerator::addRowToPage() {
    if (!pageRowPending_)
        return;
    pageRowPending_ = false;
    accumulate(report_.pageFooter);
}

double ReportGenerator::bodyBottom() const {
    return printable_.bottom() - report_.pageFooter.heightMm;
}

void ReportGenerator::startPage() {
    // Pages of a report are alike: room for as many items as the last one had
    // and a quarter more, so that a page a few items longer does not double its
    // room (and copy its items): a report's memory is fresh from the system.
    ReportPage page;
    if (!document_.pages.empty())
        page.reserveLike(document_.pages.back());
    document_.pages.push_back(std::move(page));
    context_.pageNumber = document_.pageCount();
    y_ = printable_.top();
    // Stops printBand from breaking the page for the headers, which would call startPage again
    // from within itself.
    placingFixedBands_ = true;
    printBand(report_.pageHeader);
    if (context_.pageNumber == 1)
        printBand(report_.titleBand);
    if (continuingRow_) {
        // The row's heading reads the row, also when a sub-detail row broke the page.
        ReportData* current = context_.data;
        context_.data = report_.data;
        ++context_.rowPageNumber;
        printBand(report_.continuationHeader);
        context_.data = current;
    }
    printBand(report_.columnHeader);
    placingFixedBands_ = false;
    // While y_ still equals this, no body band has taken up room on the page.
    firstBodyY_ = y_;
}

void ReportGenerator::finishPage() {
    placingFixedBands_ = true;
    // Jumps to the strip that bodyBottom keeps free for the footer, however little of the body was
    // filled.
    y_ = bodyBottom();
    printBand(report_.pageFooter);
    placingFixedBands_ = false;
    finishedPages_ = document_.pageCount();
    if (onPage_)
        onPage_(finishedPages_);
}

void ReportGenerator::printBand(ReportBand& band) {
    const bool detail = &band == &report_.detail;
    if (detail)
        continuingRow_ = false;  // a page break before a row belongs to no row
    if (band.used()) {
        bool print = true;
        // Runs before the height is measured, since the handler may change texts that stretch, and
        // only once even if the band then moves to a new page.
        if (band.beforePrint)
            band.beforePrint(band, print);
        const double height = print ? band.printedHeightMm() : 0;
        if (print) {
            // A band taller than a whole page still prints, on a page of its own.
            const bool overflow = y_ + height > bodyBottom();
            // With a body bottom of 279, a band of 12 at 270 would end at 282 and moves on. The
            // last test avoids leaving an empty page before a band that is too tall for any page.
            if (!placingFixedBands_ && (overflow || band.newPageBefore) && y_ > firstBodyY_) {
                finishPage();
                startPage();
            }
            if (detail) {
                // Has to follow the break, because finishPage has just printed the old page's
                // footer.
                addRowToPage();
                context_.rowPageNumber = 1;
                continuingRow_ = true;
            }
            const QPointF origin(printable_.left(), y_);
            for (const auto& element : band.elements()) {
                if (element->visible)
                    element->print(context_, origin, document_.pages.back());
            }
            y_ += height;
        }
        // Done for a hidden band too, so its elements end this turn in either case.
        for (const auto& element : band.elements())
            element->bandDone();
        if (band.child())
            printBand(*band.child());
        if (print && band.listBand())
            printListBand(band);
        return;
    }
    if (band.child())
        printBand(*band.child());
}

void ReportGenerator::printListBand(ReportBand& parent) {
    ReportBand& list = *parent.listBand();
    // The count is taken once per parent print. Each item goes through printBand, so a long list
    // can run over several pages.
    const int count = parent.listCount();
    for (int item = 0; item < count; ++item) {
        list.setCurrentItem(item);
        printBand(list);
    }
    // Outside the loop no item is current.
    list.setCurrentItem(-1);
}

}  // namespace vorlix::report
