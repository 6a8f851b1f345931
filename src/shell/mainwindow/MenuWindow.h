// What the main menu asks of a module window it brings up, beyond showing it.
// List windows implement it: the menu resets them to their unfiltered first
// page each time, and runs their show handler again when already visible.
// A window without it is simply shown.
#pragma once

namespace vorlix::shell {

class MenuWindow {
public:
    virtual ~MenuWindow() = default;
    // Before each show from the menu: refresh the list, reset the filter
    // window, untick Filter and undo the window's own filtering. `existed`:
    // the window was already open. Errors are ignored by the caller.
    virtual void resetFromMenu(bool existed) { (void)existed; }
    // The show handler, run again when the window is already visible.
    virtual void FormShow() {}
    // Bank book and bank reconciliation: choose the company's default bank.
    virtual void SetDefaultBankID() {}
};

}  // namespace vorlix::shell
