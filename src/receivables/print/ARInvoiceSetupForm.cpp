/*
 * Runs a modal dialog whose fields edit two shared tables directly: the shell's company record
 * through the dialog's own dsCompany, and the lookup module's logo row through that module's
 * dsLogo. OK posts and flushes the company first and the logo second, and closes once both have
 * succeeded. Cancel, Esc and the window's close button pass through QDialog::reject to the
 * overridden done, which cancels whichever table is still being edited. Both tables live on after
 * the dialog, so no edit may be left pending when it closes.
 */
#include "receivables/print/ARInvoiceSetupForm.h"

#include "shell/ShellContext.h"
#include "shell/services/LogoPicture.h"
#include "shell/services/LookUpsData.h"
#include "ui/controls/DBEdit.h"
#include "ui/controls/DBImage.h"
#include "ui/controls/DBMemo.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Translate.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorlix::receivables {

namespace {

// Insert counts as well as Edit, because a new row holds unsaved values too. Callers test this
// first, since a dataset that is merely browsing has nothing to post or cancel.
bool editing(const engine::Dataset& dataset) {
    return dataset.state() == engine::DatasetState::Edit || dataset.state() == engine::DatasetState::Insert;
}

engine::Table& logoTable() {
    return shell::lookUps().tblLogo;
}

}  // namespace

void showInvoicePrintSetup(QWidget* parent) {
    try {
        // The wait cursor covers the construction and is taken off before the dialog runs. If the
        // constructor throws, unwinding destroys the optional before the error box appears.
        std::optional<ui::WaitCursor> hourglass(std::in_place);
        TfrmARInvoiceSetup dialog(parent);
        hourglass.reset();
        ui::dialogs().runModal(dialog);
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
    }
}

TfrmARInvoiceSetup::TfrmARInvoiceSetup(QWidget* parent) : QDialog(parent) {
    setObjectName("frmARInvoiceSetup");
    setWindowTitle(_("Invoice Print Setup"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    engine::Table& company = shell::shell().tblCompany();
    dsCompany.setDataset(&company);
    // This data source belongs to the lookup module; the dialog borrows it and, unlike dsCompany,
    // does not detach it on closing.
    ui::DataSource* dsLogo = shell::lookUps().dsLogo;
    shell::TdmLookUps::ensureOpen(logoTable());

    editARInvoiceCopies = new ui::DBEdit(this);
    editARInvoiceCopies->setObjectName("editARInvoiceCopies");
    // Two characters make 99 the highest number that can be typed. A number below 1 is raised to 1
    // by InvoicePrintRun::run.
    editARInvoiceCopies->setMaxLength(2);
    editARInvoiceCopies->setDataSource(&dsCompany);
    editARInvoiceCopies->setDataField("ARInvoiceCopies");
    memoARInvoiceMessage = new ui::DBMemo(this);
    memoARInvoiceMessage->setObjectName("memoARInvoiceMessage");
    // Each typed line prints as one line.
    memoARInvoiceMessage->setLineWrapMode(QPlainTextEdit::NoWrap);
    memoARInvoiceMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memoARInvoiceMessage->setDataSource(&dsCompany);
    memoARInvoiceMessage->setDataField("ARInvoiceMessage");

    auto* logoBox = new QGroupBox(_("Logo"), this);
    logoBox->setObjectName("GroupBox1");
    imgLogo = new ui::DBImage(logoBox);
    imgLogo->setObjectName("imgLogo");
    imgLogo->setFixedSize(51, 51);
    imgLogo->setFrameShape(QFrame::Box);
    imgLogo->setDataSource(dsLogo);
    imgLogo->setDataField("Logo");
    btnLoad = new QPushButton(_("Load..."), logoBox);
    btnLoad->setObjectName("btnLoad");
    btnClear = new QPushButton(_("Clear"), logoBox);
    btnClear->setObjectName("btnClear");
    auto* logoLayout = new QHBoxLayout(logoBox);
    logoLayout->addWidget(imgLogo);
    auto* logoButtons = new QVBoxLayout;
    logoButtons->addWidget(btnLoad);
    logoButtons->addWidget(btnClear);
    logoButtons->addStretch();
    logoLayout->addLayout(logoButtons);

    // A fixed text of the program, shown as it stands.
    lblNote = new QLabel(
        QString::fromUtf8("Para especificar tamaño de logo o encabezados a medida, por ejemplo para "
                          "idioma no-español, por favor ver Ayuda."),
        this);
    lblNote->setObjectName("lblNote");
    lblNote->setWordWrap(true);

    btnOK = new QPushButton(_("OK"), this);
    btnOK->setObjectName("btnOK");
    btnOK->setDefault(true);
    btnCancel = new QPushButton(_("Cancel"), this);
    btnCancel->setObjectName("btnCancel");

    auto* grid = new QGridLayout(this);
    auto* copiesLabel = new QLabel(_("Number of copies:"), this);
    copiesLabel->setBuddy(editARInvoiceCopies);
    grid->addWidget(copiesLabel, 0, 0);
    grid->addWidget(editARInvoiceCopies, 0, 1, Qt::AlignLeft);
    // Three digit widths plus 16 pixels, slightly more than the two characters the field takes.
    editARInvoiceCopies->setFixedWidth(fontMetrics().horizontalAdvance("000") + 16);
    grid->addWidget(logoBox, 0, 2, 2, 1);
    auto* messageLabel = new QLabel(_("Message:"), this);
    messageLabel->setBuddy(memoARInvoiceMessage);
    grid->addWidget(messageLabel, 2, 0, 1, 3);
    grid->addWidget(memoARInvoiceMessage, 3, 0, 1, 3);
    grid->addWidget(lblNote, 4, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    grid->addLayout(buttons, 5, 0, 1, 3);
    memoARInvoiceMessage->setMinimumSize(420, 120);

    connect(btnLoad, &QPushButton::clicked, this, &TfrmARInvoiceSetup::btnLoadClick);
    connect(btnClear, &QPushButton::clicked, this, &TfrmARInvoiceSetup::btnClearClick);
    connect(btnOK, &QPushButton::clicked, this, &TfrmARInvoiceSetup::btnOKClick);
    // QDialog::reject calls the virtual done with Rejected, so Cancel reaches cancelPending
    // without a handler of its own.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    ui::translateComponent(this);
}

// The company table belongs to the shell, so the data source lets go of it before it is destroyed
// with the dialog.
TfrmARInvoiceSetup::~TfrmARInvoiceSetup() {
    dsCompany.setDataset(nullptr);
}

// Leaving the picture dialog without a choice gives an empty optional and the logo row stays as it
// was.
void TfrmARInvoiceSetup::btnLoadClick() {
    if (const auto picture = shell::chooseLogoPicture())
        shell::lookUps().dsLogo->guarded([&picture] { shell::setLogoPicture(logoTable(), *picture); });
}

// Clearing takes the same path as loading, with a null QVariant in place of the picture, so it too
// waits for OK.
void TfrmARInvoiceSetup::btnClearClick() {
    shell::lookUps().dsLogo->guarded([] { shell::setLogoPicture(logoTable(), QVariant()); });
}

// Saves in four steps, and a false from any of them returns with the dialog still open. The
// flushes run even when nothing was edited. If a logo step fails, the company record has already
// been saved, and a Cancel after that discards just the logo edit.
void TfrmARInvoiceSetup::btnOKClick() {
    engine::Table& company = shell::shell().tblCompany();
    if (editing(company) && !dsCompany.post())
        return;
    if (!dsCompany.guarded([&company] { company.flushBuffers(); }))
        return;
    engine::Table& logo = logoTable();
    if (editing(logo) && !shell::lookUps().dsLogo->post())
        return;
    if (!shell::lookUps().dsLogo->guarded([&logo] { logo.flushBuffers(); }))
        return;
    QDialog::done(QDialog::Accepted);
}

// Each table is tested by itself, as the user may have changed one and not the other.
void TfrmARInvoiceSetup::cancelPending() {
    if (editing(shell::shell().tblCompany()))
        dsCompany.cancel();
    if (editing(logoTable()))
        shell::lookUps().dsLogo->cancel();
}

// The edits are cancelled before the base class closes the dialog. Accepted skips this, because
// btnOKClick has saved by then.
void TfrmARInvoiceSetup::done(int result) {
    if (result != QDialog::Accepted)
        cancelPending();
    QDialog::done(result);
}

// Alt pressed by itself stops here; other keys, Esc among them, keep their usual QDialog handling.
void TfrmARInvoiceSetup::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Alt)
        return event->accept();
    QDialog::keyPressEvent(event);
}

}  // namespace vorlix::receivables
