#pragma once

namespace kestrova::ruzol {

/// For the drop lists of a category and of an asset.
constexpr auto DepreciationMethods = "Straight Line|#1|Declining Balance|#2|Sum of the Years Digit|#3";

} // namespace kestrova::ruzol
