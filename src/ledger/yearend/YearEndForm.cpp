// The year-end dialog: see YearEndForm.h.
#include "ledger/yearend/YearEndForm.h"

#include "ledger/yearend/YearEndClose.h"
#include "shell/ShellContext.h"
#include "shell/services/SwallowAlt.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/ProgressPanel.h"
#include "ui/language/Translate.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/windows/WindowPlacement.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <optional>

namespace vorlix::ledger {

// Builds the widgets first and calls FormCreate last, because that step measures lblProcess and
// sizes the bar, both of which must exist by then.
TfrmYearEnd::TfrmYearEnd(int fiscalYear, QWidget* parent) : QDialog(parent), fiscalYear_(fiscalYear) {
    setObjectName("frmYearEnd");
    ui::openCentredOnScreen(*this);
    setWindowTitle("Year-End");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

    lblProcess = new QLabel("GL: Carry forward balances, etc.", this);
    lblProcess->setObjectName("lblProcess");
    lblProcess->setAlignment(Qt::AlignCenter);
    const ui::ProgressPanel panel = ui::makeProgressPanel(*this, lblProcess);
    ProgressBar1 = panel.bar;
    btnOK = panel.btnOK;
    btnCancel = panel.btnCancel;

    connect(btnOK, &QPushButton::clicked, this, &TfrmYearEnd::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
}

void TfrmYearEnd::FormCreate() {
    ui::translateComponent(this);
    // Measured after translation, so the bar follows the translated text: a label 200 pixels wide
    // gives a bar of at least 300.
    ProgressBar1->setMinimumWidth(lblProcess->sizeHint().width() * 3 / 2);
}

void TfrmYearEnd::showStep(const QString& text) {
    lblProcess->setText(text);
    // Paints at once: the whole run happens inside the click handler, so a queued repaint could
    // wait until the work is over.
    lblProcess->repaint();
}

void TfrmYearEnd::btnOKClick() {
    try {
        // Stays empty until the carry-forward stage, so the lock's Retry/Cancel question comes up
        // without the wait cursor. Being local to the try block, it is gone before a handler below
        // shows its error box.
        std::optional<ui::WaitCursor> hourglass;
        YearEndClose close(shell::shell().database(), fiscalYear_);
        const bool carried = close.run(
            [&](YearEndClose::Stage stage) {
                if (stage == YearEndClose::Stage::CheckingData) {
                    showStep(_("Checking data..."));
                    return;
                }
                showStep(_("GL: Carry forward balances, etc."));
                hourglass.emplace();
            },
            [this](qint64 done, qint64 total) {
                // The total comes with each call; a year without rows makes no call and leaves the
                // bar as it was.
                ProgressBar1->setMaximum(int(total));
                ProgressBar1->setValue(int(done));
            });
        if (carried)
            accept();
    } catch (const YearEndRefused& e) {
        // This handler must stand before the std::exception one, which would also match a refusal
        // and leave the dialog open.
        ui::dialogs().error(ui::errorMessage(e));
        reject();
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
    }
}

// Keys that swallowAlt does not take go on to QDialog, which keeps its own handling such as Escape
// to reject.
void TfrmYearEnd::keyPressEvent(QKeyEvent* event) {
    if (shell::swallowAlt(event))
        return;
    QDialog::keyPressEvent(event);
}

}  // namespace vorlix::ledger
