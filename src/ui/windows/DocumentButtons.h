// The bottom bar of the document entry windows (adjustments, receipts, AP
// invoices, AP payments): "&OK", "OK && &New", "&Cancel" and "&Help" on the
// shared button panel, OK the default button, Help saying that help is not
// available for the window's context.
#pragma once

#include <functional>

class QPushButton;
class QWidget;

namespace vorlix::ui {

struct DocumentButtons {
    QPushButton *btnOK, *btnOKNew, *btnCancel, *btnHelp;
    QWidget* panel;  // "Panel2"; a double click on it calls the panel action
};

struct DocumentButtonActions {
    std::function<void(bool andNew)> ok;
    std::function<void()> cancel;
    std::function<void()> panelDoubleClick;
    int helpContext = 0;
};

DocumentButtons makeDocumentButtons(QWidget& window, const DocumentButtonActions& actions);

}  // namespace vorlix::ui
