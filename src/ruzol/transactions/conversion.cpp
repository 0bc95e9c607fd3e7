/*
 * Converts amounts through the database, one query for each conversion, and hands out the results
 * only when every one of them fits the books. When one does not, a further query works out the
 * largest amount that would, for the message. The queries share DUM.ResultDecimal, so a value has
 * to be copied out before the next query runs.
 */
#include "ruzol/transactions/conversion.h"

#include "ruzol/transactions/approval.h"

#include <algorithm>

namespace kestrova::ruzol {
namespace {

/// The largest amount that a column of the books holds.
constexpr const char* LargestAmount = "999999999999999.9999";

bool FitsTheBooks(Decimal amount) {
    const Decimal largest = Decimal::parse(LargestAmount).value();
    // The negated test bounds negative amounts too: -1000000000000000 is refused just as
    // 1000000000000000 is.
    return amount <= largest && -amount <= largest;
}

/// The largest amount to convert whose every result fits the books, to whole cents. Only conversions that gave a result
/// say anything of their rates.
std::optional<Decimal> LargestConvertible(const std::vector<Conversion>& conversions,
                                          const std::vector<Decimal>& results) {
    // The typed amount is itself bounded, even where its results are smaller.
    std::string bounds = LargestAmount;
    for (std::size_t place = 0; place < conversions.size(); ++place) {
        const Conversion& conversion = conversions[place];
        if (results[place] != 0)
            bounds += sql::format(", {} * DBA.exchange_rate({}, {}) / DBA.exchange_rate({}, {})",
                                  sql::Fragment{LargestAmount}, conversion.rateId, conversion.to, conversion.rateId,
                                  conversion.from);
    }
    // Each bound undoes a conversion. With a from rate of 15000 and a to rate of 1 it is
    // 999999999999999.9999 / 15000, cut to 66666666666.66; rounding up to .67 would exceed the
    // limit.
    if (!SqlPassThrough(DUM.ResultDecimal, fmt::format("select trunc(least({}), 2)", bounds), OnError::Box()))
        return std::nullopt;
    return DUM.ResultDecimal.get();
}

/// Refuses an amount that the books could not hold once it is converted, rather than let the save fail.
bool ResultsFitTheBooks(const std::vector<Conversion>& conversions, const std::vector<Decimal>& results) {
    const bool fit =
        std::ranges::all_of(conversions, [](const Conversion& each) { return FitsTheBooks(each.amount); }) &&
        std::ranges::all_of(results, FitsTheBooks);
    if (fit)
        return true;
    // The limit is named in the first conversion's source currency, so the conversions of one call
    // must share it. If the limit cannot be worked out, the amount is still refused.
    if (const auto largest = LargestConvertible(conversions, results))
        Message(fmt::format("This amount is too large for the books once it is converted.|At these rates it can be "
                            "at most {} {}.",
                            Picture("@n-25.2").format(*largest), conversions.front().from),
                "Error", IconError);
    return false;
}

} // namespace

std::string ConversionQuery(int rateId, const std::string& from, const std::string& to, Decimal amount) {
    return sql::format("select DBA.Curr_Conv({}, {}, {}, {})", rateId, from, to, amount);
}

bool Convert(const TransactionKind& kind, const std::vector<Conversion>& conversions) {
    // Collected here first: if the third query fails, the first two results have not reached their
    // fields.
    std::vector<Decimal> results;
    for (const Conversion& conversion : conversions) {
        const std::string query = ConversionQuery(conversion.rateId, conversion.from, conversion.to, conversion.amount);
        const std::string prefix = fmt::format(fmt::runtime(kind.form.prefixes.conversion), conversion.name);
        if (!SqlPassThrough(DUM.ResultDecimal, query, OnError::Box(prefix)))
            return false;
        results.push_back(DUM.ResultDecimal);
    }
    // An empty list skips the test, whose message needs a first conversion, and counts as success.
    if (!conversions.empty() && !ResultsFitTheBooks(conversions, results))
        return false;
    for (std::size_t place = 0; place < results.size(); ++place)
        conversions[place].result.assign(results[place]);
    return true;
}

bool AmountConversion(const TransactionKind& kind) {
    // A locked transaction gives true with its amounts untouched, so callers carry on as after a
    // conversion.
    return ApprovalLock() ||
           Convert(kind, {{FAT.NetAmt1, "NetAmt1", FAT.XRPeriod, FAT.CurrencyID, GLO.CCY1, FAT.NetAmt},
                          {FAT.NetAmt1Tax, "NetAmt1Tax", FAT.XRPeriodTax, FAT.CurrencyID, GLO.CCY1, FAT.NetAmt},
                          {FAT.NetAmt2, "NetAmt2", FAT.XRPeriod, FAT.CurrencyID, GLO.CCY2, FAT.NetAmt},
                          {FAT.NetAmt2Tax, "NetAmt2Tax", FAT.XRPeriodTax, FAT.CurrencyID, GLO.CCY2, FAT.NetAmt}});
}

} // namespace kestrova::ruzol
