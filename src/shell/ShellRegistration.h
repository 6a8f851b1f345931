// The shell's own module windows, registered with the window registry so that
// the menus open them like every other subsystem's.
#pragma once

namespace vorlix::shell {

void registerShellWindows();

}  // namespace vorlix::shell
