// The dialog of the voucher line import: the file to read, loaded into the
// staging table on OK. Created for each import and shown modally.
#pragma once

#include <QDialog>

class QLineEdit;
class QLabel;
class QProgressBar;

namespace vorlix::ledger {

class TfrmImportJVData : public QDialog {
    Q_OBJECT

public:
    explicit TfrmImportJVData(QWidget* parent = nullptr);

    QLineEdit* editFileFrom = nullptr;

    void btnSelectClick();
    // Refuses a bad file name (the dialog stays open); otherwise loads the file
    // and closes with Accepted, also after a load error (which is shown).
    void btnOKClick();

private:
    QLabel* statusText_ = nullptr;
    QProgressBar* progress_ = nullptr;
};

}  // namespace vorlix::ledger
