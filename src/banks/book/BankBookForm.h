// The bank book ("frmBankBook"): the last posted lines of one bank's ledger
// account in date order with their running balance; Source and JV open the
// document or voucher behind a line. One instance, modeless; closing hides it.
#pragma once

#include "banks/book/BankBookRows.h"
#include "shell/mainwindow/MenuWindow.h"

#include <QWidget>

class QTableWidget;

namespace vorlix::banks {

class BankCombo;

class TfrmBankBook : public QWidget, public shell::MenuWindow {
    Q_OBJECT
  public:
    explicit TfrmBankBook(QWidget* parent = nullptr);

    BankCombo* cboBank = nullptr;
    QTableWidget* StringGrid1 = nullptr;

    // Chooses the bank; the next show refreshes.
    void SetBankID(qint64 id);
    // The first bank of the company's default currency, or none.
    void SetDefaultBankID() override;
    void FormShow() override { mnuRefreshClick(); }

    // Reads the chosen bank's lines; without a bank the grid is empty.
    void mnuRefreshClick();
    void mnuSourceClick();
    void mnuJVClick();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FormCreate();
    void buildMenus();
    void showRows();
    const BankBookRow* selectedRow() const;

    std::vector<BankBookRow> rows_;
    bool shownOnce_ = false;
    QSize firstSize_;  // 12 grid rows; a double click on the top panel restores it
};

}  // namespace vorlix::banks
