/*
 * Drives a two-page wizard whose pages are sibling panels in one window; showChartList and
 * openOptionsPage show one and hide the other. Which panel is visible is the only record of the
 * current page, and btnNextClick and btnBackClick decide by it. A subclass must call
 * buildChartList before placeOptionsAndButtons, because the second uses the layout and the list
 * panel made by the first.
 */
#include "charts/ChartWizard.h"

#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"
#include "ui/windows/EventActions.h"
#include "ui/windows/WizardButtons.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace vorlix::charts {

ChartWizard::ChartWizard(QWidget* parent, const char* name) : QWidget(parent, Qt::Window) {
    setObjectName(name);
}

void ChartWizard::buildChartList(const QStringList& charts) {
    layout_ = new QVBoxLayout(this);
    PanelReports = new QWidget(this);
    auto* reports = new QVBoxLayout(PanelReports);
    reports->addWidget(new QLabel(_("Choose a chart."), PanelReports));
    lboReports = new QListWidget(PanelReports);
    lboReports->setObjectName("lboReports");
    lboReports->addItems(charts);
    reports->addWidget(lboReports);
    // Goes through btnNextClick, so errors are caught there just as with the button.
    connect(lboReports, &QListWidget::itemDoubleClicked, this, [this] { btnNextClick(); });
    ui::onEnterKey(*lboReports, [this] { btnNextClick(); });
}

void ChartWizard::placeOptionsAndButtons(QWidget* optionsPage) {
    PanelOptions = optionsPage;
    layout_->addWidget(PanelReports);
    layout_->addWidget(PanelOptions);
    const ui::WizardButtons wizard = ui::makeWizardButtons(
        *this, {[this] { btnBackClick(); }, [this] { btnNextClick(); }, [this] { btnCancelClick(); }});
    btnBack = wizard.btnBack;
    btnNext = wizard.btnNext;
    btnCancel = wizard.btnCancel;
    layout_->addLayout(wizard.bar);
}

QLabel* ChartWizard::makeChartTitle(QWidget* page) {
    lblReportTitle = new QLabel(page);
    lblReportTitle->setObjectName("lblReportTitle");
    QFont bold = lblReportTitle->font();
    bold.setBold(true);
    lblReportTitle->setFont(bold);
    return lblReportTitle;
}

void ChartWizard::showChartList() {
    PanelReports->show();
    PanelOptions->hide();
    btnBack->setEnabled(false);
    btnNext->setText(_("&Next >"));
    lboReports->setCurrentRow(0);
    lboReports->setFocus();
}

void ChartWizard::openOptionsPage() {
    PanelReports->hide();
    btnBack->setEnabled(true);
    PanelOptions->show();
}

void ChartWizard::finishOptionsPage() {
    btnNext->setText(_("&Preview"));
    // With no current row the title is left empty.
    lblReportTitle->setText(lboReports->currentItem() ? lboReports->currentItem()->text() : QString());
    adjustSize();
}

void ChartWizard::btnNextClick() {
    // Qt does not support exceptions leaving a slot, so errors from showOptions or preview end
    // here as a message.
    try {
        // isVisible is false for both panels while the window itself is hidden, so a call then
        // does nothing.
        if (PanelReports->isVisible())
            showOptions();
        else if (PanelOptions->isVisible())
            preview();
    } catch (const std::exception& e) {
        ui::dialogs().error(QString::fromUtf8(e.what()));
    }
}

void ChartWizard::btnBackClick() {
    if (!PanelOptions->isVisible())
        return;
    ui::showWizardList(btnBack, btnNext, PanelReports, PanelOptions, lboReports);
    adjustSize();
}

void ChartWizard::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A spontaneous event comes from the window system, such as on restoring a minimized window;
    // the options are kept then.
    if (!event->spontaneous())
        FormShow();
}

void ChartWizard::keyPressEvent(QKeyEvent* event) {
    // Keys the wizard does not take keep Qt's normal handling.
    if (!ui::wizardKey(
            *event, [this] { btnCancelClick(); }, [this] { btnNextClick(); }))
        QWidget::keyPressEvent(event);
}

}  // namespace vorlix::charts
