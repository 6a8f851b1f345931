/*
 * Carries traffic both ways between a dataset and its controls. The dataset's observer calls are
 * passed on as Qt signals, while edits, posts and cancels from the window run so that an exception
 * ends as a message and a false result. Before a post, the registered links are asked to write
 * their pending values into the record.
 */
#include "DataSource.h"

#include "Dialogs.h"
#include "FieldLink.h"
#include "Translate.h"

#include <QWidget>

namespace vorlix::ui {

using engine::DatasetState;

// For engine errors with a format, the format is translated before the arguments go in, so the
// catalogue needs one entry whatever the values are. Other exceptions are read as UTF-8.
QString errorMessage(const std::exception& e) {
    if (const auto* engineError = dynamic_cast<const engine::EngineError*>(&e)) {
        if (engineError->code() == engine::LockFileLost)
            return _("The company's lock file was deleted or replaced while the company was open: nothing more "
                     "is saved. Close the company and open it again.");
        return engineError->format() != nullptr
                   ? engine::EngineError::withArguments(_(engineError->format()), engineError->arguments())
                   : engineError->message();
    }
    return QString::fromUtf8(e.what());
}

DataSource::DataSource(QObject* parent) : QObject(parent) {}

// Takes this observer off the dataset, which must still exist. If one was set, layoutChanged still
// reaches connected receivers.
DataSource::~DataSource() {
    setDataset(nullptr);
}

void DataSource::setDataset(engine::Dataset* dataset) {
    if (dataset_ == dataset)
        return;
    if (dataset_ != nullptr)
        dataset_->removeObserver(this);
    // Stored before the signal goes out, so a slot that asks for dataset() gets the new one.
    dataset_ = dataset;
    if (dataset_ != nullptr)
        dataset_->addObserver(this);
    Q_EMIT layoutChanged();
}

bool guarded(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const SilentRefusal&) {
        // This handler must stand before the one for std::exception, its base, which would
        // otherwise show an error box without text.
        return false;
    } catch (const std::exception& e) {
        dialogs().error(errorMessage(e));
        return false;
    }
}

bool DataSource::guarded(const std::function<void()>& action) {
    return ui::guarded(action);
}

bool DataSource::edit() {
    if (!active())
        return false;
    // Any state but Browse counts as already being changed, so an insert in progress is left as it
    // is.
    if (dataset_->state() != DatasetState::Browse)
        return true;
    return guarded([this] { dataset_->edit(); });
}

bool DataSource::post() {
    if (!active() || dataset_->state() == DatasetState::Browse)
        return true;
    try {
        // Pending values must reach the record before it is posted. A value refused here throws,
        // so post() is not called and the handlers below report it.
        updateRecord();
        dataset_->post();
        return true;
    } catch (const SilentRefusal&) {
        return false;
    } catch (const std::exception& e) {
        dialogs().error(errorMessage(e));
        const auto* engineError = dynamic_cast<const engine::EngineError*>(&e);
        // The focus moves only after the error box has been closed.
        if (engineError != nullptr && engineError->code() == engine::RequiredField)
            focusFieldAtFault();
        return false;
    }
}

void DataSource::cancel() {
    if (active())
        guarded([this] { dataset_->cancel(); });
}

void DataSource::updateRecord() {
    // Loops over a copy because a write may cause links to be added or removed; a link destroyed
    // meanwhile reads as null and is skipped.
    const QList<QPointer<FieldLink>> links = links_;
    for (const QPointer<FieldLink>& link : links)
        if (link)
            link->updateRecord();
}

void DataSource::addLink(FieldLink* link) {
    if (!links_.contains(link))
        links_.append(link);
}

void DataSource::removeLink(FieldLink* link) {
    links_.removeAll(link);
}

QWidget* DataSource::controlOf(const engine::Field& field) const {
    for (const QPointer<FieldLink>& link : links_)
        if (link && link->field() == &field)
            return link->control();
    return nullptr;
}

// The engine's message names the field only in its text, so the first required
// field still empty is taken as the one at fault.
void DataSource::focusFieldAtFault() {
    for (int i = 0; i < dataset_->fieldCount(); ++i) {
        const engine::Field& f = dataset_->field(i);
        // AutoInc fields are passed over, as the user does not fill them in. With the first
        // required field filled and the next two null, the second is chosen.
        if ((f.required() || f.requiredOverride) && f.type() != engine::FieldType::AutoInc && f.isNull()) {
            if (QWidget* control = controlOf(f))
                control->setFocus();
            // Stops at the first match even when no control shows that field; the focus then stays
            // where it was.
            return;
        }
    }
}

void DataSource::datasetStateChanged(engine::Dataset&) {
    Q_EMIT stateChanged();
}

void DataSource::datasetScrolled(engine::Dataset&) {
    Q_EMIT scrolled();
}

void DataSource::datasetRecordChanged(engine::Dataset&, engine::Field* field) {
    Q_EMIT recordChanged(field);
}

void DataSource::datasetLayoutChanged(engine::Dataset&) {
    Q_EMIT layoutChanged();
}

}  // namespace vorlix::ui
