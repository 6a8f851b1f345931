#pragma once

namespace vorlix::charts {

// The GL charts wizard ("frmGLCharts"), which the shell's GL Charts command shows.
void registerCharts();

}  // namespace vorlix::charts
