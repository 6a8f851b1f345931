/*
 * Shows the posted lines of one bank's ledger account with amount and balance, and opens the
 * source or voucher of the selected line. Choosing a bank, the Refresh command and each show of
 * the window lead to mnuRefreshClick, which reads the lines into rows_ and lets showRows copy them
 * to the grid. Grid row r stands for rows_[r], and selectedRow relies on this to find the line
 * behind the selection, so the two must change together.
 */
#include "banks/book/BankBookForm.h"

#include "banks/BankChoice.h"
#include "banks/BankCombo.h"
#include "banks/BankLineTexts.h"
#include "banks/BankWindowParts.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "ui/controls/ColumnWidth.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/windows/EventActions.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"
#include "ui/dialogs/WaitCursor.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vorlix::banks {
namespace {

constexpr int kHelpContext = 440;
enum Column { Date, PaymentDeposit, Description, Amount, Balance, ColumnCount };

QTableWidgetItem* cell(const QString& text, bool money) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignVCenter | (money ? Qt::AlignRight : Qt::AlignLeft));
    return item;
}

}  // namespace

TfrmBankBook::TfrmBankBook(QWidget* parent) : QWidget(parent) {
    setObjectName("frmBankBook");
    FormCreate();
}

void TfrmBankBook::FormCreate() {
    setWindowTitle(_("Bank Book"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Needs the layout made above, which takes the menu bar.
    buildMenus();

    const BankPanel bank = bankPanel(*this);
    QWidget* top = bank.panel;
    QHBoxLayout* row = bank.row;
    cboBank = bank.combo;
    const auto button = [&](const char* name, const QString& text, void (TfrmBankBook::*handler)()) {
        auto* b = new QPushButton(text, top);
        b->setObjectName(name);
        // Clicking leaves the keyboard focus where it is, so Enter goes on working in the grid.
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, handler);
        row->addWidget(b);
    };
    button("btnSource", _("Source"), &TfrmBankBook::mnuSourceClick);
    button("btnJV", QStringLiteral("Asiento"), &TfrmBankBook::mnuJVClick);  // the program's fixed caption
    row->addStretch(1);
    layout->addWidget(top);
    // A double click on the panel brings back the size of the first show; until then firstSize_ is
    // not valid.
    ui::onDoubleClick(*top, [this] {
        if (firstSize_.isValid())
            resize(firstSize_);
    });
    // activated comes only from the user's choice, so setBankID and reload do not start a read of
    // their own.
    connect(cboBank, &QComboBox::activated, this, [this] { mnuRefreshClick(); });

    StringGrid1 = new QTableWidget(1, ColumnCount, this);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->setHorizontalHeaderLabels(
        {_("Date"), _("Payment/Deposit"), _("Description"), _("Amount"), _("Balance")});
    const int widths[] = {74, 125, 340, 82, 82};
    // Never narrower than the widest date, amount or title under the running font.
    const QFontMetrics metrics = StringGrid1->fontMetrics();
    // One list per column, in the order of the enum; both date forms of bankDateText are measured.
    // Description has no sample, so only its title can widen it past its base width.
    const QStringList widest[] = {
        {"Mmm 00, 0000", "00 Mmm 0000"}, {"0000000000"}, {}, {"(0,000,000.000)"}, {"(0,000,000.000)"}};
    int width = 0;
    for (int c = 0; c < ColumnCount; ++c) {
        const QStringList texts = widest[c] + QStringList{StringGrid1->horizontalHeaderItem(c)->text()};
        StringGrid1->setColumnWidth(
            c, std::max(ui::scaled(widths[c], shell::ScreenScale), ui::cellWidth(metrics, texts)));
        width += StringGrid1->columnWidth(c);
    }
    StringGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int c : {Amount, Balance})
        StringGrid1->horizontalHeaderItem(c)->setTextAlignment(Qt::AlignCenter);
    StringGrid1->verticalHeader()->hide();
    // pointSize() is -1 for a font set in pixels, which then gets the smallest row height.
    StringGrid1->verticalHeader()->setDefaultSectionSize(ui::scaled(font().pointSize() <= 8   ? 17
                                                                    : font().pointSize() == 9 ? 19
                                                                                              : 21,
                                                                    shell::ScreenScale));
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(StringGrid1, &QAbstractItemView::doubleClicked, this, &TfrmBankBook::mnuSourceClick);
    ui::onEnterKey(*StringGrid1, [this] { mnuSourceClick(); });
    layout->addWidget(StringGrid1, 1);
    // Wide enough for all columns at once: with column widths adding up to 703 and a scaled margin
    // of 16 this gives 16 + 5 + 5 + 703 = 729. The height is settled at the first show.
    resize(ui::scaled(16, shell::ScreenScale) + ColumnCount + 5 + width, height());
}

void TfrmBankBook::buildMenus() {
    QMenuBar* bar = bankMenuBar(*this);
    addBankViewMenu(*bar, *this);
    addBankHelpMenu(*bar, "mnuBankBookHelp", _("Bank Book &Help"), kHelpContext);
}

void TfrmBankBook::SetBankID(qint64 id) {
    ui::guarded([&] { cboBank->setBankID(id); });
}

void TfrmBankBook::SetDefaultBankID() {
    ui::guarded([&] { cboBank->setBankID(defaultBankOf(shell::shell().database()).value_or(0)); });
}

void TfrmBankBook::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shownOnce_) {
        shownOnce_ = true;
        // Done here and not in FormCreate because the calculation needs the height the layout has
        // given the grid.
        resize(twelveRowsSize(*this, *StringGrid1));
        firstSize_ = size();
    }
    // Picks up banks added or renamed while the window was hidden. If the chosen one is gone,
    // bankID() becomes 0 and the refresh below empties the grid.
    ui::guarded([this] { cboBank->reload(); });
    mnuRefreshClick();
}

void TfrmBankBook::mnuRefreshClick() {
    const qint64 bank = cboBank->bankID();
    if (bank == 0) {
        rows_.clear();
        showRows();
        return;
    }
    ui::guarded([&] {
        ui::WaitCursor hourglass;
        engine::Database& db = shell::shell().database();
        // rows_ is assigned only after the read has succeeded, so a failed read leaves the former
        // rows in both the list and the grid.
        rows_ = bankBookRows(db, bankGLAccountOf(db, bank), monthFirst(shell::ShortDateFormat));
        showRows();
    });
}

void TfrmBankBook::showRows() {
    StringGrid1->clearContents();
    StringGrid1->setRowCount(std::max<int>(1, int(rows_.size())));
    const auto money = [](engine::Currency c) {
        return engine::formatNumber(c.toDouble(), ui::kAmountFormat);
    };
    for (int r = 0; r < int(rows_.size()); ++r) {
        const BankBookRow& row = rows_[r];
        StringGrid1->setItem(r, Date, cell(row.date, false));
        StringGrid1->setItem(r, PaymentDeposit, cell(row.paymentDeposit, false));
        StringGrid1->setItem(r, Description, cell(row.description, false));
        StringGrid1->setItem(r, Amount, cell(money(row.amount), true));
        StringGrid1->setItem(r, Balance, cell(money(row.balance), true));
    }
    if (!rows_.empty()) {
        // Starts at the end of the book, where the last balance stands.
        StringGrid1->selectRow(int(rows_.size()) - 1);
        StringGrid1->scrollToBottom();
    }
}

const BankBookRow* TfrmBankBook::selectedRow() const {
    const int r = StringGrid1->currentRow();
    // The blank row that showRows keeps for an empty book has index 0 but no entry in rows_, so
    // the handlers below do nothing on it.
    return r >= 0 && r < int(rows_.size()) ? &rows_[r] : nullptr;
}

void TfrmBankBook::mnuSourceClick() {
    if (const BankBookRow* row = selectedRow())
        ledger::openLineSource(row->line);
}

void TfrmBankBook::mnuJVClick() {
    if (const BankBookRow* row = selectedRow())
        ledger::openLineVoucher(row->line);
}

}  // namespace vorlix::banks
