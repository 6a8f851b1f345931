// The notes of one invoice line in a pop-up editor ("frmARInvoiceNotes"),
// created on first use and kept: Ctrl+Enter keeps the text, Esc drops it. A
// key typed in the grid's notes cell is added at the end of the text.
#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace vorlix::receivables {

class TfrmARInvoiceNotes : public QDialog {
    Q_OBJECT
  public:
    TfrmARInvoiceNotes();
    static TfrmARInvoiceNotes& instance();
    // Shows `notes` with `firstKey` (a printable key typed in the grid) typed at its end.
    void FormShow(const QString& notes, const QString& firstKey);
    QString notes() const;
    QPlainTextEdit* memo;
};

}  // namespace vorlix::receivables
