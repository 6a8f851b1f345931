/*
 * Builds the import dialog and drives one import from the chosen file to the closing of the
 * window. OK passes the path to the derived class's `checkFile` and then to `runImport`, which
 * reports back through two callbacks, one for the phase text and one for the progress bar. The
 * import runs inside the click handler, so the window is repainted only when those callbacks see
 * to it. Exceptions from either step end here as error messages.
 */
#include "ledger/common/ImportFileDialog.h"

#include "shell/Globals.h"
#include "shell/services/SwallowAlt.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Formats.h"
#include "ui/dialogs/OkCancelButtons.h"
#include "ui/language/Translate.h"
#include "ui/dialogs/WaitCursor.h"

#include <QDialogButtonBox>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <algorithm>

namespace vorlix::ledger {

ImportFileDialog::ImportFileDialog(const QString& componentName, const QString& caption, QWidget* parent)
    : QDialog(parent) {
    setObjectName(componentName);
    setWindowTitle(caption);
    editFileFrom = new QLineEdit(this);
    editFileFrom->setObjectName("editFileFrom");
    editFileFrom->setMinimumWidth(320);
    btnSelect = new QPushButton(_("Select..."), this);
    const ui::OkCancelButtons okCancel = ui::makeOkCancelButtons(this);
    btnOK = okCancel.btnOK;
    btnCancel = okCancel.btnCancel;

    auto* status = new QStatusBar(this);
    status->setSizeGripEnabled(false);
    ProgressBar1 = new QProgressBar(status);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setFixedWidth(ui::scaled(165, shell::ScreenScale));
    panelPhase = new QLabel(status);
    panelPhase->setMinimumWidth(ui::scaled(50, shell::ScreenScale));
    status->addWidget(ProgressBar1);
    status->addWidget(panelPhase, 1);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(_("File to import from:"), this), 0, 0, 1, 2);
    grid->addWidget(editFileFrom, 1, 0);
    grid->addWidget(btnSelect, 1, 1);
    grid->addWidget(okCancel.box, 2, 0, 1, 2);
    grid->addWidget(status, 3, 0, 1, 2);

    connect(btnSelect, &QPushButton::clicked, this, &ImportFileDialog::btnSelectClick);
    connect(btnOK, &QPushButton::clicked, this, &ImportFileDialog::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ImportFileDialog::btnSelectClick() {
    const QString path =
        ui::dialogs().openFile({_("Select file to import from"), "csv",
                                "CSV (delimitado por comas) (*.csv)|*.csv", editFileFrom->text()});
    // Cancelling the file selection gives an empty path, and the one already typed is kept.
    if (!path.isEmpty())
        editFileFrom->setText(path);
    editFileFrom->setFocus();
}

// For 100000 lines the bar moves every 100; below 1000 the division gives 0, so the step is raised
// to 1. A restart at 0, the last value and a new maximum are taken at once.
void ImportFileDialog::showProgress(qint64 value, qint64 maximum) {
    // The bar asks its style about every value it is given, which costs more
    // than importing the line: it moves a thousandth of the way at a time.
    if (maximum != ProgressBar1->maximum() || value == 0 || value == maximum ||
        value - ProgressBar1->value() >= std::max<qint64>(1, maximum / 1000)) {
        // The maximum goes first, because QProgressBar ignores a value beyond its range.
        ProgressBar1->setMaximum(int(maximum));
        ProgressBar1->setValue(int(value));
    }
    // Repaint now and then, not per line: painting would cost more than the import.
    if (!sincePaint_.isValid() || sincePaint_.elapsed() > 100 || value == maximum) {
        // Clicks and keys are held back, so the user cannot act on the dialog in the middle of the
        // import.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // Also starts the timer on the first call, which always repaints because the timer is not
        // yet valid.
        sincePaint_.restart();
    }
}

void ImportFileDialog::btnOKClick() {
    const QString path = editFileFrom->text();
    try {
        // Checked while the buttons are still enabled, so a refusal returns to a dialog that can
        // be used again.
        checkFile(path);
    } catch (const std::exception& e) {
        editFileFrom->setFocus();
        ui::dialogs().error(ui::errorMessage(e));
        return;
    }
    btnOK->setEnabled(false);
    btnCancel->setEnabled(false);
    try {
        // Lives inside the try block, so the normal cursor is back before an error is shown.
        const ui::WaitCursor hourglass;
        runImport(path, {[this](const QString& phase) {
                             panelPhase->setText(phase);
                             // Painted at once, since setting the text only schedules a repaint
                             // and the import keeps the event loop waiting.
                             panelPhase->repaint();
                         },
                         [this](qint64 value, qint64 maximum) { showProgress(value, maximum); }});
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
    }
    accept();
}

void ImportFileDialog::keyPressEvent(QKeyEvent* event) {
    if (!shell::swallowAlt(event))
        QDialog::keyPressEvent(event);
}

}  // namespace vorlix::ledger
