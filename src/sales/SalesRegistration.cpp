/*
 * Ties the sales windows and two sales history openers to the names other code asks the window
 * registry for. The windows are given as factories, so the registry decides when one is created.
 * The openers pass the id on to the filter's static functions and answer Shown.
 */
#include "sales/SalesRegistration.h"

#include "sales/history/SalesHistoryFilterForm.h"
#include "sales/history/SalesHistoryForm.h"
#include "sales/reports/SalesReportsForm.h"
#include "ui/windows/WindowRegistry.h"

namespace vorlix::sales {

void registerSales() {
    using OpenResult = ui::WindowRegistry::OpenResult;
    ui::WindowRegistry& registry = ui::windowRegistry();
    registry.registerWindow("frmSalesHistory", [] { return new TfrmSalesHistory; });
    registry.registerWindow("frmSalesHistoryFilter", [] { return new TfrmSalesHistoryFilter; });
    registry.registerWindow("frmSalesReports", [] { return new TfrmSalesReports; });
    registry.registerOpener("ItemSalesHistory", [](qint64 id) {
        TfrmSalesHistoryFilter::openOnItem(id);
        return OpenResult::Shown;
    });
    registry.registerOpener("CustomerSalesHistory", [](qint64 id) {
        TfrmSalesHistoryFilter::openOnCustomer(id);
        return OpenResult::Shown;
    });
}

}  // namespace vorlix::sales
