/*
 * Tests the asset that FAT names, partly on the record in FAI and partly by asking the database.
 * HasAssetToApprove fills FAI; IsFirstAddition looks at that buffer without reading it, so the
 * asset must have been fetched before.
 */
#include "ruzol/transactions/asset_checks.h"

#include "ruzol/windows/structure.h"

namespace kestrova::ruzol {
namespace {

// The comparison stands in front of the period: >= with period 12 asks for PeriodID >= 12. Balance
// rows whose four depreciation amounts are all 0 do not count.
Answer AssetDepreciated(const sql::Fragment& comparison, int periodId, const OnError& onError) {
    return Probe(sql::format("select 1 where exists(select * from DBA.FA_Balance where FA_ID = {} and PeriodID {} {}"
                             " and (Depr1 <> 0 or Depr2 <> 0 or DeprTax1 <> 0 or DeprTax2 <> 0))",
                             FAT.FA_ID, comparison, periodId),
                 onError);
}

} // namespace

bool HasAssetToApprove() {
    return FAI.Fetch(FAT.FA_ID) || Refuse(MissingAsset);
}

bool HasUndisposedAssetToApprove(const std::string& refusal) {
    return HasAssetToApprove() && (FAI.Disposed != 1 || Refuse(refusal));
}

bool IsFirstAddition() {
    if (FAI.Added != 1)
        return true;
    // Under a partial rule this very addition may have brought the asset in, before all its approvers have come.
    const std::string unapproved =
        sql::format("select 1 - Approved from DBA.FA_Trans where SiteID = {} and Sys = {}", FAT.SiteID, FAT.Sys);
    // The query gives 0 for an approved transaction and 1 for an unapproved one, and it is the 1
    // that refuses.
    return RefuseIf(Probe(unapproved, OnError::Box()),
                    "Cannot approve because this item has been added by a previous transaction");
}

bool AssetHoldsQuantity(const OnError& onError) {
    const std::string held = sql::format("select Qty from DBA.FA_Item where FA_ID = {}", FAT.FA_ID);
    Var<Decimal> quantity;
    // Disposing of everything is allowed: 5 of 5 passes, 6 of 5 is refused. A failed read gives
    // false without the quantity message.
    return SqlPassThrough(quantity, held, onError) && (FAT.Qty.get() <= quantity.get() || Refuse(QuantityAboveAssets));
}

Answer AssetDepreciatedFrom(int periodId, const OnError& onError) {
    return AssetDepreciated({">="}, periodId, onError);
}

bool UndepreciatedInOwnPeriod() {
    return RefuseIf(AssetDepreciated({"="}, FAT.PeriodID, OnError::Box()),
                    "Cannot unapprove because this item has already been depreciated");
}

} // namespace kestrova::ruzol
