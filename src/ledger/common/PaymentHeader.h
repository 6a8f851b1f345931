// The controls the AR and AP payment windows build their header from, alike on
// both: edits bound to the payment and sized in characters, small tool
// buttons, rows of controls, the party's number and name boxes, the POSTED and
// Reconciled marks, the bank combo, and the date and period rows.
#pragma once

#include "shell/services/DateEdit.h"
#include "shell/services/YearEdit.h"
#include "ui/controls/DBLookupComboBox.h"

#include <QString>
#include <initializer_list>

class QLabel;
class QLineEdit;
class QToolButton;

namespace vorlix::ledger {

class PaymentHeader {
  public:
    PaymentHeader(QWidget& panel, ui::DataSource& payment);

    // `edit` named "edit<field>", on `field`, wide enough for `chars` characters.
    ui::DBEdit* bound(ui::DBEdit* edit, const QString& field, int chars) const;
    // A tool button the focus skips.
    QToolButton* tool(const char* name, const QString& text) const;
    // The widgets side by side, kept at the left.
    QWidget* line(std::initializer_list<QWidget*> widgets) const;
    // The party's number box (10 characters) or name box (32 characters).
    QLineEdit* partyNumber(const char* name) const;
    QLineEdit* partyName(const char* name) const;
    // The red POSTED mark, and the Reconciled one (purple when `coloured`).
    QLabel* postedMark() const;
    QLabel* reconciledMark(bool coloured) const;
    // A label that keeps its room when hidden.
    QLabel* keptLabel(const char* name) const;
    // The bank combo on BankID, listing the company's banks.
    ui::DBLookupComboBox* bankCombo() const;
    // The date edit on `field` with its calendar button `buttonName`.
    QWidget* dateLine(shell::DateEdit*& edit, const QString& field, const char* buttonName) const;
    // GLPeriod and GLYear side by side.
    QWidget* periodLine(ui::DBEdit*& period, shell::YearEdit*& year) const;

  private:
    QWidget& panel_;
    ui::DataSource& payment_;
    int charWidth_;
};

}  // namespace vorlix::ledger
