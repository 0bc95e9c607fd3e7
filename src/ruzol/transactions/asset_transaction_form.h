#pragma once

#include "ruzol/transactions/transaction_form.h"
#include "ruzol/windows/asset_transactions.h"

namespace kestrova::ruzol {

/// The form of a transaction that concerns one asset, at an amount in a currency.
class AssetTransactionForm : public TransactionForm {
protected:
    AssetTransactionForm(const TransactionKind& kind, AssetTransactionWindow& w, int system);

    void PrimeFields() override;
    void ShowRecord() override;
    /// Whether the amount may be left as it was typed.
    virtual bool AmountIsValid() const { return true; }
    /// Follows a change of the rate ID, the currency or the amount. Here it fills the four company amounts.
    virtual bool ConvertAmount();

    /// Reads the asset into FAI and shows it; false, with the displays empty, when there is none.
    bool ShowAsset();
    /// Clears the asset without a message, and keeps the focus on it.
    virtual Level RefuseAsset();
    /// Refuses an asset that is not in service in the entity of the transaction's type.
    Level RequireAssetInService();
    /// The same, after offering the lookup for an unknown ID. Also refuses an asset that has been depreciated in this
    /// period or a later one.
    Level RequireUndepreciatedAsset();
    bool HasQuantity(Entry& quantity);

private:
    bool FitToStoreEarly() const final;
    Level TakeAmount();
    Level Reconvert();

    AssetTransactionWindow& w_;
    FileDropClass currencies_;
    bool conversionIsDue_ = false;
};

} // namespace kestrova::ruzol
