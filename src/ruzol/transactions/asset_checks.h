#pragma once

#include "ruzol/transactions/refusals.h"

// Tests of the one asset that the transaction in FAT names.
namespace kestrova::ruzol {

inline constexpr const char* MissingAsset = "Cannot approve transaction with missing Fixed Asset Item ID";
/// Reads the asset into FAI, and refuses to approve without one.
bool HasAssetToApprove();
/// Of a disposal whose asset another disposal has taken.
inline constexpr const char* DisposedByEarlierTransaction =
    "Cannot approve because this item has been disposed by previous transaction";
/// Of an adjustment whose asset has been disposed of.
inline constexpr const char* AdjustedAssetIsDisposed = "Cannot approve transaction because this item has been disposed";
/// The same, and refuses an asset that has been disposed of, in the caller's words.
bool HasUndisposedAssetToApprove(const std::string& refusal);
/// Refuses an asset in FAI that another addition has brought in.
bool IsFirstAddition();

inline constexpr const char* QuantityAboveAssets =
    "Cannot approve because quantity of this item larger than quantity in master item";
/// Refuses to dispose of more than the database says that the asset holds.
bool AssetHoldsQuantity(const OnError& onError);

/// In that period or a later one.
Answer AssetDepreciatedFrom(int periodId, const OnError& onError);
/// Refuses to unapprove once the asset has been depreciated in the transaction's own period.
bool UndepreciatedInOwnPeriod();

} // namespace kestrova::ruzol
