/*
 * Builds the first-run dialog in code and carries out whichever of two choices is marked when OK
 * is clicked. btnOKClick hands over to openSampleCompany or setUpOwnCompany, and both ask
 * sampleCompanyCreated afresh, so no answer is kept between clicks. The dialog is accepted only
 * when the chosen step reports success. A step that is declined, fails or throws leaves it open
 * for another try.
 */
#include "shell/companies/WelcomeForm.h"

#include "shell/companies/CompanyDatabaseLauncher.h"
#include "shell/companies/CompanyMenu.h"
#include "shell/Globals.h"
#include "shell/mainwindow/ProductPanel.h"
#include "engine/Database.h"
#include "ui/dialogs/OkCancelButtons.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace vorlix::shell {

namespace {

// An empty folder name counts as not created, and the test order keeps isCompanyFolder from being
// asked about an empty path.
bool sampleCompanyCreated() {
    const QString folder = CompanyFolder(kSampleCompanyName);
    return !folder.isEmpty() && engine::Database::isCompanyFolder(folder);
}

}  // namespace

TfrmWelcome::TfrmWelcome(CompanyHost& host, QWidget* parent) : QDialog(parent), host_(host) {
    setObjectName("frmWelcome");

    imgIcon = new QLabel(this);
    imgIcon->setObjectName("imgIcon");
    // The style's computer icon stands in when the application has no icon of its own, so the
    // label is not blank.
    const QIcon icon = QApplication::windowIcon().isNull() ? style()->standardIcon(QStyle::SP_ComputerIcon)
                                                           : QApplication::windowIcon();
    imgIcon->setPixmap(icon.pixmap(48, 48));
    lblMaker = new QLabel(kMakerName, this);
    lblMaker->setObjectName("lblMaker");
    lblTitle = new QLabel(ui::applicationTitle(), this);
    lblTitle->setObjectName("lblTitle");
    QFont titleFont = lblTitle->font();
    titleFont.setBold(true);
    // Scaled from the label's own font, so 10 points become 15.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    lblTitle->setFont(titleFont);
    lblVersion = new QLabel(_("Version ") + kApplicationVersion, this);
    lblVersion->setObjectName("lblVersion");

    auto* product = new QVBoxLayout;
    product->addWidget(lblMaker);
    product->addWidget(lblTitle);
    product->addWidget(lblVersion);
    auto* header = new QHBoxLayout;
    header->addWidget(imgIcon, 0, Qt::AlignTop);
    header->addLayout(product, 1);

    rbSampleCompany = new QRadioButton(_("Let's look at a sample company first"), this);
    rbSampleCompany->setObjectName("rbSampleCompany");
    rbSampleCompany->setChecked(true);
    rbOwnCompany = new QRadioButton(_("Set up my own company"), this);
    rbOwnCompany->setObjectName("rbOwnCompany");
    // The layout below moves both buttons into this box. Sharing one parent is what makes them
    // exclude each other.
    auto* choices = new QGroupBox(this);
    choices->setObjectName("grpChoice");
    auto* choiceLayout = new QVBoxLayout(choices);
    choiceLayout->addWidget(rbSampleCompany);
    choiceLayout->addWidget(rbOwnCompany);

    const ui::OkCancelButtons okCancel = ui::makeOkCancelButtons(this);
    QDialogButtonBox* buttons = okCancel.box;
    btnOK = okCancel.btnOK;
    btnCancel = okCancel.btnCancel;
    connect(btnOK, &QPushButton::clicked, this, &TfrmWelcome::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addSpacing(8);
    layout->addWidget(choices);
    layout->addWidget(buttons);
    // The dialog keeps to its layout's size hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setWindowTitle(_("Welcome to ") + ui::applicationTitle());
}

void TfrmWelcome::btnOKClick() {
    // Covers both branches, since an exception must not travel out of a slot into Qt's event loop.
    try {
        if (rbOwnCompany->isChecked())
            setUpOwnCompany();
        else
            openSampleCompany();
    } catch (const std::exception& e) {
        ui::dialogs().error(QString::fromUtf8(e.what()));
    }
}

void TfrmWelcome::setUpOwnCompany() {
    if (!sampleCompanyCreated()) {
        ui::dialogs().information(
            _("Please choose Sample Data before setting up your live data.") + "\n\n" +
            _("You can set up your own company next time or from the menu.") + "\n" +
            _("Then you can switch between your live data and sample data for experimenting and learning."));
        // Marks the choice that can go ahead, so the next OK takes the sample route.
        rbSampleCompany->setChecked(true);
        return;
    }
    if (ShowNewCompanyForm(host_) != QDialog::Accepted)
        return;
    // Rebuilt only after the new company form was accepted, and before this dialog closes.
    host_.BuildCompanyMenu();
    accept();
}

void TfrmWelcome::openSampleCompany() {
    if (sampleCompanyCreated()) {
        // Login is tried only once OpenCompany has succeeded; a false from either keeps the dialog
        // open.
        if (host_.OpenCompany(kSampleCompanyName, CompanyFolder(kSampleCompanyName)) && host_.Login())
            accept();
        return;
    }
    if (ShowSampleDataForm(host_) == QDialog::Accepted)
        accept();
}

void TfrmWelcome::keyPressEvent(QKeyEvent* event) {
    // Alt alone would only flash the accelerators.
    if (event->key() == Qt::Key_Alt) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace vorlix::shell
