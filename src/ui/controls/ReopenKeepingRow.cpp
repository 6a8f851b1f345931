#include "ui/controls/ReopenKeepingRow.h"

#include "engine/Dataset.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/WaitCursor.h"

namespace vorlix::ui {

void reopenKeepingRow(engine::Dataset& rows, DataSource& source) {
    WaitCursor hourglass;
    const engine::Bookmark here = rows.bookmark();
    rows.close();
    if (!source.guarded([&rows] { rows.open(); }))
        return;
    try {
        if (rows.bookmarkValid(here))
            rows.gotoBookmark(here);
    } catch (const std::exception&) {
        // the row went away meanwhile: the first row stays current
    }
}

}  // namespace vorlix::ui
