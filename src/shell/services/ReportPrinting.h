// What every print command of every subsystem checks first: a printer to lay the
// report out for (the main window's check), and the paper to use.
#pragma once

namespace vorlix::shell {

// True when a printer is installed; otherwise shows the no-printer message and
// answers false. Without a main window (tests) there is nothing to ask: true.
bool printerReady();
// The main window's A4 flag; false without a main window.
bool paperIsA4();

}  // namespace vorlix::shell
