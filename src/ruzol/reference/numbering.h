#pragma once

// The kinds of numbering that a transaction type can have, as FA_TRType.Numbering holds them.
namespace kestrova::ruzol::numbering {

constexpr auto Manual = "1";
constexpr auto Continuous = "2";
constexpr auto Periodic = "3";
constexpr auto YearAndMonth = "4";
constexpr auto Year = "5";

} // namespace kestrova::ruzol::numbering
