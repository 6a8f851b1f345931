// Hands the year end to the company settings window: its Year-End button then
// runs the year-end dialog, asks whether to close the year for good and, on
// Yes, rolls the company record on to the next fiscal year.
#pragma once

namespace vorlix::ledger {

void registerYearEnd();

}  // namespace vorlix::ledger
