// The printed cheques ("AP Cheque") on preprinted continuous forms, Letter
// paper whatever the company's A4 setting: one page per form of the run, a
// cheque with its amount in words and two stubs of up to 16 invoice lines, or a
// "VOID" continuation form carrying on the stubs of the cheque before it.
// Positions are in 1/96 inch from the top-left of the printable area.
#pragma once

#include "payables/cheques/ChequeRun.h"
#include "report/engine/Report.h"

#include <memory>
#include <vector>

namespace vorlix::payables {

class TrptAPCheque : public report::Report {
  public:
    // `forms` must outlive the report. In Canada the date prints digit by digit in eight boxes.
    TrptAPCheque(const std::vector<ChequeForm>& forms, const QString& userCountry);
    ~TrptAPCheque() override;

  private:
    struct Fields;
    void prepare(const ChequeForm& form);

    std::unique_ptr<report::ReportData> rows_;
    std::unique_ptr<Fields> fields_;
    bool canada_;
};

}  // namespace vorlix::payables
