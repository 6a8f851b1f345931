// "Invoice Print Setup": the company's number of invoice copies, the message
// printed under every invoice's totals, and the logo of the invoice heading.
// Changes stay pending in the company record and the logo row until OK saves
// them; Cancel, Esc and closing the window discard them.
#pragma once

#include "ui/controls/DataSource.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace vorlix::ui {
class DBEdit;
class DBImage;
class DBMemo;
}  // namespace vorlix::ui

namespace vorlix::receivables {

// The invoices list's "Invoice Print Setup..." command.
void showInvoicePrintSetup(QWidget* parent);

class TfrmARInvoiceSetup : public QDialog {
    Q_OBJECT
  public:
    // The company record of the shell and the lookup module's logo table must be open or openable.
    explicit TfrmARInvoiceSetup(QWidget* parent = nullptr);
    ~TfrmARInvoiceSetup() override;

    ui::DataSource dsCompany;
    ui::DBEdit* editARInvoiceCopies = nullptr;
    ui::DBMemo* memoARInvoiceMessage = nullptr;
    ui::DBImage* imgLogo = nullptr;
    QLabel* lblNote = nullptr;
    QPushButton *btnLoad = nullptr, *btnClear = nullptr, *btnOK = nullptr, *btnCancel = nullptr;

    void btnLoadClick();
    void btnClearClick();
    void btnOKClick();
    // Every way out but OK discards what is pending.
    void done(int result) override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void cancelPending();
};

}  // namespace vorlix::receivables
