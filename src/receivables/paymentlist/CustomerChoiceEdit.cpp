// The payments dialogs' customer edit: see CustomerChoiceEdit.h.
#include "receivables/paymentlist/CustomerChoiceEdit.h"

#include "engine/Table.h"
#include "shell/services/LookUpsData.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/language/Translate.h"
#include "ui/pickers/Pickers.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace vorlix::receivables {

// Keeps a customer id beside read-only text and sets the two together in setCustomer, so the name
// shown belongs to the id held. Mouse and key events lead to choose, which runs the picker and
// passes its answer to setCustomer. No key types into the text itself.
CustomerChoiceEdit::CustomerChoiceEdit(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    setMinimumWidth(fontMetrics().horizontalAdvance('0') * 30);
}

void CustomerChoiceEdit::setCustomer(qint64 id, const QString& name) {
    id_ = id;
    setText(id == 0 ? QString() : name);
}

void CustomerChoiceEdit::choose(const QString& firstKey) {
    ui::guarded([&] {
        ui::PickRequest request;
        request.kind = "Customer";
        // No choice goes to the picker as a null value, not as customer 0.
        request.currentId = id_ == 0 ? QVariant() : QVariant(id_);
        request.firstKey = firstKey;
        request.allowSuspended = true;
        request.order = "CustomerName1";
        request.caption = _("Customer");
        // A picker closed without a choice leaves the id and the name as they were.
        if (const std::optional<QVariant> chosen = ui::pick(request, ui::globalRect(*this))) {
            const qint64 id = chosen->toLongLong();
            engine::Table& customers = shell::TdmLookUps::ensureOpen(shell::lookUps().tblCustomer);
            setCustomer(id, customers.lookup({"CustomerID"}, {id}, "CustomerName").toString());
        }
    });
    // Outside the condition above, so a cancelled pick also ends here.
    setFocus();
    selectAll();
}

void CustomerChoiceEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        choose();
}

void CustomerChoiceEdit::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Accepting the event keeps Qt from passing Esc to the parent, where a QDialog would close.
    if (key == Qt::Key_Escape)
        return event->accept();
    if (key == Qt::Key_Delete) {
        setCustomer(0, {});
        return event->accept();
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && (event->modifiers() & Qt::ControlModifier)) {
        choose();
        return event->accept();
    }
    const QString text = event->text();
    // Codes up to 27 are control characters, such as Backspace (8) and plain Enter (13); they go
    // to the base class, as does Ctrl+C.
    if (text.size() == 1 && text[0].unicode() > 27 &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        choose(text);
        return event->accept();
    }
    QLineEdit::keyPressEvent(event);
}

}  // namespace vorlix::receivables
