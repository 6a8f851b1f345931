/*
 * Lets the user pick a company from a sorted list, by mouse, arrows or typing, and opens it. The
 * dialog filters the keys of its own line edit and asks CompanyTypeAhead() for the entry that fits
 * the text. OK, or a double click, hands the chosen name and folder to OpenChosenCompany(); if the
 * sample company has not been created, the sample data form is shown instead. The dialog stays
 * open when nothing is selected or when opening throws.
 */
#include "shell/companies/SelectCompanyForm.h"

#include "shell/companies/CompanyChoice.h"
#include "shell/companies/CompanyDatabaseLauncher.h"
#include "shell/companies/CompanyMenu.h"
#include "shell/companies/CompanyTypeAhead.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/OkCancelButtons.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowPlacement.h"

#include <QApplication>
#include <algorithm>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorlix::shell {

TfrmSelectCompany::TfrmSelectCompany(CompanyHost& host, QWidget* parent) : QDialog(parent), host_(host) {
    setObjectName("frmSelectCompany");
    ui::openCentredOnScreen(*this);

    editCompany = new QLineEdit(this);
    editCompany->setObjectName("editCompany");
    editCompany->installEventFilter(this);
    lboCompanies = new QListWidget(this);
    lboCompanies->setObjectName("lboCompanies");
    // Sorted as the company menu is, without regard to case.
    QStringList names = CompanyNames();
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    // This list does not sort by itself, so the names must be in order before they are added.
    lboCompanies->addItems(names);
    connect(lboCompanies, &QListWidget::itemClicked, this, &TfrmSelectCompany::lboCompaniesClick);
    connect(lboCompanies, &QListWidget::itemDoubleClicked, this, &TfrmSelectCompany::btnOKClick);

    const ui::OkCancelButtons okCancel = ui::makeOkCancelButtons(this);
    QDialogButtonBox* buttons = okCancel.box;
    btnOK = okCancel.btnOK;
    btnCancel = okCancel.btnCancel;
    connect(btnOK, &QPushButton::clicked, this, &TfrmSelectCompany::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(editCompany);
    layout->addWidget(lboCompanies, 1);
    layout->addWidget(buttons);
    resize(300, 320);

    setWindowTitle(_("Select Company"));
    // selectRow() needs an existing row, so an empty list leaves nothing selected and btnOKClick()
    // reports it.
    if (lboCompanies->count() > 0)
        selectRow(0);
    editCompany->setFocus();
}

// The whole name is left selected so that the first character typed replaces it and starts a new
// search.
void TfrmSelectCompany::selectRow(int row) {
    lboCompanies->setCurrentRow(row);
    editCompany->setText(lboCompanies->item(row)->text());
    editCompany->selectAll();
}

void TfrmSelectCompany::lboCompaniesClick() {
    if (QListWidgetItem* item = lboCompanies->currentItem())
        editCompany->setText(item->text());
}

bool TfrmSelectCompany::eventFilter(QObject* watched, QEvent* event) {
    // The event type is tested first, which is what makes the cast to QKeyEvent valid.
    if (watched == editCompany && event->type() == QEvent::KeyPress)
        return editCompanyKeyPress(static_cast<QKeyEvent*>(event));
    return QDialog::eventFilter(watched, event);
}

// Answering true uses the key up, so the line edit never sees it. Keys that are neither handled
// nor printable, such as Tab or Left, answer false and keep their normal effect.
bool TfrmSelectCompany::editCompanyKeyPress(QKeyEvent* event) {
    const int count = lboCompanies->count();
    if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up) {
        if (count > 0) {
            const int step = event->key() == Qt::Key_Down ? 1 : -1;
            // Stays within the list: Up on row 0 gives -1, which becomes 0 again.
            selectRow(std::clamp(lboCompanies->currentRow() + step, 0, count - 1));
        }
        return true;
    }
    QChar key;
    if (event->key() == Qt::Key_Backspace)
        key = kBackspace;
    else if (!event->text().isEmpty() && event->text().at(0).isPrint())
        key = event->text().at(0);
    else
        return false;

    QStringList entries;
    for (int row = 0; row < count; ++row)
        entries << lboCompanies->item(row)->text();
    // Without a selection selectionStart() is -1 and is replaced by 0. CompanyTypeAhead() does not
    // use the start when the length is 0, so the character is then added at the end of the text.
    const TypeAheadState state{editCompany->text(), editCompany->selectionStart() < 0 ? 0 : editCompany->selectionStart(),
                               int(editCompany->selectedText().size())};
    const std::optional<TypeAheadMatch> match = CompanyTypeAhead(entries, state, key);
    // Neither the list nor the text has been touched at this point, so a key without a match
    // leaves both as they were.
    if (!match) {
        QApplication::beep();
        return true;
    }
    lboCompanies->setCurrentRow(match->row);
    editCompany->setText(match->edit.text);
    // Nothing remains to select after Backspace or once a name is typed in full. The cursor then
    // goes to the end of the typed text: "Acm" less one character gives "Ac" with the cursor at 2.
    if (match->edit.selectionLength > 0)
        editCompany->setSelection(match->edit.selectionStart, match->edit.selectionLength);
    else
        editCompany->setCursorPosition(match->edit.selectionStart);
    return true;
}

// The list's current item decides, not the text in the edit.
void TfrmSelectCompany::btnOKClick() {
    QListWidgetItem* item = lboCompanies->currentItem();
    if (item == nullptr) {
        ui::dialogs().error(_("No company selected"));
        return;
    }
    const QString name = item->text();
    const QString folder = CompanyFolder(name);
    try {
        // Here only a created sample company counts as existing, also in client/server mode.
        const ChoiceOutcome outcome = OpenChosenCompany(host_, name, folder, false, [this] { hide(); });
        // The sample company has no data to open yet, so this dialog makes room for the form that
        // creates it.
        if (outcome == ChoiceOutcome::SampleNotCreated) {
            hide();
            ShowSampleDataForm(host_);
        }
    } catch (const std::exception& e) {
        // A window refused to close: the previous company stays open and so does this dialog.
        ui::dialogs().error(QString::fromUtf8(e.what()));
        return;
    }
    // Reached whenever no exception was thrown, whatever the outcome was.
    accept();
}

void TfrmSelectCompany::keyPressEvent(QKeyEvent* event) {
    // Alt alone would only flash the accelerators.
    if (event->key() == Qt::Key_Alt) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace vorlix::shell
