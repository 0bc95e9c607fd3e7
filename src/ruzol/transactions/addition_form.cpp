/*
 * Runs the entry form for an addition, on top of the checks and the saving that
 * AssetTransactionForm provides. The constructor wires the window's controls to locks, lookups and
 * checks; the overrides add what an addition needs when a record is shown, saved, approved or
 * unapproved. The fields are edited in the FAT buffer, while FAI holds the asset and FAT2 tells
 * whether the addition is an opening balance, which brings the acquisition date and the
 * accumulated depreciation into view.
 */
#include "ruzol/transactions/asset_checks.h"
#include "ruzol/transactions/asset_transaction_form.h"
#include "ruzol/transactions/conversion.h"

namespace kestrova::ruzol {
namespace {

// The transaction's own key is left out, or an addition that is edited again would find itself.
bool NamedByAnotherAddition() {
    return Probe(sql::format("select 1 where exists(select * from DBA.FA_Trans where FA_ID = {} and TransCode = 1"
                             " and Void_ = 0 and not (SiteID = {} and Sys = {}))",
                             FAT.FA_ID, FAT.SiteID, FAT.Sys),
                 OnError::Box("FA Addition - check FA IF : ")) == Answer::Yes;
}

// The first test sees an asset named in a transaction's header, the second one that stands in the
// detail lines of a transaction with code 20.
Answer UsedInOtherTransactions() {
    return Probe(sql::format("select 1 where exists(select * from DBA.FA_Trans where FA_ID = {0} and Void_ = 0"
                             "                        and not (SiteID = {1} and Sys = {2}))"
                             " or exists(select * from DBA.FA_TransDtl join DBA.FA_Trans as t using (SiteID, Sys)"
                             "           where FA_TransDtl.FA_ID = {0} and t.TransCode = 20 and t.Void_ = 0)",
                             FAT.FA_ID, FAT.SiteID, FAT.Sys),
                 OnError::Box());
}

/// Both books convert their accumulated depreciation at the commercial rate.
Level ConvertDepreciation(DecimalField& inCurrency1, DecimalField& inCurrency2) {
    return ProceedIf(Convert(Addition, {{inCurrency2, "NetAmt1", FAT.XRPeriod, GLO.CCY1, GLO.CCY2, inCurrency1}}));
}

Level TakeCommercialDepreciation() {
    // With one currency the entered amount serves both books: 500 in AccDepr1 also fills
    // AccDeprTax1 and AccDeprTax2, and the conversion below sees to AccDepr2.
    if (GLO.CCY1 == GLO.CCY2)
        FAT.AccDeprTax1 = FAT.AccDeprTax2 = FAT.AccDepr1;
    return ConvertDepreciation(FAT.AccDepr1, FAT.AccDepr2);
}

class AdditionForm : public AssetTransactionForm {
public:
    AdditionForm(AdditionWindow& w, int system) : AssetTransactionForm(Addition, w, system), w_(w) {
        FourAmounts& depreciation = w.depreciation;
        rights_.Disables("Qty", w.quantity);
        RereadRightsOn(w.asset);
        LockWhenApproved({w.quantity, w.acquired, w.lineNo, depreciation.amount1, depreciation.amount2,
                          depreciation.tax1, depreciation.tax2});
        LockWhenSystemGenerated({w.lineNo});
        w.lineNo.disable(Request == RequestInsert);
        show({w.acquiredGroup, w.depreciationGroup}, false);

        OnEdited(w.type, [this] { ShowOpeningBalance(); });
        AddLookup(w.assetLookup, FAI.FA_ID, SELECTFAITEMADD);
        OnAccepted(w.asset, [this] { return CheckAsset(); });
        OnAccepted(w.acquired, [this] { return CheckAcquired(); });
        OnEdited(depreciation.amount1, TakeCommercialDepreciation);
        OnEdited(depreciation.tax1, [] { return ConvertDepreciation(FAT.AccDeprTax1, FAT.AccDeprTax2); });
    }

private:
    void ShowRecord() override {
        AssetTransactionForm::ShowRecord();
        ShowOpeningBalance();
    }

    void ShowOpeningBalance() { show({w_.acquiredGroup, w_.depreciationGroup}, FAT2.OpenBal_ == 1); }

    Level CheckAsset() {
        // An approved transaction keeps its asset unquestioned. Otherwise the order matters:
        // ShowAsset comes ahead of the tests on FAI, and the query for other additions is sent
        // last, for an asset that passed the rest.
        const bool fits = ApprovalLock() ||
                          (ShowAsset() && FAI.Added != 1 && FAI.EntityID == FAT2.EntityID && !NamedByAnotherAddition());
        return fits ? Level::Proceed : RefuseAsset();
    }

    /// An opening balance brings an asset that was acquired by the transaction's date: a later one would keep it out
    /// of every depreciation until then.
    Level CheckAcquired() {
        // A blank acquisition date passes here and is caught by CheckBeforeSaving. Equal dates
        // pass too: with a transaction on 10 May, 10 May is accepted and 11 May refused.
        if (!w_.acquired.visible() || FAT.Date_Acquired.blank() || FAT.TrDate.blank() ||
            FAT.Date_Acquired.get() <= FAT.TrDate.get())
            return Level::Proceed;
        Message("Date Acquired must not be after the transaction date", "Error", IconError);
        return StopAt(w_.acquired);
    }

    Level CheckBeforeSaving() override {
        if (AssetTransactionForm::CheckBeforeSaving() != Level::Proceed)
            return Level::Stop;
        if (w_.acquired.visible() && w_.acquired.blank())
            return StopAt(w_.acquired);
        return ProceedIf(FAT.Approved == 1 || HasQuantity(w_.quantity));
    }

    bool MayApprove(Approving how) override {
        // Store stands last, so it is not called for an addition that IsFirstAddition turns down.
        return HasAssetToApprove() && (how == Approving::Immediately || (IsFirstAddition() && Store()));
    }

    bool MayApproveInTurn(Approving how) override { return how == Approving::Immediately || HasQuantity(w_.quantity); }

    bool MayUnapproveInTurn() override {
        // The second message cannot follow the first, because a refusal ends the tests.
        return RefuseIf(AssetDepreciatedFrom(FAT.PeriodID, OnError::Box()),
                        "Cannot unapprove because this item has already been depreciated!") &&
               RefuseIf(UsedInOtherTransactions(),
                        "Cannot unapprove because this item has been used in other transactions!");
    }

    AdditionWindow& w_;
};

} // namespace

void FTFAADDITION(int system) {
    AdditionWindow w;
    AdditionForm(w, system).Run();
}

} // namespace kestrova::ruzol
