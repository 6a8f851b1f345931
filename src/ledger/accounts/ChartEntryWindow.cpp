/*
 * Edits one chart row in a window that owns its own table, with the data source carrying values
 * between the controls and the row. A subclass builds the controls, then startInsert or startEdit
 * sets the row before the window is shown. OK, Cancel and the window's close button all end in
 * closeEvent, where closingAfterOk_ tells whether the row has already been dealt with. save() is
 * shared by OK and by the Yes answer, and a failed save keeps the window open.
 */
#include "ledger/accounts/ChartEntryWindow.h"

#include "ledger/accounts/AccountSave.h"
#include "ledger/accounts/GLAccountsForm.h"
#include "shell/services/EditError.h"
#include "shell/ShellContext.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>

namespace vorlix::ledger {
namespace {

constexpr int kHelpContext = 310;

// A new row nobody has typed into: everything but the preset Suspended flag is empty.
bool blankNewRow(const engine::Table& table) {
    for (int i = 0; i < table.fieldCount(); ++i) {
        const engine::Field& f = table.field(i);
        // Suspended is skipped because onNewRecord sets it to false, which would make every new
        // row look typed in.
        if (f.kind() == engine::FieldKind::Data && f.name() != "Suspended" && !f.isNull())
            return false;
    }
    return true;
}

}  // namespace

ChartEntryWindow::ChartEntryWindow(ChartList list, TfrmGLAccounts* accounts, QWidget* parent)
    : QWidget(parent, Qt::Window), list_(list), accounts_(accounts), table_(shell::shell().database(), list.tableName()) {
    setAttribute(Qt::WA_DeleteOnClose);
    table_.name = list.isMain() ? "tblGLAccnt" : "tblGLAcSub";
    shell::installEditError(table_);
    table_.onNewRecord = [](engine::Dataset& d) { d.fieldByName("Suspended").setValue(false); };
    table_.open();
    source_ = new ui::DataSource(this);
    source_->setDataset(&table_);
    connect(source_, &ui::DataSource::stateChanged, this, &ChartEntryWindow::updateCaption);
    connect(source_, &ui::DataSource::recordChanged, this, &ChartEntryWindow::updateCaption);
}

ChartEntryWindow::~ChartEntryWindow() {
    source_->setDataset(nullptr);  // the table goes before the window's children
}

QWidget* ChartEntryWindow::buildButtonPanel() {
    auto* panel = new QWidget(this);
    auto* row = new QHBoxLayout(panel);
    row->addStretch();
    btnOK = new QPushButton(_("&OK"), panel);
    btnCancel = new QPushButton(_("&Cancel"), panel);
    btnHelp = new QPushButton(_("&Help"), panel);
    btnOK->setDefault(true);
    for (QPushButton* b : {btnOK, btnCancel, btnHelp})
        row->addWidget(b);
    connect(btnOK, &QPushButton::clicked, this, &ChartEntryWindow::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &ChartEntryWindow::btnCancelClick);
    connect(btnHelp, &QPushButton::clicked, this, &ChartEntryWindow::btnHelpClick);
    return panel;
}

void ChartEntryWindow::startInsert() {
    table_.insert();
}

bool ChartEntryWindow::startEdit(qint64 id) {
    table_.refresh();
    return table_.locate({list_.idField()}, {id});
}

bool ChartEntryWindow::editing() const {
    return table_.state() == engine::DatasetState::Edit || table_.state() == engine::DatasetState::Insert;
}

bool ChartEntryWindow::save() {
    try {
        // Text still in a control has to reach the row first, or validation would check the old
        // value.
        source_->updateRecord();
        saveChartRow(table_, list_);
    } catch (const MissingValueError& e) {
        // The fields are on the first page, which must be in front before one of its controls can
        // show the focus.
        PageControl1->setCurrentIndex(0);
        if (QWidget* control = source_->controlOf(table_.fieldByName(e.field)))
            control->setFocus();
        ui::dialogs().error(QString::fromUtf8(e.what()));
        return false;
    } catch (const std::exception& e) {
        // This error names no field, so the focus falls back to the account or subaccount number.
        PageControl1->setCurrentIndex(0);
        if (QWidget* control = source_->controlOf(table_.fieldByName(list_.numberField())))
            control->setFocus();
        ui::dialogs().error(ui::errorMessage(e));
        return false;
    }
    try {
        // The pointer turns null when the list window is destroyed, so this window can still save
        // after the list is gone.
        if (accounts_)
            accounts_->showSavedRow(list_, table_.fieldByName(list_.idField()).asInteger());
    } catch (const std::exception&) {
        // Repositioning the list is a courtesy; the row is saved.
    }
    return true;
}

bool ChartEntryWindow::btnOKClick() {
    if (editing() && !save())
        return false;
    // close() runs closeEvent before it returns, so the flag has to be set first.
    closingAfterOk_ = true;
    close();
    return true;
}

void ChartEntryWindow::btnCancelClick() {
    if (editing())
        table_.cancel();
    Cancelled = true;
    closingAfterOk_ = true;
    close();
}

void ChartEntryWindow::btnHelpClick() {
    ui::dialogs().information(_("Help is not available (context %1).").arg(kHelpContext));
}

void ChartEntryWindow::closeEvent(QCloseEvent* event) {
    if (!closingAfterOk_ && editing()) {
        try {
            // Pending text is delivered first, since the blank test below looks only at field
            // values.
            source_->updateRecord();
        } catch (const std::exception&) {
            // A value the field refuses still counts as a change to ask about.
        }
        if (table_.state() == engine::DatasetState::Insert && blankNewRow(table_)) {
            table_.cancel();
            Cancelled = true;
        } else {
            if (isMinimized())
                showNormal();
            switch (ui::dialogs().yesNoCancel(_("Do you want to save changes?"))) {
            case ui::Answer::Yes:
                // save() has already shown the error and placed the focus, so the window just
                // stays open with the row unsaved.
                if (!save()) {
                    event->ignore();
                    return;
                }
                break;
            case ui::Answer::No:
                table_.cancel();
                Cancelled = true;
                break;
            // Cancel keeps both the window and the pending edit.
            default:
                event->ignore();
                return;
            }
        }
    }
    closingAfterOk_ = false;
    closing();
    event->accept();
}

void ChartEntryWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // PageControl1 is set by the subclass, so it must exist before the first show.
    PageControl1->setCurrentIndex(0);
    if (QWidget* control = source_->controlOf(table_.fieldByName(list_.numberField())))
        control->setFocus();
}

void ChartEntryWindow::updateCaption() {
    // A new row takes its caption from the name once the field holds one: Cash shows as Cash,
    // while an empty name shows as New Account or New Subaccount.
    const QString name = table_.active() ? table_.fieldByName(list_.nameField()).asString() : QString();
    if (table_.state() == engine::DatasetState::Insert && name.isEmpty())
        setWindowTitle(list_.isMain() ? _("New Account") : _("New Subaccount"));
    else
        setWindowTitle(name);
}

}  // namespace vorlix::ledger
