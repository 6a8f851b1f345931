/*
 * Builds one tool button per action and sends each click through press(), which runs the matching
 * dataset call by way of the data source. Which buttons are enabled is worked out afresh from the
 * dataset's state whenever the source reports a change of state, record or layout. The Button enum
 * ties it together: its values index the icons, the hints and the button array.
 */
#include "ui/controls/DBNavigator.h"

#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

#include <QHBoxLayout>
#include <QStyle>

namespace vorlix::ui {

using engine::DatasetState;

namespace {

// In the order of the Button enum, as are the hints in the constructor: a button added or moved
// there must be added or moved in both.
constexpr QStyle::StandardPixmap kIcons[DBNavigator::ButtonCount] = {
    QStyle::SP_MediaSkipBackward,      QStyle::SP_MediaSeekBackward,   QStyle::SP_MediaSeekForward,
    QStyle::SP_MediaSkipForward,       QStyle::SP_FileDialogNewFolder, QStyle::SP_TrashIcon,
    QStyle::SP_FileDialogDetailedView, QStyle::SP_DialogApplyButton,   QStyle::SP_DialogCancelButton,
    QStyle::SP_BrowserReload,
};

}  // namespace

DBNavigator::DBNavigator(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const QString hints[ButtonCount] = {
        _("First record"),  _("Prior record"), _("Next record"), _("Last record"), _("Insert record"),
        _("Delete record"), _("Edit record"),  _("Post edit"),   _("Cancel edit"), _("Refresh data"),
    };
    for (int b = 0; b < ButtonCount; ++b) {
        auto* button = new QToolButton(this);
        button->setIcon(style()->standardIcon(kIcons[b]));
        button->setToolTip(hints[b]);
        // b is captured by value, so each button keeps its own number after the loop has moved on.
        connect(button, &QToolButton::clicked, this, [this, b] { press(Button(b)); });
        layout->addWidget(button);
        buttons_[b] = button;
    }
    updateButtons();
}

void DBNavigator::setDataSource(DataSource* source) {
    // Only the connections to this navigator are cut; others listening to the old source keep
    // theirs.
    if (source_)
        disconnect(source_, nullptr, this, nullptr);
    source_ = source;
    if (source_) {
        connect(source_, &DataSource::stateChanged, this, &DBNavigator::updateButtons);
        connect(source_, &DataSource::scrolled, this, &DBNavigator::updateButtons);
        connect(source_, &DataSource::layoutChanged, this, &DBNavigator::updateButtons);
    }
    // A new source may already be open, and a null one must disable the buttons, so neither waits
    // for a signal.
    updateButtons();
}

void DBNavigator::press(Button b) {
    if (!source_ || !source_->active())
        return;
    engine::Dataset& ds = *source_->dataset();
    switch (b) {
        case First:
            source_->guarded([&] { ds.first(); });
            break;
        case Prior:
            source_->guarded([&] { ds.prior(); });
            break;
        case Next:
            source_->guarded([&] { ds.next(); });
            break;
        case Last:
            source_->guarded([&] { ds.last(); });
            break;
        case Insert:
            source_->guarded([&] { ds.insert(); });
            break;
        case Delete:
            // Cancel is the answer passed along with the question; the record goes only on an
            // explicit Ok.
            if (dialogs().okCancel(_("Delete record?"), Answer::Cancel) == Answer::Ok)
                source_->guarded([&] { ds.deleteRecord(); });
            break;
        case Edit:
            source_->edit();
            break;
        case Post:
            source_->post();
            break;
        case Cancel:
            source_->cancel();
            break;
        case Refresh:
            source_->guarded([&] { ds.refresh(); });
            break;
        case ButtonCount:
            break;
    }
}

void DBNavigator::updateButtons() {
    // A closed dataset counts as none: ds is null, every flag below is false and all the buttons
    // are disabled.
    engine::Dataset* ds = source_ && source_->active() ? source_->dataset() : nullptr;
    const bool browsing = ds != nullptr && ds->state() == DatasetState::Browse;
    // Any active state other than Browse counts as editing, an insert included, so Post and Cancel
    // serve both.
    const bool editing = ds != nullptr && !browsing;
    // An open, writable dataset with no rows has browsing and canModify true but hasRows false:
    // Insert and Refresh are enabled, the other eight are not.
    const bool hasRows = browsing && !ds->isEmpty();
    const bool canModify = browsing && !ds->readOnly;
    buttons_[First]->setEnabled(hasRows && !ds->bof());
    buttons_[Prior]->setEnabled(hasRows && !ds->bof());
    buttons_[Next]->setEnabled(hasRows && !ds->eof());
    buttons_[Last]->setEnabled(hasRows && !ds->eof());
    buttons_[Insert]->setEnabled(canModify);
    buttons_[Delete]->setEnabled(canModify && hasRows);
    buttons_[Edit]->setEnabled(canModify && hasRows);
    buttons_[Post]->setEnabled(editing);
    buttons_[Cancel]->setEnabled(editing);
    buttons_[Refresh]->setEnabled(browsing);
}

}  // namespace vorlix::ui
