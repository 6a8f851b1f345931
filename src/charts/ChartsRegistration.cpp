/*
 * Ties two window names to factory lambdas, so registering builds no wizard; one is made when its
 * lambda is called.
 */
#include "charts/ChartsRegistration.h"

#include "charts/gl/GLChartsForm.h"
#include "charts/sales/SalesChartsForm.h"
#include "ui/windows/WindowRegistry.h"

namespace vorlix::charts {

void registerCharts() {
    ui::windowRegistry().registerWindow("frmGLCharts", [] { return new TfrmGLCharts; });
    ui::windowRegistry().registerWindow("frmSalesCharts", [] { return new TfrmSalesCharts; });
}

}  // namespace vorlix::charts
