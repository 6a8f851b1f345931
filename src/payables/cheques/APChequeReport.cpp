/*
 * Lays out and fills the printed cheques. The constructor places one set of labels on a detail
 * band as tall as the page; before each printing of the band, prepare refills those same labels
 * from the form that FormRows stands on. Since the labels are reused, whatever one form sets or
 * hides has to be set again for the next. The face labels and the VOID labels share places on the
 * form, and the continuation flag decides which group shows.
 */
#include "payables/cheques/APChequeReport.h"

#include "engine/DisplayFormat.h"
#include "payables/cheques/AmountInWords.h"
#include "report/engine/DesignUnits.h"
#include "report/engine/ReportData.h"
#include "report/engine/ReportLabel.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"

#include <QLocale>
#include <algorithm>
#include <array>

namespace vorlix::payables {

using report::ReportLabel;

namespace {

using report::px;

// Tops of the two stubs, in the same 1/96 inch units as the other positions.
constexpr int kStubTops[2] = {357, 684};

QString dateText(const QDate& date) {
    return engine::formatDate(date, "dd MMM yy");
}

// The forms as the report's rows; the band reads the current form.
class FormRows : public report::ReportData {
  public:
    explicit FormRows(const std::vector<ChequeForm>& forms) : forms_(forms) {}
    void first() override { row_ = 0; }
    void next() override {
        if (row_ < forms_.size())
            ++row_;
    }
    void prior() override { --row_; }
    bool eof() const override { return row_ >= forms_.size(); }
    // Empty on purpose: the labels get their captions from prepare, not from named fields.
    QVariant value(const QString&) const override { return {}; }
    // Past the last row this still gives the last form, so a read at eof stays in range. There
    // must be at least one form.
    const ChequeForm& current() const { return forms_[std::min(row_, forms_.size() - 1)]; }

  private:
    const std::vector<ChequeForm>& forms_;
    size_t row_ = 0;
};

}  // namespace

// Pointers to labels held by the detail band, grouped by how prepare treats them. Defined here so
// that the header needs no label types.
struct TrptAPCheque::Fields {
    struct StubRow {
        ReportLabel *invoiceNo, *invoiceDate, *amount;
    };
    struct Stub {
        ReportLabel* vendorName;
        std::array<StubRow, ChequeRun::kStubRows> rows;
    };
    ReportLabel *chequeNo, *amountLine, *date, *amount, *vendorName, *address1, *address2, *cityStateZip,
        *country;
    std::vector<ReportLabel*> canadaDate;  // "DATE", the legend and the boxes
    std::array<ReportLabel*, 8> dateBoxes{};
    std::vector<ReportLabel*> face;  // shown on cheques only
    std::vector<ReportLabel*> voids;  // shown on continuation forms only
    std::array<Stub, 2> stubs;
};

TrptAPCheque::TrptAPCheque(const std::vector<ChequeForm>& forms, const QString& userCountry)
    : rows_(std::make_unique<FormRows>(forms)), fields_(std::make_unique<Fields>()),
      canada_(userCountry == "Canada") {
    title = _("AP Cheque");
    pageSetup.paper = report::Paper::Letter;
    pageSetup.margins = QMarginsF(3.048, 3.048, 12.7, 15.24);
    data = rows_.get();
    printIfEmpty = false;

    detail.heightMm = pageSetup.printableRectMm().height();
    // With a band of full page height, this puts each form on its own sheet.
    detail.newPageBefore = true;
    const QFont font("Arial", 10);
    auto label = [this, &font](double left, double top, double width, Qt::Alignment align = Qt::AlignLeft,
                              const QString& text = {}) -> ReportLabel& {
        auto& element = detail.add<ReportLabel>(QRectF(px(left), px(top), px(width), px(17)), text);
        element.font = font;
        element.alignment = align | Qt::AlignVCenter;
        return element;
    };
    // Fields that grow with their text get the width left to the form's edge.
    constexpr double kGrows = 400;
    Fields& f = *fields_;
    f.chequeNo = &label(680, 50, 73, Qt::AlignRight);
    f.amountLine = &label(104, 117, 600);
    f.date = &label(500, 160, 70);
    f.amount = &label(620, 160, 100, Qt::AlignRight);
    f.vendorName = &label(60, 179, 300);
    f.address1 = &label(60, 196, 300);
    f.address2 = &label(60, 213, kGrows);
    f.cityStateZip = &label(60, 230, 300);
    f.country = &label(60, 247, 300);
    f.face = {f.amountLine, f.date, f.amount, f.vendorName, f.address1, f.address2, f.cityStateZip, f.country};
    if (canada_) {
        // The boxes replace the single date. It must also leave the face group, or prepare would
        // make it visible again on the next cheque.
        f.date->visible = false;
        f.face.erase(std::find(f.face.begin(), f.face.end(), f.date));
        f.canadaDate.push_back(&label(520, 89, 60, Qt::AlignLeft, _("DATE")));
        const char* legend[] = {N_("D"), N_("D"), N_("M"), N_("M"), N_("Y"), N_("Y"), N_("Y"), N_("Y")};
        for (int i = 0; i < 8; ++i) {
            // Boxes stand 20 units apart: the first at 590, the eighth at 730, each with its
            // legend letter 17 units below.
            f.dateBoxes[i] = &label(590 + 20 * i, 89, 20);
            f.canadaDate.push_back(f.dateBoxes[i]);
            f.canadaDate.push_back(&label(590 + 20 * i, 106, 20, Qt::AlignLeft, _(legend[i])));
        }
        // As part of the face, the boxes and legend disappear on continuation forms too.
        f.face.insert(f.face.end(), f.canadaDate.begin(), f.canadaDate.end());
    }
    // These sit on the rows of the amount line, date, amount and vendor name, which are hidden
    // whenever these show.
    f.voids = {&label(64, 117, 100, Qt::AlignRight, _("***** VOID *****")),
               &label(500, 160, 70, Qt::AlignLeft, _("*** VOID ***")),
               &label(620, 160, 100, Qt::AlignRight, _("***** VOID *****")),
               &label(68, 179, 300, Qt::AlignLeft, _("********** VOID **********"))};
    for (int s = 0; s < 2; ++s) {
        Fields::Stub& stub = f.stubs[s];
        stub.vendorName = &label(300, kStubTops[s], kGrows);
        for (int n = 1; n <= ChequeRun::kStubRows; ++n) {
            const double top = kStubTops[s] + 17 * n;
            stub.rows[n - 1] = {&label(30, top, 89), &label(120, top, 69), &label(190, top, 99, Qt::AlignRight)};
        }
    }
    detail.beforePrint = [this](report::ReportBand&, bool&) {
        // The cast holds because the constructor itself made rows_ a FormRows.
        prepare(static_cast<FormRows&>(*rows_).current());
    };
}

// Defined here, where Fields is complete, as its unique_ptr needs for deletion.
TrptAPCheque::~TrptAPCheque() = default;

void TrptAPCheque::prepare(const ChequeForm& form) {
    Fields& f = *fields_;
    const ChequePayment& p = *form.payment;
    for (ReportLabel* element : f.face)
        element->visible = !form.continuation;
    for (ReportLabel* element : f.voids)
        element->visible = form.continuation;
    f.chequeNo->caption = QString::number(form.shownNumber);
    // A continuation form leaves the old face captions in place; they are hidden, and the next
    // cheque overwrites them.
    if (!form.continuation) {
        f.amountLine->caption = AmountInWords(100, p.amount) + " " + p.currencyName;
        f.amount->caption = canada_ ? QLocale().toCurrencyString(p.amount.toDouble())
                                    : engine::formatMoney(p.amount, ui::kAmountFormat);
        f.date->caption = dateText(p.date);
        // Day, month and year without separators: 5 March 2024 becomes "05032024", one digit to a
        // box.
        const QString digits = p.date.toString("ddMMyyyy");
        // The canada_ test is needed because the boxes are null pointers elsewhere.
        for (int i = 0; i < 8 && canada_; ++i)
            f.dateBoxes[i]->caption = digits.mid(i, 1);
        f.vendorName->caption = p.vendorName;
        f.address1->caption = p.addressLine1;
        f.address2->caption = p.addressLine2;
        f.cityStateZip->caption = p.cityStateZip;
        f.country->caption = p.country;
        // No blank line where the second address line is empty.
        const double shift = p.addressLine2.isEmpty() ? 17 : 0;
        // Both tops are worked out from the fixed 230 and 247, not from where the label is now, so
        // shifts do not add up from cheque to cheque. Without a second address line they become
        // 213 and 230.
        f.cityStateZip->rect.moveTop(px(230 - shift));
        f.country->rect.moveTop(px(247 - shift));
    }
    // Both stubs carry the same invoice lines.
    for (Fields::Stub& stub : f.stubs) {
        stub.vendorName->caption = p.vendorName;
        for (int n = 0; n < ChequeRun::kStubRows; ++n) {
            const Fields::StubRow& row = stub.rows[n];
            const bool used = n < form.lineCount;
            for (ReportLabel* element : {row.invoiceNo, row.invoiceDate, row.amount}) {
                element->visible = used;
                element->caption.clear();
            }
            if (!used)
                continue;
            const ChequeLine& line = p.lines[form.firstLine + n];
            row.invoiceNo->caption = line.invoiceNo;
            row.invoiceDate->caption = dateText(line.invoiceDate);
            row.amount->caption = engine::formatMoney(line.amount, ui::kAmountFormat);
        }
    }
}

}  // namespace vorlix::payables
