/*
 * Does exact arithmetic on a 128-bit count of ten-thousandths, so 1.5 is held as 15000. Computed
 * results pass through fromUnits, which enforces the range, and quotients through divideRounded,
 * which does the rounding. Parsing, multiplying and dividing first work with extra digits and then
 * round once.
 */
#include "runtime/decimal.h"

#include "runtime/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace kestrova::runtime {
namespace {

// Far more than any amount, and few enough that sums and quotients cannot overflow 128 bits.
constexpr std::size_t MaxWholeDigits = 28;

constexpr auto powerOfTen(std::size_t exponent) {
    __extension__ __int128 power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

} // namespace

Decimal Decimal::fromUnits(Units units) {
    // The limit is 10^32 units, itself allowed. A dividend scaled by One thus stays within 10^36,
    // which 128 bits can hold.
    constexpr Units limit = powerOfTen(MaxWholeDigits + Places);
    if (units > limit || units < -limit)
        throw std::range_error("number too large");
    Decimal result;
    result.units_ = units;
    return result;
}

Decimal::Units Decimal::divideRounded(Units dividend, Units divisor) {
    if (divisor == 0)
        throw std::range_error("division by zero");
    // Integer division cuts towards zero, so half the divisor's size is first added away from
    // zero: 25 / 10 becomes 30 / 10 = 3, and -25 / 10 becomes -3.
    const Units half = (divisor < 0 ? -divisor : divisor) / 2;
    return (dividend + (dividend < 0 ? -half : half)) / divisor;
}

std::optional<Decimal> Decimal::parse(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    const auto parts = split(text, ".");
    const std::string& whole = parts.front();
    std::string fraction = parts.size() == 2 ? parts.back() : "";
    const std::string digits = whole + fraction;
    if (parts.size() > 2 || digits.empty() || !allDigits(digits) || whole.size() > MaxWholeDigits)
        return std::nullopt;

    // One digit more than is kept decides the rounding, and later ones cannot change it: "1.23456"
    // gives 123456 tenths, then 12346 units. Even 28 nines followed by ".99999" round up to just
    // the limit, so fromUnits does not throw here.
    fraction.resize(Places + 1, '0');
    Units tenths = 0;
    for (const char digit : whole + fraction)
        tenths = tenths * 10 + (digit - '0');
    return fromUnits(divideRounded(negative ? -tenths : tenths, 10));
}

std::string Decimal::text() const {
    std::string result = text(Places);
    // Four places always include a point, which stops the erasing: "100.0000" becomes "100." and
    // then "100", not "1".
    result.erase(result.find_last_not_of('0') + 1);
    if (result.ends_with('.'))
        result.pop_back();
    return result;
}

std::string Decimal::text(int places) const {
    const Units units = rounded(places).units_;
    const Units size = units < 0 ? -units : units;
    // The sign is written apart because the whole part of -0.5 is 0 and would lose it. Rounding
    // came first, so -0.004 at two places gives "0.00" without a minus.
    std::string result = fmt::format("{}{}", units < 0 ? "-" : "", size / One);
    if (places > 0)
        result += fmt::format(".{:04}", static_cast<int>(size % One)).substr(0, static_cast<std::size_t>(places) + 1);
    return result;
}

Decimal Decimal::rounded(int places) const {
    // For two places the step is 100 units: 12350 becomes 124 steps, or 12400.
    const Units step = powerOfTen(static_cast<std::size_t>(Places - std::clamp(places, 0, Places)));
    return fromUnits(divideRounded(units_, step) * step);
}

int Decimal::whole() const {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<Units>(divideRounded(units_, One), Limits::min(), Limits::max()));
}

Decimal operator+(Decimal a, Decimal b) {
    return Decimal::fromUnits(a.units_ + b.units_);
}

Decimal operator*(Decimal a, Decimal b) {
    constexpr auto limit = powerOfTen(MaxWholeDigits + Decimal::Places + Decimal::Places);
    // Compares by division, since the product itself could overflow before it was tested. The
    // product of two counts has eight places, hence Places twice in the limit.
    if (b != 0 && std::max(a, -a).units_ > limit / std::max(b, -b).units_)
        throw std::range_error("number too large");
    return Decimal::fromUnits(Decimal::divideRounded(a.units_ * b.units_, Decimal::One));
}

Decimal operator/(Decimal a, Decimal b) {
    // Scaling the dividend first keeps four places: 1 / 3 is 10000 * 10000 / 30000 = 3333 units. A
    // zero divisor throws in divideRounded.
    return Decimal::fromUnits(Decimal::divideRounded(a.units_ * Decimal::One, b.units_));
}

} // namespace kestrova::runtime
