/*
 * Asks for the folder of an old database, runs the import from it and shows the progress in a
 * status bar. OK does the whole job within one click: it gives the run a set of callbacks for
 * questions, warnings, steps and progress, then tells the outcome from the returned value or the
 * exception. Because the run is called directly from the click, the callbacks have to redraw the
 * window themselves. The controls are locked once the run reports that it has started.
 */
#include "ImportForm.h"

#include "ImportRun.h"

#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"
#include "ui/dialogs/WaitCursor.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>

namespace vorlix::maintenance {

TfrmImport::TfrmImport(QWidget* parent) : QDialog(parent) {
    setObjectName("frmImport");
    setWindowTitle(_("Import Data from a Previous Version"));
    Label2 = new QLabel(_("Folder containing old database:"));
    editDatabaseFrom = new QLineEdit;
    editDatabaseFrom->setObjectName("editDatabaseFrom");
    Label2->setBuddy(editDatabaseFrom);
    btnBrowseFrom = new QPushButton(_("Browse..."));
    btnBrowseFrom->setObjectName("btnBrowseFrom");
    // Otherwise Enter with the focus on this button would browse; with this off, Enter goes to the
    // default button, OK.
    btnBrowseFrom->setAutoDefault(false);
    Label1 = new QLabel;
    const QString examplePath = QStringLiteral("C:\\Vorlixqa20136\\Data1");
    Label1->setText(_("Example: ") + examplePath);
    btnOK = new QPushButton(_("OK"));
    btnOK->setObjectName("btnOK");
    btnOK->setDefault(true);
    btnCancel = new QPushButton(_("Cancel"));
    btnCancel->setObjectName("btnCancel");
    btnCancel->setAutoDefault(false);

    StatusBar1 = new QStatusBar;
    StatusBar1->setSizeGripEnabled(false);
    ProgressBar1 = new QProgressBar;
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setFixedWidth(qRound(165 * shell::ScreenScale));
    StatusPanel2 = new QLabel;
    // Room for the longest step, in whichever language.
    const QFontMetrics metrics = StatusPanel2->fontMetrics();
    StatusPanel2->setMinimumWidth(
        std::max(metrics.horizontalAdvance(_("Deleting ")), metrics.horizontalAdvance(_("Importing "))) +
        metrics.horizontalAdvance("ItemSubtype.DAT") + metrics.averageCharWidth() * 2);
    StatusBar1->addWidget(ProgressBar1);
    StatusBar1->addWidget(StatusPanel2, 1);

    auto* grid = new QGridLayout;
    grid->addWidget(Label2, 0, 0, 1, 2);
    grid->addWidget(editDatabaseFrom, 1, 0);
    grid->addWidget(btnBrowseFrom, 1, 1);
    grid->addWidget(Label1, 2, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(buttons);
    layout->addWidget(StatusBar1);
    layout->setContentsMargins(layout->contentsMargins().left(), layout->contentsMargins().top(),
                               layout->contentsMargins().right(), 0);

    connect(btnBrowseFrom, &QPushButton::clicked, this, &TfrmImport::btnBrowseFromClick);
    connect(btnOK, &QPushButton::clicked, this, &TfrmImport::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The title bar keeps room for its icon and buttons besides the caption.
    const int titleWidth = fontMetrics().horizontalAdvance(windowTitle()) + 120;
    // expandedTo takes the larger width and the larger height: at scale 1, with a hint of 340 x
    // 150 and a title width of 300, 313 x 165 becomes 340 x 165.
    setFixedSize(QSize(qRound(313 * shell::ScreenScale), qRound(165 * shell::ScreenScale))
                     .expandedTo(sizeHint())
                     .expandedTo(QSize(titleWidth, 0)));
    editDatabaseFrom->setFocus();
}

void TfrmImport::btnBrowseFromClick() {
    const QString chosen = ui::dialogs().chooseFolder(_("Select a directory"), QString());
    // An empty choice leaves the typed folder as it was; a longer path is cut to 260 characters.
    if (!chosen.isEmpty())
        editDatabaseFrom->setText(chosen.left(260));
    editDatabaseFrom->setFocus();
}

void TfrmImport::setWorking() {
    btnOK->setEnabled(false);
    btnCancel->setEnabled(false);
    btnBrowseFrom->setEnabled(false);
    editDatabaseFrom->setReadOnly(true);
}

void TfrmImport::btnOKClick() {
    ImportHooks hooks;
    // Created by the started hook, which holds it by reference, and reset before the closing
    // messages below so that the wait cursor is gone while the user reads them.
    std::unique_ptr<ui::WaitCursor> hourglass;
    hooks.confirm = [](const QString& question) {
        return ui::dialogs().okCancel(question, ui::Answer::Cancel) == ui::Answer::Ok;
    };
    hooks.started = [this, &hourglass] {
        setWorking();
        hourglass = std::make_unique<ui::WaitCursor>();
    };
    hooks.status = [this](const QString& text) {
        StatusPanel2->setText(text);
        // repaint draws at once; update would wait for the event loop, which is held up by this
        // click.
        repaint();
    };
    hooks.progress = [this](int value, int maximum) {
        ProgressBar1->setRange(0, maximum);
        ProgressBar1->setValue(value);
        // Lets the window redraw between steps while clicks and keys are held back, so that a
        // click cannot start a second run in the middle of this one.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    hooks.warning = [](const QString& text) { ui::dialogs().warning(text); };
    // Does nothing here, but gives the run something to call.
    hooks.swapStep = [](const QString&) {};

    ImportRun run(shell::shell(), hooks);
    try {
        if (run.run(editDatabaseFrom->text()) == ImportRun::Outcome::Cancelled)
            return reject();
    } catch (const ImportRefused& e) {
        hourglass.reset();
        ui::dialogs().error(QString::fromUtf8(e.what()));
        if (e.focusFolder)
            editDatabaseFrom->setFocus();
        return;
    } catch (const MaintenanceRefused& e) {
        hourglass.reset();
        ui::dialogs().error(QString::fromUtf8(e.what()));
        return;
    } catch (const std::exception& e) {
        // Any other failure closes the dialog, whereas the refusals above leave it open.
        hourglass.reset();
        ui::dialogs().error(ui::errorMessage(e));
        return accept();
    }
    hourglass.reset();
    QStringList lines{_("The import is complete.")};
    lines << run.report().summary();
    ui::dialogs().information(lines.join("\n"));
    accept();
}

void TfrmImport::keyPressEvent(QKeyEvent* event) {
    // Alt is taken here and goes no further; other keys keep QDialog's handling, such as Escape to
    // reject.
    if (event->key() == Qt::Key_Alt)
        return event->accept();
    QDialog::keyPressEvent(event);
}

}  // namespace vorlix::maintenance
