/*
 * Repairs and then optimises the company's tables in two passes over one fixed list. Errors from
 * the engine or the progress callback are not caught, so the first one ends the run where it
 * stands. An error in the first pass means that no table has been optimised.
 */
#include "PackRun.h"

#include "engine/Database.h"

namespace vorlix::maintenance {

const QStringList& PackRun::tables() {
    // Built at the first call and shared afterwards. The size of this list also sets
    // progressSteps(), so a table added here lengthens the progress range by itself.
    static const QStringList names = {
        "JVDet.DAT",    "JV.DAT",       "JVCtl.DAT",                                                        //
        "APInvChq.DAT", "APInvDet.DAT", "APInv.DAT",    "APInvCtl.DAT",    "APCheq.DAT",   "APChqCtl.DAT",  //
        "ARInvPmt.DAT", "ARInvDet.DAT", "ARInv.DAT",    "ARInvCtl.DAT",    "ARPmt.DAT",    "ARPmtCtl.DAT",  //
        "VBalance.DAT", "VContact.DAT", "Vendor.DAT",   "VendCtl.DAT",     "VendType.DAT",                  //
        "CBalance.DAT", "CContact.DAT", "Customer.DAT", "CustCtl.DAT",     "Salesman.DAT", "CusType.DAT",   //
        "Bank.DAT",     "Company.DAT",  "Currency.DAT",                                                     //
        "Item.DAT",     "ItemCtl.DAT",  "ItemType.DAT", "ItemSubtype.DAT", "Tax.DAT",                       //
        "GLActual.DAT", "GLBudget.DAT", "GLHist.DAT",   "GLAccnt.DAT",     "GLAcSub1.DAT", "GLAcSub2.DAT",
        "GLAcSub3.DAT",                                                                                    //
        "FStmtLAc.DAT", "FStmtLTo.DAT", "FStmtLin.DAT", "FStmt.DAT",       "FStmtCtl.DAT",                 //
        "Users.DAT",    "Warehse.DAT",                                                                     //
        "IBalance.DAT", "IHist.DAT",    "IReceipt.DAT", "IRecDet.DAT",     "IAdjust.DAT",  "IAdjDet.DAT",  //
        "Logo.DAT",     "VendGLAC.DAT",
    };
    return names;
}

// Every repair comes before the first optimise: optimising compacts the whole
// company file, which stops at any table still damaged.
void PackRun::run(const Progress& progress) {
    // The extra call that progressSteps() counts. The repairs report nothing, so a bar driven by
    // these calls stays at its first step until the first table is optimised.
    progress(QString());
    for (const QString& table : tables())
        db_.repairTable(table);
    for (const QString& table : tables()) {
        db_.optimiseTable(table);
        progress(table);
    }
}

}  // namespace vorlix::maintenance
