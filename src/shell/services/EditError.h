// The edit and delete error handler of every table: a locked record asks
// whether to try again, a record changed since it was read is refreshed, any
// other error is shown as it is. Install it as a dataset's onEditError and
// onDeleteError.
#pragma once

#include "engine/Dataset.h"

namespace vorlix::shell {

// Thrown by a before-delete handler when the user declines the confirmation:
// the delete ends without a message.
struct DeleteDeclined {};

// The confirmation "Delete '<name>'?" with OK and Cancel; throws DeleteDeclined
// on any answer but OK.
void confirmDelete(const QString& name);

engine::ErrorAction EditError(engine::Dataset& dataset, const engine::EngineError& error);
void installEditError(engine::Dataset& dataset);  // sets onEditError and onDeleteError

}  // namespace vorlix::shell
