// What the document lists' filter dialogs share: the choices in rows of a
// caption and its control (first, mostly, a party box: the customer's or
// vendor's name, chosen through its picker), groups under them and OK /
// Cancel / Reset; the choices remembered when shown, put back by Cancel,
// emptied by Reset and applied by OK; Delete in a lookup combo empties it.
// Each dialog names its controls and what its choices mean to its list.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <variant>
#include <vector>

class QComboBox;
class QLayout;
class QLineEdit;

namespace vorlix::shell {

// One row of the dialog's grid: `caption` before `field`; with no caption
// the field spans both columns.
struct FilterRow {
    QString caption;
    std::variant<QWidget*, QLayout*> field;
};

class ListFilterDialog : public QDialog {
    Q_OBJECT
  public:
    // Applies the choices to the list (none switches its filter off) and closes.
    void btnOKClick();
    // Puts back the choices the dialog showed and closes.
    void btnCancelClick();
    // Empties every choice; the list is not touched.
    void btnResetClick();

  protected:
    // The dialog `name` titled `title`, a child of the list window `list`.
    ListFilterDialog(QWidget& list, const char* name, const QString& title);

    // Lays out `rows`, `below` them the groups, then OK, Cancel and Reset
    // (captioned `resetText`). `first`, of the first row, takes the focus;
    // when it is a party box (a line edit), Cancel puts back the text it
    // showed and Reset empties it. Make the controls before, in their tab order.
    void layOut(QWidget* first, const std::vector<FilterRow>& rows, const std::vector<QWidget*>& below,
                const QString& resetText);
    // Delete in `combo` runs `clear`.
    void clearOnDelete(QComboBox* combo, std::function<void()> clear);
    // Escape runs Cancel (putting back the choices); otherwise the dialog just closes.
    void cancelOnEscape() { cancelOnEscape_ = true; }

    // Lookups filled again at every showing, the choice kept.
    virtual void reloadLookups() {}
    // The choices other than a party box's text.
    virtual void rememberShown() = 0;
    virtual void putBackShown() = 0;
    virtual void clearChoices() = 0;
    virtual void applyChoices() = 0;

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QWidget* first_ = nullptr;
    QLineEdit* partyBox_ = nullptr;  // nullptr: none
    QString shownParty_;
    std::vector<std::pair<QComboBox*, std::function<void()>>> clearedOnDelete_;
    bool cancelOnEscape_ = false;
};

// A filter dialog whose choices are one `Choice` (its default: nothing chosen).
template <class Choice>
class ChoiceFilterDialog : public ListFilterDialog {
  public:
    virtual Choice choice() const = 0;
    // Shows `choice` in the controls; a party box's text is the caller's.
    virtual void setChoice(const Choice& choice) = 0;

  protected:
    using ListFilterDialog::ListFilterDialog;

    void rememberShown() override { shown_ = choice(); }
    void putBackShown() override { setChoice(shown_); }
    void clearChoices() override { setChoice({}); }

  private:
    Choice shown_;
};

}  // namespace vorlix::shell
