// What the chart wizards (GL, sales) share: page 1 lists the charts, page 2
// holds the chosen chart's options, and the bar of "< &Back", "&Next >"
// ("&Preview" on page 2) and "Cancel" lies under them. Escape is Cancel,
// Enter is Next. The subclass builds page 2, fills it for the chosen chart,
// previews and resets itself at every show.
#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;
class QVBoxLayout;

namespace vorlix::charts {

class TfrmSalesChart;

class ChartWizard : public QWidget {
    Q_OBJECT
  public:
    QWidget *PanelReports = nullptr, *PanelOptions = nullptr;
    QListWidget* lboReports = nullptr;
    QLabel* lblReportTitle = nullptr;
    QPushButton *btnBack = nullptr, *btnNext = nullptr, *btnCancel = nullptr;
    TfrmSalesChart* lastChart = nullptr;  // the newest chart window this wizard opened

    // Every option back to its start, page 1 shown.
    virtual void FormShow() = 0;
    // Page 1: the chosen chart's options; page 2: its preview. Errors are shown.
    void btnNextClick();
    // Back to page 1, the options kept.
    void btnBackClick();
    virtual void btnCancelClick() = 0;

  protected:
    // The window `name`.
    ChartWizard(QWidget* parent, const char* name);

    // Page 1: "Choose a chart." over the list of `charts` (a double click or
    // Enter is Next), laid out first in the window.
    void buildChartList(const QStringList& charts);
    // `optionsPage` placed under page 1 as page 2, the button bar under both.
    void placeOptionsAndButtons(QWidget* optionsPage);
    // A bold "lblReportTitle" on `page` for the chosen chart's name.
    QLabel* makeChartTitle(QWidget* page);

    // Page 1 shown, its first chart current and focused, Back disabled.
    void showChartList();
    // Page 2 shown in place of page 1, Back enabled; the subclass then shows its rows.
    void openOptionsPage();
    // Next says "&Preview", the title names the chosen chart, the window fits page 2.
    void finishOptionsPage();
    virtual void showOptions() = 0;
    virtual void preview() = 0;

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QVBoxLayout* layout_ = nullptr;
};

}  // namespace vorlix::charts
