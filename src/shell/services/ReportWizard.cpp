#include "shell/services/ReportWizard.h"

#include "shell/Globals.h"
#include "shell/services/SwallowAlt.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"
#include "ui/windows/WizardPageParts.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorlix::shell {

ReportWizard::ReportWizard(QWidget* parent, const char* name) : QDialog(parent) {
    setObjectName(name);
    setModal(false);
    const ui::WizardButtons wizard = ui::makeWizardButtons(
        *this, {[this] { btnBackClick(); }, [this] { btnNextClick(); }, [this] { btnCancelClick(); }});
    btnBack = wizard.btnBack;
    btnNext = wizard.btnNext;
    btnCancel = wizard.btnCancel;
    bar_ = wizard.bar;
}

QWidget* ReportWizard::buildListPage(const QStringList& reports) {
    PanelReports = ui::makeWizardListPage(
        *this, reports, [this] { btnNextClick(); }, lboReports);
    return PanelReports;
}

void ReportWizard::layOutPages(QWidget* listPage, QWidget* optionsPage, int width, int height) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(listPage);
    layout->addWidget(optionsPage);
    layout->addLayout(bar_);
    resize(ui::scaled(width, ScreenScale), ui::scaled(height, ScreenScale));
    ui::translateComponent(this);
}

ui::WizardPages ReportWizard::pages() const {
    return {btnBack, btnNext, PanelReports, PanelOptions, lboReports};
}

void ReportWizard::showListPage() {
    ui::showWizardList(btnBack, btnNext, PanelReports, PanelOptions, lboReports);
}

void ReportWizard::btnNextClick() {
    ui::wizardNext(
        pages(), [this] { showOptionsPage(); }, [this] { previewReport(); });
}

void ReportWizard::btnBackClick() {
    ui::wizardBack(pages());
}

void ReportWizard::btnCancelClick() {
    reject();
}

void ReportWizard::keyPressEvent(QKeyEvent* event) {
    if (swallowAlt(event))
        return;
    QDialog::keyPressEvent(event);
}

}  // namespace vorlix::shell
