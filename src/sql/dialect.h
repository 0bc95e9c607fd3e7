#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kestrova::sql {

/// The pairs of columns (of `left`, of `right`) by which a foreign key links two tables; empty when none does.
using KeyColumns = std::vector<std::pair<std::string, std::string>>;
using KeyFinder = std::function<KeyColumns(const std::string& left, const std::string& right)>;

/// Turns the suite's SQL into PostgreSQL's, token by token and never inside a literal:
///
///   NORESULTCALL p(...)          call p(...)
///   select first ...             select ... limit 1
///   isnull(a, b)                 coalesce(a, b)
///   current date, now(*)         current_date, localtimestamp
///   if a then b else c endif     case when a then b else c end
///   on existing skip             on conflict do nothing
///   cast(a as money)             cast(a as numeric(19,4))
///   datepart(Day, d)             date_part('day', d)
///   "SiteID"                     "siteid"
///   t as a [left] join u as b    ... on the foreign key between t and u
///
/// What it does not understand it leaves for the database to refuse.
std::string translate(std::string_view statement, const KeyFinder& findKey);

} // namespace kestrova::sql
