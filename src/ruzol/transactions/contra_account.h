#pragma once

#include "ruzol/windows/asset_transactions.h"
#include "wemba/window_manager.h"

namespace kestrova::ruzol {

/// The account that an adjustment is booked against. The first one is picked; after that its code may be typed over.
class ContraAccount {
public:
    ContraAccount(WindowManager& form, AdjustmentWindow& w);

    /// Shows the account of a stored adjustment, and locks it once that is posted.
    void ShowRecord();

private:
    /// True when an account has been picked.
    bool Pick();
    Level TakeTypedCode();
    /// Makes the account in GLC7 the adjustment's. A blank record leaves it without one.
    void TakeAccount();

    WindowManager& form_;
    AdjustmentWindow& w_;
    std::string shownCode_;
};

} // namespace kestrova::ruzol
