/*
 * Takes one kind of criterion from the user and hands it to finder_, which moves the list's
 * tables. btnOKClick parses the period and reads a focused amount edit, then either looks up a
 * number and closes, or runs one find-next search and stays open for the next. The texts decide
 * which search runs, while DebitFrom, DebitTo, CreditFrom and CreditTo go to it as the bounds, so
 * text and value have to change together. done() empties the edits and showEvent restarts the
 * searches, so a showing inherits no criterion from the one before.
 */
#include "ledger/vouchers/list/JVsFindForm.h"

#include "ledger/vouchers/list/JVsForm.h"
#include "engine/DisplayFormat.h"
#include "shell/services/SwallowAlt.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/OkCancelButtons.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"
#include "ui/dialogs/WaitCursor.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorlix::ledger {

TfrmJVsFind::TfrmJVsFind(TfrmJVs& list) : QDialog(&list), list_(list), finder_(list.tblJV, list.tblJVDet) {
    setObjectName("frmJVsFind");
    FormCreate();
}

void TfrmJVsFind::FormCreate() {
    setWindowTitle("Find Journal Voucher");
    const auto edit = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        e->installEventFilter(this);
        // textEdited is emitted for the user's typing but not for setText or clear, so emptying
        // the other edits from criterionTyped does not call it again.
        connect(e, &QLineEdit::textEdited, this, [this, e] { criterionTyped(e); });
        return e;
    };
    editJV = edit("editJV");
    editPeriod = edit("editPeriod");
    editPeriod->setPlaceholderText("pp/yyyy");
    editPeriod->setToolTip("Period/Year (optional)");
    editDescription = edit("editDescription");
    editDescription->setToolTip("Partial text OK: depr for Depreciation");
    editLineDescription = edit("editLineDescription");
    editDebitFrom = edit("editDebitFrom");
    editDebitTo = edit("editDebitTo");
    editCreditFrom = edit("editCreditFrom");
    editCreditTo = edit("editCreditTo");

    auto* grid = new QGridLayout;
    const auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        return l;
    };
    grid->addWidget(label("lblJV", "JV no.:"), 0, 0);
    grid->addWidget(editJV, 0, 1);
    grid->addWidget(label("lblPeriod", "Period:"), 0, 2);
    grid->addWidget(editPeriod, 0, 3);
    grid->addWidget(label("lblOptional", "(optional)"), 1, 3);
    grid->addWidget(label("lblOr", "or"), 2, 0);
    grid->addWidget(label("lblDescription", "Description:"), 3, 0);
    grid->addWidget(editDescription, 3, 1, 1, 3);
    grid->addWidget(label("lblOrLine", "or Line"), 4, 0);
    grid->addWidget(label("lblLineDescription", "Description:"), 5, 0);
    grid->addWidget(editLineDescription, 5, 1, 1, 3);
    grid->addWidget(label("lblOrDebit", "or Debit"), 6, 0);
    grid->addWidget(label("lblDebitFrom", "From:"), 7, 0);
    grid->addWidget(editDebitFrom, 7, 1);
    grid->addWidget(label("lblDebitTo", "To:"), 7, 2);
    grid->addWidget(editDebitTo, 7, 3);
    grid->addWidget(label("lblOrCredit", "or Credit"), 8, 0);
    grid->addWidget(label("lblCreditFrom", "From:"), 9, 0);
    grid->addWidget(editCreditFrom, 9, 1);
    grid->addWidget(label("lblCreditTo", "To:"), 9, 2);
    grid->addWidget(editCreditTo, 9, 3);

    const ui::OkCancelButtons buttons = ui::makeOkCancelButtons(this);
    connect(buttons.btnOK, &QPushButton::clicked, this, &TfrmJVsFind::btnOKClick);
    connect(buttons.btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons.box);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Comes before the fixed wording below, which translation could otherwise replace. The labels
    // are then found by the object names given above, so those names must stay the same in both
    // places.
    ui::translateComponent(this);
    // Fixed Spanish wording of the program, kept whatever the language.
    findChild<QLabel*>("lblOrLine")->setText(QStringLiteral("o Línea"));
    findChild<QLabel*>("lblOrDebit")->setText(QStringLiteral("o Débito"));
    findChild<QLabel*>("lblOrCredit")->setText(QStringLiteral("o Crédito"));
    editLineDescription->setToolTip(QStringLiteral("Texto parcial OK: 1234 para A123456"));
}

// Compares addresses only, so eventFilter can ask about any watched object and cast to QLineEdit
// once the answer is true.
bool TfrmJVsFind::isAmountEdit(const QObject* o) const {
    return o == editDebitFrom || o == editDebitTo || o == editCreditFrom || o == editCreditTo;
}

// To be called for the four amount edits only: whatever is not one of the first three is answered
// with CreditTo.
engine::Currency& TfrmJVsFind::valueOf(QLineEdit* e) {
    return e == editDebitFrom ? DebitFrom : e == editDebitTo ? DebitTo : e == editCreditFrom ? CreditFrom : CreditTo;
}

// Clearing an amount edit does not touch its stored bound, so the value is set to zero along with
// the text; a bound left behind would still be passed to the next search. Emptying one edit of a
// From/To pair is enough to forget that search.
void TfrmJVsFind::emptyEdits(std::initializer_list<QLineEdit*> edits) {
    for (QLineEdit* e : edits) {
        e->clear();
        if (isAmountEdit(e))
            valueOf(e) = {};
    }
    // An emptied criterion is forgotten, so its next search starts at the first voucher.
    for (QLineEdit* e : edits) {
        if (e == editDescription)
            finder_.forget(FindKind::Description);
        else if (e == editLineDescription)
            finder_.forget(FindKind::LineDescription);
        else if (e == editDebitFrom || e == editDebitTo)
            finder_.forget(FindKind::Debit);
        else if (e == editCreditFrom || e == editCreditTo)
            finder_.forget(FindKind::Credit);
    }
}

// Edits that belong to the same criterion are left out of the list: typing in editDebitTo keeps
// editDebitFrom, and typing a period keeps the number. The last branch serves both credit edits.
void TfrmJVsFind::criterionTyped(QLineEdit* e) {
    if (e == editJV || e == editPeriod)
        emptyEdits({editDescription, editLineDescription, editDebitFrom, editDebitTo, editCreditFrom, editCreditTo});
    else if (e == editDescription)
        emptyEdits({editJV, editPeriod, editLineDescription, editDebitFrom, editDebitTo, editCreditFrom, editCreditTo});
    else if (e == editLineDescription)
        emptyEdits({editJV, editPeriod, editDescription, editDebitFrom, editDebitTo, editCreditFrom, editCreditTo});
    else if (e == editDebitFrom || e == editDebitTo)
        emptyEdits({editJV, editPeriod, editDescription, editLineDescription, editCreditFrom, editCreditTo});
    else
        emptyEdits({editJV, editPeriod, editDescription, editLineDescription, editDebitFrom, editDebitTo});
}

// After a good read the edit is redrawn from the value, and zero is drawn as empty text. That
// matters because btnOKClick and runSearch go by empty edits: typing "0" or "abc" gives the value
// 0, an empty edit, and so no bound.
bool TfrmJVsFind::readAmountEdit(QLineEdit* e) {
    const QString refusalStart = e == editDebitFrom ? QStringLiteral("Débito Desde debe estar entre 0 y ")
                                 : e == editDebitTo ? QStringLiteral("Débito A debe estar entre 0 y ")
                                 : e == editCreditFrom ? QStringLiteral("Crédito Desde debe estar entre 0 y ")
                                                       : QStringLiteral("Crédito A debe estar entre 0 y ");
    try {
        valueOf(e) = findAmountBound(e->text(), refusalStart);
    } catch (const std::exception& error) {
        e->setFocus();
        e->selectAll();
        ui::dialogs().error(QString::fromUtf8(error.what()));
        return false;
    }
    const engine::Currency value = valueOf(e);
    e->setText(value > engine::Currency() ? engine::formatNumber(value.toDouble(), ui::kAmountFormat) : QString());
    return true;
}

bool TfrmJVsFind::eventFilter(QObject* watched, QEvent* event) {
    if (isAmountEdit(watched)) {
        auto* e = static_cast<QLineEdit*>(watched);
        if (event->type() == QEvent::FocusIn) {
            // The text for editing is made from the stored value, not from the formatted text, and
            // a zero bound starts as an empty edit.
            const engine::Currency value = valueOf(e);
            e->setText(value > engine::Currency() ? engine::formatNumber(value.toDouble(), "0.00#") : QString());
            // Everything is selected so that typing replaces the old amount.
            e->selectAll();
        } else if (event->type() == QEvent::FocusOut && isVisible()) {
            readAmountEdit(e);
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Each find-next search begins at the first voucher again, even if the list was moved or sorted
// since the last showing.
void TfrmJVsFind::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    finder_.restartAll();
}

void TfrmJVsFind::btnOKClick() {
    int period = 0, year = 0;
    // "3/2024" gives period 3 and year 2024, and "3" gives period 3 and year 0. An empty edit or a
    // lone "/" leaves both at 0, as do parts that are not numbers, because toInt returns 0 for
    // them.
    if (const QString text = editPeriod->text().trimmed(); !text.isEmpty() && text != "/") {
        period = text.section('/', 0, 0).trimmed().toInt();
        year = text.section('/', 1, 1).trimmed().toInt();
    }
    // An edit that still has the focus has not been through its focus-out, so its bound would be
    // out of date. A refused amount stops the search, with the message already shown.
    for (QLineEdit* e : {editDebitFrom, editDebitTo, editCreditFrom, editCreditTo})
        if (e->hasFocus() && !readAmountEdit(e))
            return;

    // A number takes precedence over the other criteria. Finding it closes the dialog with the
    // voucher current; a failure keeps the dialog open with the number selected for retyping.
    if (!editJV->text().isEmpty()) {
        try {
            finder_.findNumber(editJV->text(), period, year, editPeriod->text());
        } catch (const std::exception& e) {
            editJV->setFocus();
            editJV->selectAll();
            ui::dialogs().error(ui::errorMessage(e));
            return;
        }
        accept();
        return;
    }
    // With no criterion OK simply closes the dialog. A period alone counts as no criterion, since
    // it serves only to narrow a number.
    if (editDescription->text().isEmpty() && editLineDescription->text().isEmpty() && editDebitFrom->text().isEmpty() &&
        editDebitTo->text().isEmpty() && editCreditFrom->text().isEmpty() && editCreditTo->text().isEmpty()) {
        accept();
        return;
    }
    // The dialog stays open after a find, so pressing OK again goes on to the next voucher. The
    // wait cursor is local to the try block and is gone before the handler shows its message.
    try {
        ui::WaitCursor hourglass;
        runSearch();
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
    }
}

// Runs the search of the first filled criterion, in the order of the dialog. Credit is what
// remains, so the caller must have made sure that at least one edit is filled.
void TfrmJVsFind::runSearch() {
    if (!editDescription->text().isEmpty())
        finder_.findDescription(editDescription->text());
    else if (!editLineDescription->text().isEmpty())
        finder_.findLineDescription(editLineDescription->text());
    else if (!editDebitFrom->text().isEmpty() || !editDebitTo->text().isEmpty())
        finder_.findDebit(DebitFrom, DebitTo, editDebitFrom->text(), editDebitTo->text());
    else
        finder_.findCredit(CreditFrom, CreditTo, editCreditFrom->text(), editCreditTo->text());
}

// accept() and reject() both end here, so OK, Cancel and closing the window clean up alike. The
// edits are emptied before the focus moves: an amount edit losing the focus is then read as empty,
// and no refusal can appear while the dialog closes.
void TfrmJVsFind::done(int result) {
    // The next showing starts clean.
    emptyEdits({editJV, editPeriod, editDescription, editLineDescription, editDebitFrom, editDebitTo, editCreditFrom,
                editCreditTo});
    editJV->setFocus();
    QDialog::done(result);
}

void TfrmJVsFind::keyPressEvent(QKeyEvent* event) {
    if (!shell::swallowAlt(event))
        QDialog::keyPressEvent(event);
}

}  // namespace vorlix::ledger
