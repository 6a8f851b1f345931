/*
 * Moves a value between a control and a dataset field through the callbacks show_ and write_, and
 * remembers in modified_ whether the control holds a change not yet written. The source's signals
 * lead to refresh(), which drops that change; beginEdit() marks it, and updateRecord() writes and
 * clears it. The other flags keep these paths from re-entering each other during a call out.
 */
#include "ui/controls/FieldLink.h"

#include "ui/dialogs/Dialogs.h"

#include <QTimer>
#include <QWidget>

namespace vorlix::ui {

FieldLink::FieldLink(QWidget* control, std::function<void(engine::Field*)> show,
                     std::function<void(engine::Field&)> write)
    : QObject(control), control_(control), show_(std::move(show)), write_(std::move(write)) {}

FieldLink::~FieldLink() {
    if (source_)
        source_->removeLink(this);
}

void FieldLink::setDataSource(DataSource* source) {
    if (source_)
        source_->removeLink(this);
    // Without this the former source would go on refreshing the control.
    if (source_)
        disconnect(source_, nullptr, this, nullptr);
    source_ = source;
    if (source_) {
        source_->addLink(this);
        connect(source_, &DataSource::stateChanged, this, &FieldLink::refresh);
        connect(source_, &DataSource::scrolled, this, &FieldLink::refresh);
        connect(source_, &DataSource::layoutChanged, this, &FieldLink::refresh);
        // While write_ runs, the field's own change must not reset the control; updateRecord()
        // refreshes once at its end. A null field refreshes whatever field is bound.
        connect(source_, &DataSource::recordChanged, this, [this](engine::Field* f) {
            if (!writing_ && (f == nullptr || f == field()))
                refresh();
        });
    }
    refresh();
}

void FieldLink::setFieldName(const QString& name) {
    fieldName_ = name;
    refresh();
}

engine::Field* FieldLink::field() const {
    if (!source_ || !source_->active() || fieldName_.isEmpty())
        return nullptr;
    return source_->dataset()->findField(fieldName_);
}

bool FieldLink::canModify() const {
    const engine::Field* f = field();
    return f != nullptr && !f->readOnly && !source_->dataset()->readOnly;
}

bool FieldLink::beginEdit() {
    // The control already holds the user's change; the state change that
    // edit() announces must not overwrite it.
    beginning_ = true;
    const bool editing = canModify() && source_->edit();
    beginning_ = false;
    if (!editing) {
        refresh();
        return false;
    }
    modified_ = true;
    return true;
}

void FieldLink::updateRecord() {
    engine::Field* f = field();
    if (!modified_ || f == nullptr)
        return;
    writing_ = true;
    try {
        // When this throws, modified_ stays set, so the change is still pending and a later call
        // tries it again.
        write_(*f);
    } catch (...) {
        writing_ = false;
        throw;
    }
    writing_ = false;
    modified_ = false;
    refresh();
}

void FieldLink::updateRecordOnExit() {
    // The refusal's message box takes the focus, which leaves the control again.
    if (!modified_ || refusing_)
        return;
    refusing_ = true;
    const bool written = source_->guarded([this] { updateRecord(); });
    refusing_ = false;
    if (!written) {
        // The delayed call has control_ as its context, so it is dropped if the control is
        // destroyed first.
        control_->setFocus();
        // Left by Tab or Enter, the focus moves on after this handler: back again then.
        QTimer::singleShot(0, control_, [control = control_] { control->setFocus(); });
    }
}

void FieldLink::refresh() {
    if (beginning_)
        return;
    modified_ = false;
    show_(field());
}

}  // namespace vorlix::ui
