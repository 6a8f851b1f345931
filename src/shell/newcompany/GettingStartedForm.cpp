/*
 * Runs the new company wizard: four pages in a stack, whose edits are gathered into one
 * GettingStartedSetup that is checked and finally written to the database. The edits are the only
 * store of the answers; setup() reads them afresh whenever a check or the writer needs them. Next
 * checks the current page before moving on, and on the last page checks everything again before
 * finish() writes. A refusal leads back to the page and edit it concerns. The constructor must
 * build the pages, translate them and then fill in the proposals, in that order.
 */
#include "shell/newcompany/GettingStartedForm.h"

#include "shell/newcompany/GettingStartedWriter.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/services/SwallowAlt.h"
#include "engine/EngineError.h"
#include "ui/windows/WizardButtons.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowPlacement.h"

#include <QDate>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace vorlix::shell {

namespace {

// The hint is given in English; the translation pass at the end of the constructor comes after all
// pages are built.
QLineEdit* newEdit(QWidget* parent, const char* name, int maxLength, const QString& hint) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    edit->setToolTip(hint);
    return edit;
}

// Answers the page and hands its form back through `form`, for the caller to add rows. The form is
// nested in the page's own layout, so widgets added to it have the page as parent; the stretch
// below keeps the rows at the top.
QWidget* newPage(QWidget* parent, const char* name, const QString& heading, QFormLayout*& form) {
    auto* page = new QWidget(parent);
    page->setObjectName(name);
    auto* layout = new QVBoxLayout(page);
    auto* title = new QLabel(heading, page);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    form = new QFormLayout();
    layout->addLayout(form);
    layout->addStretch();
    return page;
}

// Keeps a blank apart from a typed 0: " 12 " gives 12, blanks alone give nullopt. Text that is not
// a number would give 0, since toInt's success is not reported.
std::optional<int> optionalInt(const QLineEdit* edit) {
    if (edit->text().trimmed().isEmpty())
        return std::nullopt;
    return edit->text().trimmed().toInt();
}

}  // namespace

// The country is copied once, so the proposals made here and the Country answered later by setup()
// agree even if the global changes while the wizard is open.
TfrmGettingStarted::TfrmGettingStarted(QWidget* parent) : QDialog(parent), country_(UserCountry) {
    setObjectName("frmGettingStarted");
    ui::openCentredOnScreen(*this);
    setWindowTitle("New Company Wizard");

    pages = new QStackedWidget(this);
    // The stack's order does not steer the wizard: showPage selects pages by pointer, and
    // btnNextClick and btnBackClick name each neighbour. A new page must be added to both.
    pages->addWidget(buildCompanyPage());
    pages->addWidget(buildCurrencyPage());
    pages->addWidget(buildTaxPage());
    pages->addWidget(buildFinishPage());

    const ui::WizardButtons wizard = ui::makeWizardButtons(
        *this, {[this] { btnBackClick(); }, [this] { btnNextClick(); }, [this] { reject(); }});
    btnBack = wizard.btnBack;
    btnNext = wizard.btnNext;
    btnCancel = wizard.btnCancel;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addLayout(wizard.bar);
    resize(ui::scaled(362, ScreenScale), ui::scaled(218, ScreenScale));

    // Has to follow the building of pages and buttons, as it works on the texts they already
    // carry.
    ui::translateComponent(this);
    // Composed after translation, so that the application title stays as it is.
    lblFinish->setText(_("You have now entered all the basic information to begin using ") + kApplicationTitle +
                       ".\n\n" +
                       _("A sample chart of accounts will now be added. You can add, modify, or delete GL "
                         "accounts to suit the needs of your company.") +
                       "\n\n" + _("You can add more bank accounts, currencies, taxes, and a logo. See Help."));

    // The proposals are placed in the edits as ordinary text, so the user can overwrite them and
    // setup() need not tell them from typed answers. proposedSetup must supply a year-end month,
    // because the optional is dereferenced without a test.
    const GettingStartedSetup proposed = proposedSetup(country_, QDate::currentDate().year());
    editFiscalYear->setText(QString::number(proposed.FiscalYear));
    editYearEndMonth->setText(QString::number(*proposed.YearEndMonth));
    editCurrencyName->setText(proposed.CurrencyName);
    editTaxName->setText(proposed.TaxName);
}

QWidget* TfrmGettingStarted::buildCompanyPage() {
    QFormLayout* form = nullptr;
    PanelCompany = newPage(this, "PanelCompany", "Please enter your company information...", form);
    editCompanyName = newEdit(PanelCompany, "editCompanyName", 40, "The name of your company");
    editAddressLine1 = newEdit(PanelCompany, "editAddressLine1", 50, "The address of your company");
    editAddressLine2 = newEdit(PanelCompany, "editAddressLine2", 50, "The address of your company");
    editAddressLine3 = newEdit(PanelCompany, "editAddressLine3", 35, "The address of your company");
    editFiscalYear = newEdit(PanelCompany, "editFiscalYear", 4,
                             "Current Fiscal Year: the calendar year of your last fiscal period");
    // The edit is the validator's parent and deletes it. A validator stops only input that can
    // never become valid; an empty edit still passes, and setup() turns it into year 0.
    editFiscalYear->setValidator(new QIntValidator(0, 9999, editFiscalYear));
    editYearEndMonth = newEdit(PanelCompany, "editYearEndMonth", 2, {});
    // This limits the text to a number of at most two digits, not to a month: 13 can be typed here
    // and goes on to checkCompanyPage with the rest of the setup.
    editYearEndMonth->setValidator(new QIntValidator(0, 99, editYearEndMonth));
    form->addRow("Company Name:", editCompanyName);
    form->addRow("Address:", editAddressLine1);
    form->addRow(QString(), editAddressLine2);
    form->addRow(QString(), editAddressLine3);
    form->addRow("Fiscal Year:", editFiscalYear);
    // Spanish in every language: the label is added after the translation pass
    // would see it as English, so it is marked to be left alone.
    auto* lblYearEndMonth = new QLabel(PanelCompany);
    lblYearEndMonth->setObjectName("lblYearEndMonth");
    form->addRow(lblYearEndMonth, editYearEndMonth);
    // Both names must equal the object names set above, and must be registered before the
    // constructor calls translateComponent.
    ui::ignoreObjectName("lblYearEndMonth");
    ui::ignoreObjectName("editYearEndMonth");
    lblYearEndMonth->setText("Último mes del año:");
    editYearEndMonth->setToolTip(
        "Último mes del año fiscal (opcional) utilizado para establecer el período desde la fecha de la transacción");
    return PanelCompany;
}

QWidget* TfrmGettingStarted::buildCurrencyPage() {
    QFormLayout* form = nullptr;
    PanelCurrency = newPage(this, "PanelCurrency", "Your main bank account is...", form);
    editBankName = newEdit(PanelCurrency, "editBankName", 40, "The name of your main bank account");
    editCurrencyName = newEdit(PanelCurrency, "editCurrencyName", 20, "The currency of your main bank account");
    form->addRow("Bank Name:", editBankName);
    form->addRow("Currency:", editCurrencyName);
    form->addRow(QString(), new QLabel("You can add more later.", PanelCurrency));
    return PanelCurrency;
}

QWidget* TfrmGettingStarted::buildTaxPage() {
    QFormLayout* form = nullptr;
    panelTax = newPage(this, "panelTax", "Sales tax you collect (if applicable)...", form);
    editTaxName = newEdit(panelTax, "editTaxName", 20, "Tax Name  (example: GST or VAT)");
    editRate = newEdit(panelTax, "editRate", 12, "Tax Rate %  (example: 7)");
    // Accepts 0 to 1000 with up to four decimals, written in the default locale. setup() parses
    // with QLocale() as well, so both expect the same decimal separator; change them together.
    editRate->setValidator(new QDoubleValidator(0.0, 1000.0, 4, editRate));
    form->addRow("Tax Name:", editTaxName);
    form->addRow("Rate %:", editRate);
    form->addRow(QString(), new QLabel("You can add more taxes later.", panelTax));
    return panelTax;
}

// Has no edits, hence showPage is given no focus for it. The label stays empty here, because the
// constructor composes its text after the translation pass.
QWidget* TfrmGettingStarted::buildFinishPage() {
    PanelFinish = new QWidget(this);
    PanelFinish->setObjectName("PanelFinish");
    lblFinish = new QLabel(PanelFinish);
    lblFinish->setObjectName("lblFinish");
    lblFinish->setWordWrap(true);
    auto* layout = new QVBoxLayout(PanelFinish);
    layout->addWidget(lblFinish);
    layout->addStretch();
    return PanelFinish;
}

void TfrmGettingStarted::setCompanyName(const QString& name) {
    editCompanyName->setText(name);
}

// Texts are passed on as typed, without trimming. The blanks differ: an empty year becomes 0, an
// empty month stays nullopt, and an empty rate leaves Rate at the default of GettingStartedSetup
// instead of storing a parsed number.
GettingStartedSetup TfrmGettingStarted::setup() const {
    GettingStartedSetup s;
    s.CompanyName = editCompanyName->text();
    s.AddressLine1 = editAddressLine1->text();
    s.AddressLine2 = editAddressLine2->text();
    s.AddressLine3 = editAddressLine3->text();
    s.FiscalYear = optionalInt(editFiscalYear).value_or(0);
    s.YearEndMonth = optionalInt(editYearEndMonth);
    s.BankName = editBankName->text();
    s.CurrencyName = editCurrencyName->text();
    s.TaxName = editTaxName->text();
    if (!editRate->text().trimmed().isEmpty())
        s.Rate = QLocale().toDouble(editRate->text().trimmed());
    s.Country = country_;
    return s;
}

// Each showing starts at the company page. Only the page is reset; the texts stay, so a name given
// through setCompanyName beforehand is kept.
void TfrmGettingStarted::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    showPage(PanelCompany, editCompanyName);
}

// The one place that changes pages, which keeps the buttons true to the page shown: Back is off on
// the first page, and Next reads Finish on the last. A null `focus` leaves the focus where it is.
void TfrmGettingStarted::showPage(QWidget* page, QLineEdit* focus) {
    pages->setCurrentWidget(page);
    btnBack->setEnabled(page != PanelCompany);
    btnNext->setText(page == PanelFinish ? _("&Finish") : _("&Next >"));
    if (focus)
        focus->setFocus();
}

// Every WizardField needs a case here, since refused() uses the answer without testing for null.
QLineEdit* TfrmGettingStarted::editOf(WizardField field) const {
    switch (field) {
    case WizardField::CompanyName: return editCompanyName;
    case WizardField::FiscalYear: return editFiscalYear;
    case WizardField::YearEndMonth: return editYearEndMonth;
    case WizardField::BankName: return editBankName;
    case WizardField::CurrencyName: return editCurrencyName;
    case WizardField::TaxName: return editTaxName;
    case WizardField::Rate: return editRate;
    }
    return nullptr;
}

// Answers true when there was a refusal, after showing it; callers move on only on false.
bool TfrmGettingStarted::refused(const std::optional<WizardRefusal>& refusal) {
    if (!refusal)
        return false;
    QLineEdit* edit = editOf(refusal->field);
    // A refusal of an earlier page (Finish re-checks everything) shows that page.
    QWidget* page = edit->parentWidget();
    // The edit's parent is its page, because newEdit is called with the page as parent. If Finish
    // refuses the bank name, PanelCurrency is brought up first, so that the message appears over
    // the edit it speaks of.
    if (pages->currentWidget() != page)
        showPage(page, nullptr);
    ui::dialogs().error(refusal->message);
    // Comes after the message, whose dialog takes the focus while it is open.
    edit->setFocus();
    return true;
}

void TfrmGettingStarted::btnNextClick() {
    // Takes the focus out of the edit being typed in, so that its editing is finished before
    // setup() reads it; pressing Enter would otherwise leave it there. showPage or refused() then
    // sets the focus anew.
    btnNext->setFocus();
    const GettingStartedSetup s = setup();
    QWidget* page = pages->currentWidget();
    if (page == PanelCompany) {
        if (!refused(GettingStartedRules::checkCompanyPage(s)))
            showPage(PanelCurrency, editBankName);
    } else if (page == PanelCurrency) {
        if (!refused(GettingStartedRules::checkCurrencyPage(s)))
            showPage(panelTax, editTaxName);
    } else if (page == panelTax) {
        if (!refused(GettingStartedRules::checkTaxPage(s)))
            showPage(PanelFinish, nullptr);
    } else if (!refused(GettingStartedRules::checkAll(s))) {
        // Reached only from the finish page and only when checkAll has no objection, so the writer
        // gets answers that passed all the rules.
        finish();
    }
}

// On an error the message is shown and the function returns without accept(): the wizard stays
// open on its last page with all answers, and the user can go back, correct them or press Finish
// again.
void TfrmGettingStarted::finish() {
    try {
        // Handlers are tried in order, so the engine's error stands before the general one and is
        // shown with its own message().
        GettingStartedWriter(shell().database()).write(setup());
    } catch (const engine::EngineError& e) {
        ui::dialogs().error(e.message());
        return;
    } catch (const std::exception& e) {
        ui::dialogs().error(QString::fromStdString(e.what()));
        return;
    }
    engine::Table& company = shell().tblCompany();
    // An open company table was read before the write and must be read again to show the new
    // record; a closed one has nothing to renew.
    if (company.active())
        company.refresh();
    // Closes the dialog as accepted, which tells the caller that the company was written; Cancel
    // ends in reject() instead.
    accept();
}

// Goes back without checking, so a half-filled page never holds the user; its answers stay in the
// edits and are checked on the way forward. On the company page nothing happens, and the button is
// disabled there.
void TfrmGettingStarted::btnBackClick() {
    QWidget* page = pages->currentWidget();
    if (page == PanelFinish)
        showPage(panelTax, editTaxName);
    else if (page == panelTax)
        showPage(PanelCurrency, editBankName);
    else if (page == PanelCurrency)
        showPage(PanelCompany, editCompanyName);
}

void TfrmGettingStarted::keyPressEvent(QKeyEvent* event) {
    // A key that swallowAlt takes ends here. The others must reach QDialog, which handles Enter
    // and Escape.
    if (!swallowAlt(event))
        QDialog::keyPressEvent(event);
}

}  // namespace vorlix::shell
