// A party list window with its own classes filled into PartyListWindow's
// hooks: `List` the list window itself (it gives its PartyListKind through a
// static kind()), `Filter` its filter dialog (made for the list, with
// btnResetClick), `ListReport` its printed list (over the list's rows) and
// `ImportDialog` its import dialog; the list's header includes all four.
#pragma once

#include "shell/lists/PartyListWindow.h"
#include "ui/windows/WindowRegistry.h"

namespace vorlix::shell {

template <class List, class Filter, class ListReport, class ImportDialog>
class PartyListWindowOf : public PartyListWindow {
  public:
    // The open list, nullptr when none.
    static List* find() { return qobject_cast<List*>(ui::windowRegistry().find(List::kind().windowName)); }
    // After the list's right: the list with its filter reset, brought up and
    // positioned on `partyId` (first row when not listed); nullptr when the
    // right is refused.
    static List* open(qint64 partyId) {
        return qobject_cast<List*>(PartyListWindow::open(List::kind(), partyId));
    }

  protected:
    using PartyListWindow::PartyListWindow;

    std::unique_ptr<report::Report> makeReport() override { return std::make_unique<ListReport>(tblParty); }
    std::unique_ptr<QDialog> makeImportDialog() override { return std::make_unique<ImportDialog>(this); }
    QDialog& filterDialog() override {
        if (!filter_)
            filter_ = new Filter(static_cast<List&>(*this));
        return *filter_;
    }
    void resetFilterDialog() override {
        if (filter_)
            filter_->btnResetClick();
    }

    Filter* filter_ = nullptr;  // nullptr until the first Filter command
};

}  // namespace vorlix::shell
