#include "ruzol/windows/item_history.h"

#include "ruzol/frame/procedure.h"
#include "ruzol/shared/rights.h"

#include <algorithm>

namespace kestrova::ruzol {
namespace {

/// A transfer names its assets on its lines, each at most once, and every other kind in its header. Asked as a union,
/// both are found by index. A draft is a transfer whose form has not been saved yet.
std::string TransactionsOf(const std::string& assetId) {
    return sql::format(R"(FAT."Void_" = 0 and FAT."Draft" = 0 and (FAT."SiteID", FAT."Sys") in)"
                       " (select SiteID, Sys from DBA.FA_Trans where Transcode <> 20 and FA_ID = {0}"
                       " union select SiteID, Sys from DBA.FA_TransDtl where FA_ID = {0})",
                       assetId);
}

} // namespace

void TFAITEMHISTORY() {
    ItemHistoryWindow w;
    ListProcedure procedure("TFAItemHistory", w, FAT);
    procedure.list.AddRelation({FAT2, {FAT.TrType}});
    procedure.list.SetGlobalFilter(TransactionsOf(FAI.FA_ID));

    SortChoices choices = SortChoicesOf(w.list);
    const auto currency = std::find_if(choices.begin(), choices.end(),
                                       [](const auto& choice) { return &choice.second.get() == &FAT.CurrencyID; });
    choices.erase(currency, choices.end()); // Neither it nor the amounts after it are offered.
    procedure.SetSortChoices(choices);

    Rights rights(procedure, "TFAItemHistory");
    procedure.Run();
}

} // namespace kestrova::ruzol
