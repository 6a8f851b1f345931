// The check that opens every print, preview and export command: is there a
// printer to lay reports out for? Without a default printer the user is asked
// once; a Yes is remembered in the settings ([General] PrinterInstalled).
#pragma once

#include <QString>
#include <functional>

namespace vorlix::ui {
class Dialogs;
}

namespace vorlix::report {

struct PrinterCheckHooks {
    std::function<QString()> defaultPrinterName;  // may throw; an error counts as no printer
    std::function<bool()> readInstalledFlag;      // [General] PrinterInstalled, default false
    std::function<void()> writeInstalledFlag;     // sets [General] PrinterInstalled = 1
};

// True with a default printer, with the remembered flag, or when the user
// answers Yes to the question (No is the default button).
bool printerInstalled(const PrinterCheckHooks& hooks, ui::Dialogs& dialogs);

// The refusal every print command raises when printerInstalled() is false.
QString noDefaultPrinterMessage();

}  // namespace vorlix::report
