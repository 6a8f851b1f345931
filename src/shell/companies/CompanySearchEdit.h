// The search edit above a list of company names: typing selects the first name
// that begins with the text typed so far (CompanyTypeAhead), Up and Down move
// the list's selection. Installed on the edit as an event filter.
#pragma once

#include <QObject>
#include <functional>

class QLineEdit;
class QListWidget;

namespace vorlix::shell {

class CompanySearchEdit : public QObject {
    Q_OBJECT
public:
    // Both widgets must outlive the filter (make it their dialog's child).
    // `selected` runs after every change of the list's selection made here.
    CompanySearchEdit(QLineEdit* edit, QListWidget* list, std::function<void()> selected, QObject* parent);

    // Selects `row` and shows its name in the edit, all of it selected.
    void selectRow(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPress(int key, const QString& text);

    QLineEdit* edit_;
    QListWidget* list_;
    std::function<void()> selected_;
};

}  // namespace vorlix::shell
