#include "ruzol/transactions/asset_checks.h"
#include "ruzol/transactions/asset_transaction_form.h"
#include "ruzol/transactions/conversion.h"
#include "ruzol/transactions/transaction_browse.h"

#include <utility>

namespace kestrova::ruzol {
namespace {

/// Under a partial rule a disposal takes effect before all its approvers have come. What it has taken from the asset
/// must not be held against the rest.
bool HasTakenEffect() {
    return FAT.Approved == 1;
}

class DisposalList : public TransactionBrowse {
public:
    using TransactionBrowse::TransactionBrowse;

private:
    bool MayApprove() override {
        return (HasTakenEffect() || HasUndisposedAssetToApprove(DisposedByEarlierTransaction)) && FAT.Update();
    }

    bool MayApproveInTurn() override { return HasTakenEffect() || AssetHoldsQuantity(OnError::Stop()); }
};

/// A disposal is approved on the book value of the whole asset, however much of it goes: the one that the database
/// gives it in this period, whether the balances have been carried there or not.
bool DisposalBookValue() {
    if (ApprovalLock())
        return true;
    if (!SqlPassThrough(VFA, sql::format("DBA.FA_AssetBalance({}, {})", FAT.FA_ID, GLO.CURRENTPERIOD), OnError::Box()))
        return false;
    FAT.NetAmt1 = VFA.NetBookValue1;
    FAT.NetAmt2 = VFA.NetBookValue2;
    FAT.NetAmt1Tax = VFA.NetBookValueTax1;
    FAT.NetAmt2Tax = VFA.NetBookValueTax2;
    return true;
}

class DisposalForm : public AssetTransactionForm {
public:
    explicit DisposalForm(DisposalWindow& w) : AssetTransactionForm(Disposal, w, 0), w_(w) {
        RereadRightsOn(w.asset);
        LockWhenApproved({w.quantity});
        AddLookup(w.assetLookup, FAI.FA_ID, [this] { PickAsset(); });
        OnEdited(w.asset, [this] { return TakeAsset(); });
        OnAccepted(w.asset, [this] { return ProceedIf(DisposalBookValue() && RebuildApprovers()); });
    }

private:
    Decimal ItemQty() const { return w_.heldQuantity.value; }

    void ShowRecord() override {
        AssetTransactionForm::ShowRecord();
        chosenAsset_ = FAT.FA_ID;
        ConvertAmount();
    }

    /// The dispose value is only shown in the company's currencies.
    bool ConvertAmount() override {
        return Convert(Disposal, {{w_.dispVal1.value, "DispVal1", FAT.XRPeriod, FAT.CurrencyID, GLO.CCY1, FAT.NetAmt},
                                  {w_.dispVal2.value, "DispVal2", FAT.XRPeriod, FAT.CurrencyID, GLO.CCY2, FAT.NetAmt}});
    }

    /// The entry is accepted after a cancelled lookup too, which must leave the asset and its quantity alone.
    void PickAsset() {
        SELECTFAITEMDISP();
        assetWasLeftAlone_ = GlobalResponse != ResponseCompleted && FAT.FA_ID == chosenAsset_;
    }

    Level TakeAsset() {
        if (std::exchange(assetWasLeftAlone_, false))
            return Level::Stop;
        const Level level = RequireUndepreciatedAsset();
        if (!FAT.FA_ID.blank())
            FAT.Qty = ItemQty();
        chosenAsset_ = FAT.FA_ID;
        return level;
    }

    Level RefuseAsset() override {
        FAT.NetAmt1 = FAT.NetAmt2 = FAT.NetAmt1Tax = FAT.NetAmt2Tax = 0;
        return AssetTransactionForm::RefuseAsset();
    }

    Level CheckBeforeSaving() override {
        return ProceedIf(AssetTransactionForm::CheckBeforeSaving() == Level::Proceed &&
                         (FAT.Approved == 1 || HasQuantity(w_.quantity)));
    }

    bool MayApprove(Approving) override {
        return (HasTakenEffect() || HasUndisposedAssetToApprove(DisposedByEarlierTransaction)) && Store();
    }

    /// Asks the database too, since another disposal may have lowered the quantity while the form was open.
    bool MayApproveInTurn(Approving how) override {
        if (HasTakenEffect())
            return true;
        const bool onTab = how == Approving::OnTab;
        if (FAT.Qty > 0 && FAT.Qty <= ItemQty())
            return AssetHoldsQuantity(onTab ? OnError::Box() : OnError::Stop());
        window.select(w_.quantity);
        return Refuse(onTab ? QuantityAboveAssets
                            : "Minimum Quantity is 1 and Maximum Quantity is " + ItemQty().text());
    }

    bool MayUnapproveInTurn() override { return UndepreciatedInOwnPeriod(); }

    DisposalWindow& w_;
    std::string chosenAsset_;
    bool assetWasLeftAlone_ = false;
};

} // namespace

void TFADISPOSAL() {
    RunTransactionList<DisposalList>(Disposal);
}

void FTFADISPOSAL() {
    DisposalWindow w;
    DisposalForm(w).Run();
}

} // namespace kestrova::ruzol
