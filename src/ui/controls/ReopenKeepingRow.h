// The Refresh of the history and inquiry windows: the rows read again, the
// user kept on the row they were on.
#pragma once

namespace vorlix::engine {
class Dataset;
}

namespace vorlix::ui {

class DataSource;

// Reopens `rows` under the wait cursor and makes the row that was current
// current again; a row gone meanwhile leaves the first one current. A failed
// reopening is shown through `source` and leaves `rows` closed.
void reopenKeepingRow(engine::Dataset& rows, DataSource& source);

}  // namespace vorlix::ui
