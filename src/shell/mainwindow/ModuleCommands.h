// The commands of the main menu and toolbar that open module windows: for
// each, the right checked first, the caption named in a refusal, the window's
// component name and how it is brought up. Windows are reached through the
// window registry, so a command whose window is not registered is unavailable.
#pragma once

#include <QString>
#include <QWidget>

namespace vorlix::shell {

enum class OpenKind {
    List,         // find or create, reset, restore, show again when visible
    Plain,        // the same without a filter (no reset)
    Wizard,       // find or create and show
    FilterFirst,  // close the list, then run its filter dialog modally
    Modal,        // a dialog created for each use and run modally
};

struct ModuleCommand {
    const char* handler;  // "mnuVendorsClick"; the menu item is the handler without "Click"
    const char* right;    // Users.DAT field; "" for none
    const char* caption;  // English, named in the refusal
    const char* window;   // component name
    OpenKind kind;
    const char* filterWindow = "";  // FilterFirst: the dialog shown first
};

// The command of a handler name; nullptr when there is none.
const ModuleCommand* findModuleCommand(const QString& handler);

// True when the command's window is registered.
bool moduleCommandAvailable(const ModuleCommand& command);

// Runs the command: right check (a refusal ends it), hourglass, and the steps
// of its kind. `dialogParent` centres the filter and modal dialogs.
void runModuleCommand(const ModuleCommand& command);

}  // namespace vorlix::shell
