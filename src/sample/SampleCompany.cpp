// The generator's driver: date anchors, profile, and the fillers run in their
// fixed order inside one transaction, so a failing filler leaves no half-filled
// company behind (the dialog never regenerates a folder that holds a company).
#include "SampleCompany.h"

#include "Fillers.h"

#include "engine/Transaction.h"

#include <iterator>

namespace vorlix::sample {
namespace {

struct Filler {
    const char* table;
    void (*fill)(const SampleContext&);
};

// Alphabetical by table name, except that ItemType comes before ItemSubtype.
constexpr Filler kFillers[] = {
    {"APInv", fillAPInv},
    {"APInvCtl", fillAPInvCtl},
    {"APInvDet", fillAPInvDet},
    {"ARInv", fillARInv},
    {"ARInvCtl", fillARInvCtl},
    {"ARInvDet", fillARInvDet},
    {"Bank", fillBank},
    {"CBalance", fillCBalance},
    {"Company", fillCompany},
    {"Currency", fillCurrency},
    {"CustCtl", fillCustCtl},
    {"Customer", fillCustomer},
    {"CusType", fillCusType},
    {"FStmt", fillFStmt},
    {"FStmtCtl", fillFStmtCtl},
    {"FStmtLAc", fillFStmtLAc},
    {"FStmtLin", fillFStmtLin},
    {"FStmtLTo", fillFStmtLTo},
    {"GLAccnt", fillGLAccnt},
    {"GLBudget", fillGLBudget},
    {"IAdjDet", fillIAdjDet},
    {"IAdjust", fillIAdjust},
    {"IBalance", fillIBalance},
    {"IHist", fillIHist},
    {"IRecDet", fillIRecDet},
    {"IReceipt", fillIReceipt},
    {"Item", fillItem},
    {"ItemCtl", fillItemCtl},
    {"ItemType", fillItemType},
    {"ItemSubtype", fillItemSubtype},
    {"JV", fillJV},
    {"JVCtl", fillJVCtl},
    {"JVDet", fillJVDet},
    {"Logo", fillLogo},
    {"Salesman", fillSalesman},
    {"Tax", fillTax},
    {"VBalance", fillVBalance},
    {"VendCtl", fillVendCtl},
    {"Vendor", fillVendor},
    {"VendType", fillVendType},
    {"Warehse", fillWarehse},
};

}  // namespace

SampleCompany::SampleCompany(engine::Database& db, QString userCountry, QByteArray logoBitmap)
    : db_(db), userCountry_(std::move(userCountry)), logoBitmap_(std::move(logoBitmap)) {}

void SampleCompany::CreateSampleData(const QDate& today) {
    const SampleContext ctx{db_, SampleDates::fromToday(today), profileFor(userCountry_), logoBitmap_};
    engine::Transaction tx(db_, tablesWritten());
    for (const Filler& f : kFillers)
        f.fill(ctx);
    tx.commit();
}

QStringList SampleCompany::tablesWritten() {
    QStringList names;
    for (const Filler& f : kFillers)
        names << QLatin1String(f.table);
    return names;
}

}  // namespace vorlix::sample
