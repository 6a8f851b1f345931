// A GL account field of a master's entry window: the number and name edits,
// the picker button and the accounts-list button on one form row, driven by a
// GLAccountFieldEditor over the lookup accounts. An account that does not
// exist is refused when assigned.
#pragma once

#include <QString>

class QFormLayout;

namespace vorlix::shell {

class GLAccountFieldEditor;
class TfrmMasterEntry;

struct MasterAccountRow {
    QString field;       // "TaxGLAccountID"
    const char* label;   // "GL Account:"
    QString numberEdit;  // "editTaxGLAccount"
    QString nameEdit;    // "editTaxAccountName"
    QString pickButton;  // "btnTaxGLAccount"
    QString listButton;  // "btnTaxGLAccounts"
};

// Adds the row to `form`; a refusal of the field focuses the number edit.
GLAccountFieldEditor& addMasterAccountRow(TfrmMasterEntry& window, QFormLayout& form, const MasterAccountRow& row);

}  // namespace vorlix::shell
