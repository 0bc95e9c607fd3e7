#pragma once

#include "runtime/value.h"

#include <functional>

namespace kestrova::runtime {

/// Gives the value of a name, or nothing when the name is unknown.
using Names = std::function<std::optional<Value>(const std::string& name)>;

/// Computes an expression of drop-list filters and report parameters; it can do nothing else.
///
/// Operands are numbers, 'texts', names such as FAT:TrNo, and today(). Operators, loosest first: or; and; not;
/// = <> < <= > >=; & (joins texts); + -; * /. A comparison gives 1 or 0. In arithmetic a date is its day number.
/// Gives nothing when the expression is malformed, names something unknown or leaves the range of numbers.
std::optional<Value> evaluate(std::string_view expression, const Names& names);

} // namespace kestrova::runtime
