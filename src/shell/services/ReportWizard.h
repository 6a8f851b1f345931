// The frame of the report wizards (inventory, AP, AR, sales): the list page of
// reports, the options page of the chosen one, and the bar of "< &Back",
// "&Next >" and "Cancel" moving between them; Alt alone does nothing. The
// subclass builds the options page, shows the chosen report's options and
// previews it.
#pragma once

#include "ui/windows/WizardButtons.h"

#include <QDialog>
#include <QStringList>

class QHBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;

namespace vorlix::shell {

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

  protected:
    // The modeless wizard `name` with its buttons made (first in the tab
    // order); the subclass builds its pages, then places them with the bar.
    ReportWizard(QWidget* parent, const char* name);

    // The bar of the three buttons, for the subclass to place under its pages.
    QHBoxLayout* buttonBar() const { return bar_; }
    // "PanelReports" listing `reports` (translated with the window); a double click is Next.
    QWidget* buildListPage(const QStringList& reports);
    // The pages one over the other and the bar below, the window sized
    // `width` x `height` design pixels and translated.
    void layOutPages(QWidget* listPage, QWidget* optionsPage, int width, int height);

    ui::WizardPages pages() const;
    void showListPage();
    virtual void showOptionsPage() = 0;
    virtual void previewReport() = 0;

    void keyPressEvent(QKeyEvent* event) override;

  private:
    QHBoxLayout* bar_ = nullptr;
};

}  // namespace vorlix::shell
