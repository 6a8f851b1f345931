/*
 * Makes a callback that looks for the module when it runs, so it can be made before the module
 * exists.
 */
#include "receivables/LookUpRefresh.h"

#include "shell/Globals.h"

namespace vorlix::receivables {

std::function<void()> refreshingLookUp(engine::Table shell::TdmLookUps::*table) {
    return [table] {
        if (shell::dmLookUps != nullptr && (shell::dmLookUps->*table).active())
            (shell::dmLookUps->*table).refresh();
    };
}

}  // namespace vorlix::receivables
