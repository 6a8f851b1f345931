// The link between one dataset and the data-aware controls of a window. It
// observes the dataset and tells its controls to show the current record, and
// it is where edits, posts and cancels started from the window meet the error
// box: a refused action shows the engine's (or the event handler's) message
// and leaves the dataset as it was.
//
// A DataSource must not outlive its dataset: declare it after the dataset, or
// call setDataset(nullptr) before the dataset goes.
#pragma once

#include <stdexcept>

#include "engine/Dataset.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

namespace vorlix::ui {

class FieldLink;

class DataSource : public QObject, public engine::DatasetObserver {
    Q_OBJECT
public:
    explicit DataSource(QObject* parent = nullptr);
    ~DataSource() override;

    void setDataset(engine::Dataset* dataset);
    engine::Dataset* dataset() const { return dataset_; }
    // The dataset is open.
    bool active() const { return dataset_ != nullptr && dataset_->active(); }

    // Puts the dataset into Edit when it is browsing. False (message shown) when refused.
    bool edit();
    // Writes what the controls hold but have not yet written, then posts. On a
    // refusal the message is shown, the focus goes to the control of the field
    // at fault (a required field left empty) and the answer is false.
    bool post();
    // Abandons the changes; the controls show the record as it was.
    void cancel();
    // Writes every control's pending value into the current record. Throws what the field refuses.
    void updateRecord();
    // Runs `action`; an exception becomes the error box. True when it succeeded.
    bool guarded(const std::function<void()>& action);

    // Controls register their link; the DataSource does not own it.
    void addLink(FieldLink* link);
    void removeLink(FieldLink* link);
    // The first control bound to `field`, nullptr when none.
    QWidget* controlOf(const engine::Field& field) const;

Q_SIGNALS:
    void stateChanged();
    void scrolled();
    void recordChanged(engine::Field* field);  // nullptr: the whole record
    void layoutChanged();

private:
    void datasetStateChanged(engine::Dataset&) override;
    void datasetScrolled(engine::Dataset&) override;
    void datasetRecordChanged(engine::Dataset&, engine::Field* field) override;
    void datasetLayoutChanged(engine::Dataset&) override;
    void focusFieldAtFault();

    engine::Dataset* dataset_ = nullptr;
    QList<QPointer<FieldLink>> links_;
};

// Thrown by a handler whose refusal the user has already answered (a warning
// cancelled): the action fails without an error box.
struct SilentRefusal : std::runtime_error {
    SilentRefusal() : std::runtime_error("") {}
};

// The message of an exception as the user sees it, in the user's language when
// the engine marked it for the catalogue.
QString errorMessage(const std::exception& e);

// Runs `action`; what it throws is shown in the error box and answers false.
// For a window's handler that works without a data source.
bool guarded(const std::function<void()>& action);

}  // namespace vorlix::ui
