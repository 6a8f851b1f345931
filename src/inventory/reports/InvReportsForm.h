// The inventory reports wizard: a list of the sixteen valuation and perpetual
// reports, then the options the chosen one accepts (period, warehouse, item
// type, subtype). Preview creates the report, gives it the choices and shows
// it in a preview of its own; the wizard stays open on its list. One
// instance, "frmInvReports", created on first use and kept; modeless.
//
//            btnNextClick             btnNextClick (previewed)
//   list  ----------------> options ----------------------------> list
//         <----------------          btnBackClick
//   Cancel/Escape hides the wizard from either page; showing it again resets it.
#pragma once

#include "inventory/reports/InvReportCatalog.h"
#include "shell/services/ReportWizard.h"
#include "ui/windows/WizardPageParts.h"

#include <QDate>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;

namespace vorlix::inventory {

class TrptInventory;

class TfrmInvReports : public shell::ReportWizard {
    Q_OBJECT
  public:
    explicit TfrmInvReports(QWidget* parent = nullptr);
    ~TfrmInvReports() override;

    // Key values of the combos, 0 when a combo holds none.
    int SelectedWarehouseID() const;
    int SelectedItemTypeID() const;
    int SelectedItemSubtypeID() const;
    int GLPeriod() const { return glPeriod_; }
    int GLYear() const { return glYear_; }

    // Today, for the default period; tests fix it.
    std::function<QDate()> today = [] { return QDate::currentDate(); };
    // Shows a prepared report with its query open (a new preview by default).
    std::function<void(std::unique_ptr<TrptInventory>)> preview;

    QComboBox *cboWarehouse = nullptr, *cboItemType = nullptr, *cboItemSubtype = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showStoredValue(QLineEdit* edit) override;

  private:
    QWidget* buildOptionsPage();
    void FormShow();
    void fillLists();
    void fillSubtypes();
    void showOptionsPage() override;
    void previewReport() override;
    // Check and store the edit's text; on failure the edit has the focus and
    // the message has been shown.
    bool ValidatePeriodEdit();
    bool ValidateYearEdit();
    InvReportChoice choice() const;

    struct Subtype {
        int id, typeId;
        QString name;
    };
    std::vector<Subtype> subtypes_;  // by name
    ui::WizardOptionRows optionRows_;
    QWidget *rowPeriod_ = nullptr, *rowWarehouse_ = nullptr, *rowItemType_ = nullptr, *rowSubtype_ = nullptr;
};

}  // namespace vorlix::inventory
