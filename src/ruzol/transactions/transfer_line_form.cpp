// The form of one line of the transfer in FAT.
#include "ruzol/frame/procedure.h"
#include "ruzol/transactions/approval.h"
#include "ruzol/transactions/remarks.h"
#include "ruzol/transactions/transfer_checks.h"
#include "ruzol/windows/transfer.h"

#include <algorithm>

namespace kestrova::ruzol {
namespace {

// Asks the database by the key in FAT4, so it can run before the asset is fetched. The date limit
// is inclusive: a matching transaction dated the 10th admits a transfer of the 10th but not one of
// the 9th.
bool InServiceOnTransferDate() {
    const std::string inService =
        sql::format("select 1 where exists(select * from DBA.FA_Item i join DBA.FA_Trans t on (t.FA_ID = i.FA_ID)"
                    " where i.FA_ID = {} and i.Disposed = 0 and i.Added = 1"
                    " and t.Transcode = 1 and t.Approved = 1 and t.TrDate <= {})",
                    FAT4.FA_ID, FAT.TrDate);
    // Anything but a clear Yes refuses the asset.
    return Probe(inService, OnError::Ignore()) == Answer::Yes;
}

// Passes a move that is not ticked; a ticked one with old value D1 takes just the assets that are
// in D1.
bool HasOldValue(const Move& move) {
    return move.ticked != 1 || move.ofAsset == move.from;
}

bool StandsAtOtherSite() {
    return FAL.Fetch(FAI.LocationID) && LocationIsOfOtherSite();
}

/// Leaves the asset in FAI.
bool AssetMayMove() {
    // FAI must be fetched before the tests that follow, which compare its entity, old values and
    // location. LineMayTakeAsset comes last, so the database's own check is asked just for assets
    // that passed the rest.
    return InServiceOnTransferDate() && FAI.Fetch(FAT4.FA_ID) && FAI.EntityID == FAT2.EntityID &&
           std::ranges::all_of(Moves(), HasOldValue) && !StandsAtOtherSite() && LineMayTakeAsset();
}

class TransferLineForm : public FormProcedure {
public:
    explicit TransferLineForm(TransferLineWindow& w)
        : FormProcedure("fTTransferDtl", w, FAT4), w_(w),
          rights_(*this, "fTTransferDtl", "Access|Insert Remarks|Change Remarks|Delete Remarks|Additional Remarks"),
          remarks_(*this, w.remarks, rights_, RemarksList::OfTransferLine) {
        rights_.Hides("Additional Remarks", w.remarksTab);
        Prime(FAT4.SiteID, FAT.SiteID);
        Prime(FAT4.Sys, FAT.Sys);
        AddLookup(w.assetLookup, FAI.FA_ID, [] { SELECTFAITEMTRF(FAT.TrDate, TypeSiteID()); });
        OnEdited(w.asset, [this] { return LineAssetCheck(); });
        OnAccepted(w.remarks.update.insert, [this] { return StoreForRemarks(); });
        Require({w.asset});
    }

private:
    Level Init() override {
        // The asset check reads the entity from FAT2, so the type must be in its buffer before an
        // asset is entered.
        FAT2.Fetch(FAT.TrType);
        if (Request == RequestChange) {
            FAI.Fetch(FAT4.FA_ID);
            ShowAsset();
            FixAsset();
            enable({w_.remark, w_.ok}, !ApprovalLock());
        }
        return Level::Proceed;
    }

    void ShowAsset() {
        w_.description.value = left(FAI.Description.get(), 50);
        w_.unit.value = left(FAI.UnitID.get(), 5);
    }

    void FixAsset() { disable({w_.asset, w_.assetLookup}); }

    Level LineAssetCheck() {
        const bool refused = !FAT4.FA_ID.blank() && !AssetMayMove();
        // A refused asset then takes the same path as a blank one: FAI is cleared, so the
        // description, unit and quantity below do not stay behind from the asset that was turned
        // down.
        if (refused)
            FAT4.FA_ID.clear();
        if (FAT4.FA_ID.blank())
            FAI.Clear();
        ShowAsset();
        FAT4.Qty = FAI.Qty;
        return refused ? StopAt(w_.asset) : Level::Proceed;
    }

    /// Remarks need the number that a line gets when it is stored. Unless OK follows, Kill takes the line back.
    Level StoreForRemarks() {
        if (FAT4.Stored())
            return Level::Proceed;
        if (w_.asset.blank())
            return StopAt(w_.asset);
        if (!FAT4.Insert())
            return Level::Stop;
        storedForRemarks_ = true;
        FixAsset();
        return Level::Proceed;
    }

    bool HasChanges() const override { return storedForRemarks_ || FormProcedure::HasChanges(); }

    void Kill() override {
        if (storedForRemarks_ && Response != ResponseCompleted)
            FAT4.Delete();
    }

    TransferLineWindow& w_;
    // Declared before remarks_, whose constructor is given these rights.
    Rights rights_;
    RemarksList remarks_;
    bool storedForRemarks_ = false;
};

} // namespace

// FAT must hold the transfer already, as the constructor primes the line's SiteID and Sys from it.
void FTTRANSFERDTL() {
    TransferLineWindow w;
    TransferLineForm(w).Run();
}

} // namespace kestrova::ruzol
