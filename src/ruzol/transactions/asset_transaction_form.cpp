/*
 * Keeps the asset displays and the converted amounts in step with what is typed on a form for one
 * asset. Changes of rate, currency or amount lead to Reconvert, which calls the virtual
 * ConvertAmount; conversionIsDue_ remembers a conversion that is still owed, and the approve
 * button's guard settles it first. The asset checks build on ShowAsset, which loads FAI, and end
 * in RefuseAsset when the asset will not do.
 */
#include "ruzol/transactions/asset_transaction_form.h"

#include "ruzol/transactions/asset_checks.h"
#include "ruzol/transactions/conversion.h"

namespace kestrova::ruzol {

AssetTransactionForm::AssetTransactionForm(const TransactionKind& kind, AssetTransactionWindow& w, int system)
    : TransactionForm(kind, w, system), w_(w), currencies_(*this, w.currency, KVC, KVC.CurrencyID, KVC.CurrencyID) {
    LockWhenApproved({w.asset, w.assetLookup, w.currency, w.amount});
    LockWhenSystemGenerated({w.currency, w.amount});

    OnAccepted(w.rate.id, [this] { return Reconvert(); });
    OnAccepted(w.currency, [this] { return w_.currency.blank() ? StopAt(w_.currency) : Reconvert(); });
    OnAccepted(w.amount, [this] { return TakeAmount(); });
    // Typing a tax rate only marks the amounts as out of date; the next Reconvert clears the mark.
    OnEdited(w.taxRate.id, [this] { conversionIsDue_ = true; });
    // Approving stores the form without the pass of OK, and would fix the amounts as they stand.
    OnAccepted(w.approval.approve, [this] { return conversionIsDue_ ? TakeAmount() : Level::Proceed; });
}

void AssetTransactionForm::PrimeFields() {
    TransactionForm::PrimeFields();
    FAT.Qty = 1;
}

void AssetTransactionForm::ShowRecord() {
    TransactionForm::ShowRecord();
    ShowAsset();
}

/// A refused rate ID or asset has been cleared. Cancel would not bring it back, and without a rate the amounts are 0.
bool AssetTransactionForm::FitToStoreEarly() const {
    return FAT.XRPeriod != 0 && FAT.XRPeriodTax != 0 && !FAT.FA_ID.blank();
}

Level AssetTransactionForm::TakeAmount() {
    // Marked before the test, so that a refused amount stays due and the approve button stops on
    // it again.
    conversionIsDue_ = true;
    return AmountIsValid() ? Reconvert() : StopAt(w_.amount);
}

Level AssetTransactionForm::Reconvert() {
    conversionIsDue_ = !ConvertAmount();
    return ProceedIf(!conversionIsDue_);
}

bool AssetTransactionForm::ConvertAmount() {
    // The approvers are rebuilt after the new amounts are in FAT, and not at all when the
    // conversion failed.
    return AmountConversion(kind_) && RebuildApprovers();
}

bool AssetTransactionForm::ShowAsset() {
    const bool found = FAI.Fetch(FAT.FA_ID);
    w_.description.value = FAI.Description;
    w_.heldQuantity.value = FAI.Qty;
    w_.unit.value = FAI.UnitID;
    return found;
}

Level AssetTransactionForm::RefuseAsset() {
    FAT.FA_ID.clear();
    ShowAsset();
    return StopAt(w_.asset);
}

Level AssetTransactionForm::RequireAssetInService() {
    // ShowAsset has to come first, as it reads the FAI fields that the other tests look at.
    const bool inService = ShowAsset() && FAI.Added != 0 && FAI.Disposed != 1 && FAI.EntityID == FAT2.EntityID;
    return inService ? Level::Proceed : RefuseAsset();
}

Level AssetTransactionForm::RequireUndepreciatedAsset() {
    if (LookupUnknown(w_.asset, FAI, FAI.FA_ID, SELECTFAITEMDISP) != Level::Proceed) {
        ShowAsset();
        return Level::Stop;
    }
    if (RequireAssetInService() != Level::Proceed)
        return Level::Stop;
    // With current period 12, depreciation in 12 or 13 refuses the asset, while depreciation in 11
    // does not.
    if (AssetDepreciatedFrom(GLO.CURRENTPERIOD, OnError::Box("Check Calculate Depreciation = ")) != Answer::Yes)
        return Level::Proceed;
    Message("Cannot choose this FA ID, because depreciation journal for this period or next period are created.",
            "Warning", IconError);
    return RefuseAsset();
}

bool AssetTransactionForm::HasQuantity(Entry& quantity) {
    if (FAT.Qty > 0)
        return true;
    window.select(quantity);
    return Refuse("Minimum Quantity is 1");
}

} // namespace kestrova::ruzol
