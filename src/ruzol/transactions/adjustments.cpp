// Debit and credit adjustments, which raise and lower an asset's value against a contra account.
#include "ruzol/transactions/asset_checks.h"
#include "ruzol/transactions/asset_transaction_form.h"
#include "ruzol/transactions/contra_account.h"
#include "ruzol/transactions/transaction_browse.h"

namespace kestrova::ruzol {
namespace {

// Serves both kinds of adjustment; RunTransactionList is told which one.
class AdjustmentList : public TransactionBrowse {
public:
    using TransactionBrowse::TransactionBrowse;

private:
    bool MayApprove() override { return HasUndisposedAssetToApprove(AdjustedAssetIsDisposed); }
};

// Shared by the debit and the credit form, which add their own checks on the asset in their
// constructors. The contra account is shown by contra_, which works on this form and the same
// window, so ShowRecord must pass the call on to it.
class AdjustmentForm : public AssetTransactionForm {
protected:
    AdjustmentForm(const TransactionKind& kind, AdjustmentWindow& w, int system)
        : AssetTransactionForm(kind, w, system), w_(w), contra_(*this, w) {
        AddLookup(w.assetLookup, FAI.FA_ID, SELECTFAITEMDISP);
    }

private:
    void ShowRecord() override {
        AssetTransactionForm::ShowRecord();
        contra_.ShowRecord();
    }

    // Zero is refused, but a negative amount passes: -50 is valid here.
    bool AmountIsValid() const override { return FAT.NetAmt != 0; }

    Level CheckBeforeSaving() override {
        if (AssetTransactionForm::CheckBeforeSaving() != Level::Proceed)
            return Level::Stop;
        // The tests stop at the first that holds: an approved transaction is not checked again,
        // and Disposed is read once Fetch has found the asset. An asset that is not found passes
        // here.
        if (FAT.Approved == 1 || !FAI.Fetch(FAT.FA_ID) || FAI.Disposed != 1)
            return Level::Proceed;
        Message("Cannot use this item because it has been disposed!", "Error", IconError);
        return StopAt(w_.asset);
    }

    bool MayApprove(Approving how) override {
        // Approving on the tab with FAI.Added at 1 stores the record first, and a failed Store
        // ends the approval. With Added at 0, or when approving immediately, nothing is stored
        // here.
        if (!HasAssetToApprove() || (how == Approving::OnTab && FAI.Added == 1 && !Store()))
            return false;
        return FAI.Disposed != 1 || Refuse(AdjustedAssetIsDisposed);
    }

    bool MayUnapproveInTurn() override { return UndepreciatedInOwnPeriod(); }

    AdjustmentWindow& w_;
    ContraAccount contra_;
};

struct DebitAdjustmentForm : AdjustmentForm {
    DebitAdjustmentForm(AdjustmentWindow& w, int system) : AdjustmentForm(DebitAdjustment, w, system) {
        RereadRightsOn(w.asset);
        OnEdited(w.asset, [this] { return RequireAssetInService(); });
    }
};

struct CreditAdjustmentForm : AdjustmentForm {
    CreditAdjustmentForm(AdjustmentWindow& w, int system) : AdjustmentForm(CreditAdjustment, w, system) {
        RereadRightsOn(w.contraLookup);
        RereadRightsOn(w.assetLookup);
        LockWhenApproved({w.contraLookup});
        // The debit form calls RequireAssetInService at this point; a credit calls
        // RequireUndepreciatedAsset instead.
        OnEdited(w.asset, [this] { return RequireUndepreciatedAsset(); });
    }
};

} // namespace

void TFADEBITADJUSTMENT() {
    RunTransactionList<AdjustmentList>(DebitAdjustment);
}

void TFA_CREDITADJUSTMENT() {
    RunTransactionList<AdjustmentList>(CreditAdjustment);
}

void FTFADEBITADJUSTMENT(int system) {
    AdjustmentWindow w(DebitAdjustment);
    DebitAdjustmentForm(w, system).Run();
}

void FTFACREDITADJUSTMENT(int system) {
    AdjustmentWindow w(CreditAdjustment);
    CreditAdjustmentForm(w, system).Run();
}

} // namespace kestrova::ruzol
