#include "ruzol/transactions/conversion.h"

#include "ruzol/transactions/approval.h"

namespace kestrova::ruzol {

std::string ConversionQuery(int rateId, const std::string& from, const std::string& to, Decimal amount) {
    return sql::format("select DBA.Curr_Conv({}, {}, {}, {})", rateId, from, to, amount);
}

bool Convert(const TransactionKind& kind, const std::vector<Conversion>& conversions) {
    std::vector<Decimal> results;
    for (const Conversion& conversion : conversions) {
        const std::string query = ConversionQuery(conversion.rateId, conversion.from, conversion.to, conversion.amount);
        const std::string prefix = fmt::format(fmt::runtime(kind.form.prefixes.conversion), conversion.name);
        if (!SqlPassThrough(DUM.ResultDecimal, query, OnError::Box(prefix)))
            return false;
        results.push_back(DUM.ResultDecimal);
    }
    for (std::size_t place = 0; place < results.size(); ++place)
        conversions[place].result.assign(results[place]);
    return true;
}

bool AmountConversion(const TransactionKind& kind) {
    return ApprovalLock() ||
           Convert(kind, {{FAT.NetAmt1, "NetAmt1", FAT.XRPeriod, FAT.CurrencyID, GLO.CCY1, FAT.NetAmt},
                          {FAT.NetAmt1Tax, "NetAmt1Tax", FAT.XRPeriodTax, FAT.CurrencyID, GLO.CCY1, FAT.NetAmt},
                          {FAT.NetAmt2, "NetAmt2", FAT.XRPeriod, FAT.CurrencyID, GLO.CCY2, FAT.NetAmt},
                          {FAT.NetAmt2Tax, "NetAmt2Tax", FAT.XRPeriodTax, FAT.CurrencyID, GLO.CCY2, FAT.NetAmt}});
}

} // namespace kestrova::ruzol
