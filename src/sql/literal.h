#pragma once

#include "runtime/variable.h"

namespace kestrova::sql {

/// Text between quotes with its own quotes doubled, a number bare, a date as 'yyyy-mm-dd', a blank date as null.
std::string literal(const runtime::Value& value);

/// A piece of the program's own SQL, such as a column name, that format() puts in as it stands. Never typed text.
struct Fragment {
    std::string text;
};

namespace detail {

template <class T>
using AsText = std::string;

template <class T>
std::string spliced(const T& argument) {
    if constexpr (std::same_as<T, Fragment>)
        return argument.text;
    else
        return literal(runtime::valueOf(argument));
}

} // namespace detail

/// Builds a statement, writing each argument as a literal in place of its {}:
///     sql::format("select 1 from DBA.FA_Trans where TrNo = {} and Sys <> {}", FAT.TrNo, FAT.Sys)
template <class... Arguments>
std::string format(fmt::format_string<detail::AsText<Arguments>...> pattern, const Arguments&... arguments) {
    return fmt::format(pattern, detail::spliced(arguments)...);
}

} // namespace kestrova::sql
