#include "charts/ChartsRegistration.h"

#include "charts/gl/GLChartsForm.h"
#include "ui/WindowRegistry.h"

namespace vorlix::charts {

void registerCharts() {
    ui::windowRegistry().registerWindow("frmGLCharts", [] { return new TfrmGLCharts; });
}

}  // namespace vorlix::charts
