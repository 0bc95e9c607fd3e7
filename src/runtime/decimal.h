#pragma once

#include <compare>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace kestrova::runtime {

/// An exact number with four decimal places. Rounding is half away from zero.
/// Arithmetic that leaves the range, and division by zero, throw std::range_error.
class Decimal {
public:
    static constexpr int Places = 4;

    constexpr Decimal() = default;
    template <std::integral Whole>
    constexpr Decimal(Whole whole) : units_(static_cast<Units>(whole) * One) {}

    /// Reads "-1234.5": a sign, digits and a point, nothing else.
    static std::optional<Decimal> parse(std::string_view text);

    /// With as few places as show it exactly.
    std::string text() const;
    std::string text(int places) const;
    Decimal rounded(int places) const;
    /// Rounded, and held within the range of an int.
    int whole() const;

    Decimal operator-() const { return fromUnits(-units_); }
    friend Decimal operator+(Decimal a, Decimal b);
    friend Decimal operator-(Decimal a, Decimal b) { return a + -b; }
    friend Decimal operator*(Decimal a, Decimal b);
    friend Decimal operator/(Decimal a, Decimal b);
    friend bool operator==(const Decimal&, const Decimal&) = default;
    friend std::strong_ordering operator<=>(const Decimal&, const Decimal&) = default;

private:
    __extension__ using Units = __int128;
    static constexpr Units One = 10'000;

    static Decimal fromUnits(Units units);
    static Units divideRounded(Units dividend, Units divisor);

    Units units_ = 0;
};

} // namespace kestrova::runtime
