// What the report wizards build their two pages from: the list page with its
// heading and list of reports, the options page's title, and the option rows
// whose captions line up after the widest one of the language.
#pragma once

#include <QStringList>
#include <Qt>
#include <functional>
#include <vector>

class QLabel;
class QListWidget;
class QWidget;

namespace vorlix::ui {

// "PanelReports", a child of `window`: "Choose a report." over the list
// "lboReports" of `reports` (untranslated: the window translates them with
// itself), one selected at a time; a double click runs `next`. `list` is set.
QWidget* makeWizardListPage(QWidget& window, const QStringList& reports, const std::function<void()>& next,
                            QListWidget*& list);

// "lblReportTitle" on `optionsPage`, bold and two points larger.
QLabel* makeWizardTitle(QWidget& optionsPage);

class WizardOptionRows {
  public:
    // A row of `page`: `caption`, the buddy of `control`, then `control`
    // placed with `alignment`. The caller shows or hides the row.
    QWidget* add(QWidget& page, const QString& caption, QWidget* control,
                 Qt::Alignment alignment = Qt::AlignLeft);
    // Once the window is translated: every caption as wide as the widest.
    void alignCaptions();

  private:
    std::vector<QLabel*> captions_;
};

}  // namespace vorlix::ui
