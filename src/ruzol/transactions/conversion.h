#pragma once

#include "ruzol/transactions/kinds.h"
#include "ruzol/windows/structure.h"

namespace kestrova::ruzol {

struct Conversion {
    Variable& result;
    /// What the box of a failure calls the amount.
    const char* name;
    int rateId;
    std::string from;
    std::string to;
    Decimal amount;
};

std::string ConversionQuery(int rateId, const std::string& from, const std::string& to, Decimal amount);

/// Fills all the results, or none of them and shows why.
bool Convert(const TransactionKind& kind, const std::vector<Conversion>& conversions);

/// Works out the four company amounts in FAT from its amount, each book at its own rate. What has been approved stays
/// as it is.
bool AmountConversion(const TransactionKind& kind);

} // namespace kestrova::ruzol
