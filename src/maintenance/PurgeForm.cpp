/*
 * Lets the user choose a system and a year, then removes the older data of that system. OK takes
 * the year through PurgeYear::refusal and a confirmation before purge() builds the
 * MaintenanceGuard and hands the work to PurgeRun. PurgeRun reports back through showProgress,
 * which keeps the window painted. How the click ends depends on the outcome: a refused year or
 * company leaves the dialog open, a declined question rejects it, and a finished run or an engine
 * error accepts it.
 */
#include "PurgeForm.h"

#include "MaintenanceGuard.h"
#include "PurgeRun.h"
#include "PurgeYear.h"
#include "DialogFoot.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/services/SwallowAlt.h"
#include "shell/mainwindow/VorlixForm.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"
#include "ui/controls/UpDownArrows.h"
#include "ui/dialogs/WaitCursor.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace vorlix::maintenance {

namespace {

// The values are combo box indexes: they must keep the order of the items added to cboSystem, and
// that of the main window's own system list, from which preselectedSystem() takes its index.
enum System { AP, AR, GL, Inventory };

// The main window's system, unless it is Sales Analysis (no purge): then AR.
int preselectedSystem() {
    // Without a main window the index is -1, which fails the range test below just as an index
    // above Inventory does, and AR is chosen.
    const int current = shell::frmVorlix ? shell::frmVorlix->cboSystem->currentIndex() : -1;
    return current >= AP && current <= Inventory ? current : AR;
}

}  // namespace

TfrmPurge::TfrmPurge(QWidget* parent) : QDialog(parent) {
    setObjectName("frmPurge");
    setWindowTitle("Purge old data");
    cboSystem = new QComboBox;
    cboSystem->setObjectName("cboSystem");
    cboSystem->addItems({"AP", "AR", "GL", "Inventory"});
    editYear = new QLineEdit("2000");
    editYear->setObjectName("editYear");
    editYear->setFixedWidth(ui::scaled(48, shell::ScreenScale));
    ProgressBar1 = new QProgressBar;
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setFixedWidth(qRound(165 * shell::ScreenScale));
    lblStatus = new QLabel;
    const DialogFoot foot = makeDialogFoot(*this);
    btnOK = foot.btnOK;
    btnCancel = foot.btnCancel;

    auto* fields = new QFormLayout;
    fields->addRow(new QLabel("Data:"), cboSystem);
    // The arrows work on the text as it stands, typed or not: from "2004" a step of 1 gives
    // "2005", and PurgeYear::stepped copes with text that is no number.
    const ui::UpDownArrows arrows = ui::attachUpDownArrows(editYear, "UpDownYear", shell::ScreenScale, [this](int step) {
        editYear->setText(QString::number(PurgeYear::stepped(editYear->text(), step)));
        editYear->selectAll();
    });
    auto* year = new QHBoxLayout;
    year->setSpacing(0);
    year->addWidget(editYear);
    year->addWidget(arrows.widget);
    year->addStretch();
    fields->addRow(new QLabel("Year:"), year);
    auto* status = new QStatusBar;
    status->setSizeGripEnabled(false);
    status->addWidget(ProgressBar1);
    status->addWidget(lblStatus, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(foot.row);
    layout->addWidget(status);
    connect(btnOK, &QPushButton::clicked, this, &TfrmPurge::btnOKClick);
    ui::translateComponent(this);
    cboSystem->setCurrentIndex(preselectedSystem());
    resize(qRound(360 * shell::ScreenScale), sizeHint().height());
}

void TfrmPurge::showEvent(QShowEvent* event) {
    // Replaces the constructor's "2000" whenever the dialog is shown, as the proposal needs the
    // company's fiscal year: 2010 proposes 2007.
    const int fiscalYear = int(shell::shell().tblCompany().fieldByName("FiscalYear").asInteger());
    editYear->setText(QString::number(PurgeYear::proposed(fiscalYear)));
    QDialog::showEvent(event);
}

void TfrmPurge::btnOKClick() {
    try {
        const int fiscalYear = int(shell::shell().tblCompany().fieldByName("FiscalYear").asInteger());
        int year = 0;
        // Sets year only when it returns an empty message, so year must not be used before the
        // test below.
        const QString refusal = PurgeYear::refusal(editYear->text(), fiscalYear, year);
        if (!refusal.isEmpty()) {
            editYear->setFocus();
            ui::dialogs().error(refusal);
            return;
        }
        const QString question = _("This will delete ") + cboSystem->currentText() + _(" data prior to ") +
                                 QString::number(year) + "...\n" + _("Do you want to continue?");
        if (ui::dialogs().okCancel(question, ui::Answer::Cancel) != ui::Answer::Ok)
            return reject();
        // Builds and destroys the guard inside this call, so tblCompany has been reopened by the
        // time one of the handlers below shows its message.
        purge(year);
    } catch (const MaintenanceRefused& e) {
        // This handler has to stand before the one for std::exception, from which
        // MaintenanceRefused derives; otherwise a refusal would close the dialog like an engine
        // error.
        ui::dialogs().error(QString::fromUtf8(e.what()));
        return;  // nothing removed: the dialog stays
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
    }
    accept();
}

void TfrmPurge::purge(int year) {
    // Built before the buttons are disabled: if it refuses, the dialog stays open and its buttons
    // must still work. As the first local it is destroyed last, after the PurgeRun that uses the
    // database.
    MaintenanceGuard guard(shell::shell(), objectName());
    btnOK->setEnabled(false);
    btnCancel->setEnabled(false);
    ui::WaitCursor hourglass;
    const int system = cboSystem->currentIndex();
    if (system == AP || system == AR) {
        ui::dialogs().information(cboSystem->currentText() + " purge is not available in this version.");
        return;
    }
    PurgeRun run(shell::shell().database(), year, QDate::currentDate(),
                 [this](int done, int total) { showProgress(done, total); });
    if (system == GL) {
        lblStatus->setText(_("Purging GL data"));
        run.purgeGL();
    } else {
        lblStatus->setText(_("Purging Inventory data"));
        run.purgeInventory();
    }
}

// Total 0: a statement is running and the engine gives no measure of it.
void TfrmPurge::showProgress(int done, int total) {
    // With total 0 the range is 0 to 0, which Qt draws as a busy bar; with 40 groups it becomes 0
    // to 40 and shows real progress.
    ProgressBar1->setRange(0, total);
    ProgressBar1->setValue(done);
    // User input stays queued, so the window repaints but nothing typed or clicked can interfere
    // with the open transaction.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrmPurge::keyPressEvent(QKeyEvent* event) {
    // A key that swallowAlt takes stops here; the rest reach QDialog, which handles Escape and
    // Enter.
    if (!shell::swallowAlt(event))
        QDialog::keyPressEvent(event);
}

}  // namespace vorlix::maintenance
