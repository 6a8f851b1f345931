/*
 * Runs the wizard from the list of reports to a finished preview. The constructor builds both
 * pages once; each showing refills the lists and resets the entries, and placeRows then arranges
 * the option rows for the chosen report. Period and year live in glPeriod_ and glYear_, which are
 * updated when their edits are left or just before a preview, while the other options are read
 * from their controls by choice(). previewReport checks the entries, has prepareSalesReport build
 * the report and hands it to the replaceable preview function.
 */
#include "sales/reports/SalesReportsForm.h"

#include "ledger/common/FiscalPeriods.h"
#include "report/engine/Report.h"
#include "sales/reports/SalesReportCatalog.h"
#include "sales/reports/SalesReportLaunch.h"
#include "sales/selection/SalesSelectionControls.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/lists/ChoiceEdit.h"
#include "shell/lists/ListCombo.h"
#include "shell/services/RangeDateEdit.h"
#include "shell/services/ReportPrinting.h"
#include "shell/services/SelectionParsing.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Translate.h"
#include "ui/windows/LeaveCheck.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <exception>

namespace vorlix::sales {

namespace {

// Design pixels on this screen, cut as the design positions are.
int trunc(int pixels) {
    // Cuts towards zero: at a scale of 1.25, 25 design pixels are 31.25 and become 31.
    return int(std::trunc(pixels * shell::ScreenScale));
}

constexpr int kPageHeight = 297 - 41;

}  // namespace

TfrmSalesReports::TfrmSalesReports(QWidget* parent)
    : shell::ReportWizard(parent, "frmSalesReports"), preview(showInNewPreview) {
    setWindowTitle(_("Sales Reports"));
    // Both pages must exist before the layout below takes them, and buildOptionsPage sets
    // contentRight_, which the fixed width needs.
    buildReportsPage();
    buildOptionsPage();

    for (QPushButton* button : {btnBack, btnNext, btnCancel})
        button->setMinimumSize(trunc(75), trunc(25));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, trunc(8), trunc(8));
    layout->addWidget(PanelReports);
    layout->addWidget(PanelOptions);
    layout->addLayout(buttonBar());
    // The width grows when translated captions push the inputs to the right; the height stays as
    // designed.
    setFixedSize(std::max(trunc(296), contentRight_ + trunc(18)), trunc(297));
}

TfrmSalesReports::~TfrmSalesReports() = default;

void TfrmSalesReports::buildReportsPage() {
    PanelReports = new QWidget(this);
    PanelReports->setObjectName("PanelReports");
    PanelReports->setFixedHeight(trunc(kPageHeight));
    auto* heading = new QLabel(_("Choose a report."), PanelReports);
    heading->setObjectName("lblHeading");
    heading->move(trunc(36), trunc(16) - 2);
    lboReports = new QListWidget(PanelReports);
    lboReports->setObjectName("lboReports");
    lboReports->setSelectionMode(QAbstractItemView::SingleSelection);
    lboReports->setGeometry(trunc(42), trunc(44), trunc(213), trunc(192));
    for (const SalesReportEntry& entry : salesReports())
        lboReports->addItem(_(entry.listText));
    connect(lboReports, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // Makes the clicked row current first, because showOptionsPage takes the report from the
        // current row.
        lboReports->setCurrentItem(item);
        btnNextClick();
    });
}

void TfrmSalesReports::buildOptionsPage() {
    PanelOptions = new QWidget(this);
    PanelOptions->setObjectName("PanelOptions");
    PanelOptions->setFixedHeight(trunc(kPageHeight));
    lblReportTitle = new QLabel(PanelOptions);
    lblReportTitle->setObjectName("lblReportTitle");
    QFont bold = lblReportTitle->font();
    bold.setBold(true);
    bold.setPixelSize(trunc(13));
    lblReportTitle->setFont(bold);
    lblReportTitle->move(trunc(12), trunc(8));

    // The constructor already queries the lists, so the shell's database must be available when
    // the wizard is created. PanelOptions becomes the parent and owns the controls.
    controls = new SalesSelectionControls(*PanelOptions);
    cboCurrency = new QComboBox(PanelOptions);
    cboCurrency->setObjectName("cboCurrency");
    cboCurrency->installEventFilter(controls);  // Delete empties it as the other lists
    buildPeriodEdits();
    // Moving to Cancel abandons a half-typed date, just as eventFilter does for period and year.
    for (shell::RangeDateEdit* date : {controls->dateFrom, controls->dateTo})
        date->skipReading = [this] { return btnCancel->hasFocus(); };

    const auto label = [this](const QString& caption) {
        auto* l = new QLabel(caption, PanelOptions);
        l->adjustSize();
        return l;
    };
    using R = OptionRow;
    // Stored by OptionRow value, the same index optionRowTops uses for the positions in placeRows.
    rows_[std::size_t(R::Period)] = {label(_("Period:")), {editGLPeriod, editGLYear}};
    rows_[std::size_t(R::Dates)] = {label(_("From:")), {controls->dateFrom, controls->dateTo}};
    rows_[std::size_t(R::Salesman)] = {label(_("Salesman:")), {controls->cboSalesman}};
    rows_[std::size_t(R::Customer)] = {label(_("Customer:")), {controls->customer}};
    rows_[std::size_t(R::ItemType)] = {label(_("Item Type:")), {controls->cboItemType}};
    rows_[std::size_t(R::Subtype)] = {label(_("Subtype:")), {controls->cboItemSubtype}};
    rows_[std::size_t(R::Item)] = {label(_("Item:")), {controls->item}};
    rows_[std::size_t(R::Currency)] = {label(_("Currency:")), {cboCurrency}};
    rows_[std::size_t(R::Country)] = {label(_("Country:")), {controls->editCountry}};
    lblDateTo_ = label(_("To:"));
    rows_[std::size_t(R::Period)].label->setObjectName("lblPeriod");

    // The inputs stand after the widest caption of the language, at 82 at least.
    int widest = 0;
    for (const Row& row : rows_)
        widest = std::max(widest, row.label->width());
    // Converts the needed left edge back to design pixels, rounded up, because the positions below
    // are scaled again. At scale 1 a widest caption of 70 needs 20 + 70 + 6 = 96, so extra is 14
    // and the inputs start at 96; a caption of 50 needs 76, which is below 82, and extra stays 0.
    const int extra = std::max(0, int(std::ceil((trunc(20) + widest + 6) / shell::ScreenScale)) - 82);
    // From Salesman to the end each row has a single input, and all of them share one width.
    for (std::size_t r = std::size_t(R::Salesman); r < rows_.size(); ++r)
        rows_[r].inputs[0]->setFixedWidth(trunc(196));
    editGLPeriod->setFixedWidth(trunc(24));
    editGLYear->setFixedWidth(trunc(33));
    controls->dateFrom->setFixedWidth(trunc(84));
    controls->dateTo->setFixedWidth(trunc(84));
    // The second date follows its caption, with at least 20 design pixels kept for it, so a longer
    // translation moves the edit instead of running under it.
    const int toWidth = std::max(trunc(20), lblDateTo_->width() + 4);
    // Left positions; the Tops follow the chosen report.
    editGLPeriod->move(trunc(82 + extra), 0);
    editGLYear->move(trunc(109 + extra), 0);
    controls->dateFrom->move(trunc(82 + extra), 0);
    lblDateTo_->move(trunc(174 + extra), 0);
    controls->dateTo->move(trunc(174 + extra) + toWidth, 0);
    for (std::size_t r = std::size_t(R::Salesman); r < rows_.size(); ++r)
        rows_[r].inputs[0]->move(trunc(82 + extra), 0);
    // At scale 1 with extra 0 and a short "To:", the date ends at 174 + 20 + 84 = 278 and the
    // lists at 82 + 196 = 278; the constructor's 18 more make exactly the minimum width of 296.
    contentRight_ = std::max(controls->dateTo->x() + trunc(84), trunc(82 + extra + 196));

    // The composite controls are listed by their inner edits, which are what the user types in.
    const QList<QWidget*> order = {editGLPeriod,           editGLYear,          controls->dateFrom->edit,
                                   controls->dateTo->edit, controls->cboSalesman, controls->customer->edit,
                                   controls->cboItemType,  controls->cboItemSubtype, controls->item->edit,
                                   cboCurrency,            controls->editCountry};
    // Each call links two neighbours, so the pairs have to run from first to last to form one
    // chain.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

qint64 TfrmSalesReports::SelectedCurrencyID() const {
    return shell::chosenId(*cboCurrency);
}

SalesReportChoice TfrmSalesReports::choice() const {
    SalesReportChoice c;
    // Period and year are the stored values, not the text of the edits; a focused edit must be
    // read first, as previewReport does.
    c.glPeriod = glPeriod_;
    c.glYear = glYear_;
    c.dateFrom = controls->dateFrom->date();
    c.dateTo = controls->dateTo->date();
    c.salesmanId = controls->SelectedSalesmanID();
    c.customerId = controls->SelectedCustomerID();
    c.itemTypeId = controls->SelectedItemTypeID();
    c.itemSubtypeId = controls->SelectedItemSubtypeID();
    c.itemId = controls->SelectedItemID();
    c.currencyId = SelectedCurrencyID();
    c.salesmanText = controls->cboSalesman->currentText();
    c.customerText = controls->customer->edit->text();
    c.itemTypeText = controls->cboItemType->currentText();
    c.itemSubtypeText = controls->cboItemSubtype->currentText();
    c.itemText = controls->item->edit->text();
    c.currencyText = cboCurrency->currentText();
    c.country = controls->editCountry->text();
    return c;
}

void TfrmSalesReports::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Resetting then would wipe the user's entries.
    if (event->spontaneous())
        return;
    // Filling the lists can fail in the database, and an exception must not pass through Qt's
    // event delivery, so it ends here as a message.
    try {
        FormShow();
    } catch (const std::exception& e) {
        ui::dialogs().error(QString::fromUtf8(e.what()));
    }
}

// The lists are read anew at each showing, so records added since the last one appear. fillLists
// keeps the previous selections; reset then clears them.
void TfrmSalesReports::FormShow() {
    controls->fillLists();
    shell::fillIdCombo(*cboCurrency, "SELECT CurrencyID, CurrencyName FROM Currency ORDER BY CurrencyName");
    controls->reset();
    // The currency list belongs to the wizard and is not covered by controls->reset().
    cboCurrency->setCurrentIndex(-1);
    const ledger::FiscalPeriod period = ledger::companyPeriodOf(today());
    showPeriod(period.period, period.year);
    showListPage();
    // A current row is needed before the options can be shown, since its index selects the catalog
    // entry.
    lboReports->setCurrentRow(0);
}

// A top of 0 means the report has no such row, which is then hidden and disabled. Hiding keeps the
// value: a salesman chosen earlier still reaches choice(), and SalesReportQuery::build uses it
// only if the report's filters name it.
void TfrmSalesReports::placeRows(int report) {
    const std::array<int, kOptionRowCount> tops = optionRowTops(salesReport(report));
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const bool shown = tops[r] > 0;
        const Row& row = rows_[r];
        row.label->setVisible(shown);
        row.label->move(trunc(20), trunc(tops[r] + 4));
        for (QWidget* input : row.inputs) {
            input->setVisible(shown);
            input->setEnabled(shown);
            // Only the height changes; the left positions were fixed by buildOptionsPage. With a
            // top of 40 at scale 1.25 the input stands at 50 and its label, 4 design pixels lower,
            // at 55.
            input->move(input->x(), trunc(tops[r]));
        }
    }
    lblDateTo_->move(lblDateTo_->x(), trunc(tops[std::size_t(OptionRow::Dates)] + 4));
}

void TfrmSalesReports::showOptionsPage() {
    const int report = lboReports->currentRow();
    placeRows(report);
    ui::showWizardOptions(pages(), *lblReportTitle, _(salesReport(report).listText), {});
    // The label has no layout to size it, so it is fitted after its text has changed.
    lblReportTitle->adjustSize();
    editGLPeriod->setFocus();
}

std::vector<shell::RangeDateEdit*> TfrmSalesReports::rangeDates() const {
    return {controls->dateFrom, controls->dateTo};
}

void TfrmSalesReports::previewReport() {
    // Leaves the options page and its entries untouched when the check fails.
    if (!shell::printerReady())
        return;
    // Enter previews without leaving the focused entry: take it over first.
    if (editGLPeriod->hasFocus())
        readPeriodEdit();
    else if (editGLYear->hasFocus())
        readYearEdit();
    for (shell::RangeDateEdit* date : {controls->dateFrom, controls->dateTo})
        if (date->edit->hasFocus())
            date->parse();
    for (QComboBox* combo : {controls->cboItemType, controls->cboItemSubtype, cboCurrency, controls->cboSalesman})
        combo->hidePopup();
    // Period and year go together or are both empty. A year alone would have no effect, because
    // the query tests only glPeriod > 0, and a period alone would ask for GLYear = 0. Both at 0
    // pass and give a report without a period condition.
    if (glPeriod_ == 0 && glYear_ > 0) {
        editGLPeriod->setFocus();
        throw std::runtime_error(_("GL Period must be selected if Year selected").toStdString());
    }
    if (glYear_ == 0 && glPeriod_ > 0) {
        editGLYear->setFocus();
        throw std::runtime_error(_("GL Year must be selected if Period selected").toStdString());
    }
    // Declared outside the block so that the report outlives the wait cursor, which ends before
    // the preview opens.
    std::unique_ptr<report::Report> report;
    {
        ui::WaitCursor hourglass;
        report = prepareSalesReport(lboReports->currentRow(), choice(), shell::shell().database(),
                                    shell::paperIsA4());
        // Reached only when the report was prepared. An error above skips it, so the user stays on
        // the options with the entries intact.
        btnBackClick();
    }
    preview(std::move(report));
}

void TfrmSalesReports::readPeriodEdit() {
    QString text = editGLPeriod->text();
    try {
        // A refused text throws before the assignment, so glPeriod_ keeps its last valid value.
        // The edit is refilled from text in either case.
        glPeriod_ = shell::ParsePeriodEdit(text);
        editGLPeriod->setText(text);
    } catch (const std::exception&) {
        editGLPeriod->setText(text);
        editGLPeriod->setFocus();
        editGLPeriod->selectAll();
        throw;
    }
}

void TfrmSalesReports::readYearEdit() {
    QString text = editGLYear->text();
    try {
        // On success the edit is not rewritten here; when it is being left, eventFilter shows the
        // four-digit year afterwards.
        glYear_ = shell::ParseYearEdit(text);
    } catch (const std::exception&) {
        editGLYear->setText(text);
        editGLYear->setFocus();
        editGLYear->selectAll();
        throw;
    }
}

// Callers of the one-argument form get the entering format, which for the year means two digits.
void TfrmSalesReports::showStoredValue(QLineEdit* edit) {
    showStoredValue(edit, true);
}

// Entering: the period as a number, the year's last two digits; leaving: the
// four-digit year. Nothing for 0.
void TfrmSalesReports::showStoredValue(QLineEdit* edit, bool entering) {
    // A stored year of 2005 shows as "05" on entering, the zero coming from the fill character,
    // and as "2005" on leaving.
    if (edit == editGLPeriod)
        edit->setText(glPeriod_ == 0 ? QString() : QString::number(glPeriod_));
    else if (glYear_ == 0)
        edit->clear();
    else
        edit->setText(entering ? QString("%1").arg(glYear_ % 100, 2, 10, QChar('0')) : QString::number(glYear_));
}

bool TfrmSalesReports::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit != nullptr && event->type() == QEvent::FocusIn) {
        showStoredValue(edit, true);
        edit->selectAll();
    } else if (edit != nullptr && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Only a move inside the wizard leaves the edit; Cancel abandons it.
        const bool leaving = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
        // Qt has already recorded the new focus widget when FocusOut arrives, which is how a move
        // to Cancel is recognised. The visibility test keeps a wizard that is being hidden from
        // complaining about its entries.
        if (leaving && isVisible() && QApplication::focusWidget() != btnCancel)
            ui::checkOnLeaving(*event, [this, edit] {
                try {
                    if (edit == editGLPeriod) {
                        readPeriodEdit();
                    } else {
                        readYearEdit();
                        // Runs only after a successful read; a refusal throws past it and leaves
                        // the refused text selected for correction.
                        showStoredValue(edit, false);
                    }
                } catch (const std::exception& e) {
                    ui::dialogs().error(QString::fromUtf8(e.what()));
                }
            });
    }
    // The event is passed on in every case, so the edit still does its own focus handling.
    return QDialog::eventFilter(watched, event);
}

}  // namespace vorlix::sales
