/*
 * Runs the list of additions with its own conditions for posting, unposting and approving; the
 * rest comes from TransactionBrowse. Posting can depend on an inventory document being posted
 * first, and unposting on the asset not having been depreciated.
 */
#include "ruzol/transactions/asset_checks.h"
#include "ruzol/transactions/transaction_browse.h"

namespace kestrova::ruzol {
namespace {

enum InventoryKind { Receiving = 1, InventoryCreditAdjustment = 6 };

/// An addition that the inventory module has generated waits for the document that it comes from.
bool InventoryDocumentIsPosted() {
    const std::string unposted = sql::format("select b.Transcode from DBA.INTransDtl as a join DBA.INTransHdr as b"
                                             " where a.FA_No = {} and b.Void_ = 0 and b.Posted = 0",
                                             FAT.TrNo);
    if (!SqlPassThrough(DUM.ResultLong, unposted, OnError::FileError()))
        return false;
    // No unposted document means no row, and the cleared field then reads as 0 and falls to the
    // default. A failed query does not get this far and blocks the posting.
    switch (DUM.ResultLong) {
    case Receiving:
        return Refuse("IN Receving must be posted first", "Warning");
    case InventoryCreditAdjustment:
        return Refuse("IN Credit Adjustment must be posted first", "Warning");
    default:
        return true;
    }
}

class AdditionList : public TransactionBrowse {
public:
    using TransactionBrowse::TransactionBrowse;

private:
    bool MayPost() override { return !TabSystem() || InventoryDocumentIsPosted(); }

    bool MayUnpost() override {
        return RefuseIf(AssetDepreciatedFrom(FAT.PeriodID, OnError::Box()),
                        "Cannot unpost because this item has already been depreciated!");
    }

    // The tests come first, so the record is updated after they have passed.
    bool MayApprove() override { return HasAssetToApprove() && IsFirstAddition() && FAT.Update(); }
};

} // namespace

void TFA_ADDITION() {
    RunTransactionList<AdditionList>(Addition);
}

} // namespace kestrova::ruzol
