// The bottom bar of the document entry windows (adjustments, receipts, AP
// invoices, AP payments): "&OK", "OK && &New", "&Cancel" and "&Help" on the
// shared button panel, OK the default button, Help saying that help is not
// available for the window's context, a double click on the panel giving the
// window back its first size.
#pragma once

#include <functional>

class QPushButton;
class QWidget;

namespace vorlix::ui {

class EntryWindow;

struct DocumentButtons {
    QPushButton *btnOK, *btnOKNew, *btnCancel, *btnHelp;
    QWidget* panel;  // "Panel2"
};

struct DocumentButtonActions {
    std::function<void(bool andNew)> ok;
    std::function<void()> cancel;
    int helpContext = 0;
};

// The buttons are children of `window`; the window places the panel.
DocumentButtons makeDocumentButtons(EntryWindow& window, const DocumentButtonActions& actions);

}  // namespace vorlix::ui
