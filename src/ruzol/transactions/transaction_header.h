#pragma once

#include "ruzol/windows/transaction_form.h"
#include "wemba/file_drop.h"

namespace kestrova::ruzol {

/// Whether the user types the numbers of the transaction type in FAT2.
inline bool ManualNumbering() {
    return FAT2.Numbering == "1";
}

/// The date, type, number and rate IDs of a transaction form. Handlers that are added to these controls afterwards run
/// once the value has passed, and find the type in FAT2.
class TransactionHeader {
public:
    TransactionHeader(WindowManager& form, TransactionWindow& w, const TransactionKind& kind, int system);

    /// Reads the type of a stored transaction, and shows its rates.
    void ShowRecord();
    /// Checks both rate IDs against the date, unless they are another module's.
    Level CheckRates();
    /// Says what to do when the Type list of a new transaction is empty because no type has the login among its users.
    void TellWhenNoTypeHasTheLogin();

private:
    void SetUpDate();
    void SetUpType();
    void SetUpRates();

    bool GivenBySystem() const { return system_ == 1 && form_.Request == RequestChange; }
    Level CheckDate();
    Level CheckNumber();
    Level TakeType();
    bool TypeIsStillOffered() const;
    void FindRate(RateControls& rate, const std::string& rateType, const std::string& whenNone);
    Level CheckRate(RateControls& rate);

    WindowManager& form_;
    TransactionWindow& w_;
    const TransactionKind& kind_;
    int system_;
    FileDropClass types_;
};

} // namespace kestrova::ruzol
