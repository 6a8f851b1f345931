// The frame of the report wizards (inventory, AP, AR, sales): the list page of
// reports, the options page of the chosen one, and the bar of "< &Back",
// "&Next >" and "Cancel" moving between them; Alt alone does nothing. The
// subclass builds the options page, shows the chosen report's options and
// previews it. Escape and Cancel drop what is half typed in the period and
// year edits and in the date boxes.
#pragma once

#include "ui/windows/WizardButtons.h"

#include <QDialog>
#include <QStringList>
#include <initializer_list>
#include <memory>
#include <vector>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vorlix::report {
class Report;
}

namespace vorlix::shell {

class RangeDateEdit;

class ReportWizard : public QDialog {
    Q_OBJECT
  public:
    // Next: from the list to the chosen report's options, from there to its preview.
    void btnNextClick();
    // Back: from the options to the list.
    void btnBackClick();
    void btnCancelClick();  // as Escape

    QWidget *PanelReports = nullptr, *PanelOptions = nullptr;
    QListWidget* lboReports = nullptr;
    QLabel* lblReportTitle = nullptr;
    QPushButton *btnBack = nullptr, *btnNext = nullptr, *btnCancel = nullptr;
    QLineEdit *editGLPeriod = nullptr, *editGLYear = nullptr;

  public Q_SLOTS:
    void reject() override;  // Escape and Cancel

  protected:
    // The modeless wizard `name` with its buttons made (first in the tab
    // order); the subclass builds its pages, then places them with the bar.
    ReportWizard(QWidget* parent, const char* name);

    // A report shown in a preview window of its own: what Preview does unless told otherwise.
    static void showInNewPreview(std::unique_ptr<report::Report> report);

    // The bar of the three buttons, for the subclass to place under its pages.
    QHBoxLayout* buttonBar() const { return bar_; }
    // "PanelReports" listing `reports` (translated with the window); a double click is Next.
    QWidget* buildListPage(const QStringList& reports);
    // "PanelOptions" with its title; the subclass makes its controls, then
    // finishes the page with their rows.
    void startOptionsPage();
    // The options page: the title, then `rows` top to bottom.
    QWidget* finishOptionsPage(std::initializer_list<QWidget*> rows);
    // The pages one over the other and the bar below, the window sized
    // `width` x `height` design pixels and translated.
    void layOutPages(QWidget* listPage, QWidget* optionsPage, int width, int height);

    // An edit of the options page that the wizard reads on leaving it:
    // `name`, at most `maxLength` characters (0: any), `width` design pixels
    // wide (0: as placed).
    QLineEdit* addTypedEdit(const char* name, int maxLength, int width);
    // The typed "editGLPeriod" (two digits) and "editGLYear" (four).
    void buildPeriodEdits();
    // `period` and `year` stored and shown in their edits.
    void showPeriod(int period, int year);
    // A list of the options page, 200 design pixels wide at least; Preview closes its drop-down.
    QComboBox* addOptionCombo(const char* name);
    // `controls` side by side, packed to the left or spread over the row's width.
    QWidget* controlsInRow(std::initializer_list<QWidget*> controls, bool packed = true);
    const std::vector<QLineEdit*>& typedEdits() const { return typedEdits_; }
    const std::vector<QComboBox*>& optionCombos() const { return optionCombos_; }

    // The stored value of a typed edit back in it (what was typed dropped).
    virtual void showStoredValue(QLineEdit* edit) = 0;
    // The date boxes whose half-typed date Escape drops.
    virtual std::vector<RangeDateEdit*> rangeDates() const { return {}; }

    ui::WizardPages pages() const;
    void showListPage();
    virtual void showOptionsPage() = 0;
    virtual void previewReport() = 0;

    void keyPressEvent(QKeyEvent* event) override;

    int glPeriod_ = 0, glYear_ = 0;
    bool closing_ = false;  // Escape or Cancel: the edits are not read

  private:
    QHBoxLayout* bar_ = nullptr;
    std::vector<QLineEdit*> typedEdits_;
    std::vector<QComboBox*> optionCombos_;
};

}  // namespace vorlix::shell
