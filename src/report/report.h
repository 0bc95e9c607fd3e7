#pragma once

#include "report/error.h"
#include "report/page_template.h"
#include "report/query.h"
#include "sql/connection.h"

#include <filesystem>

namespace kestrova::report {

/// A report file: its parameters, its queries and its template. reports/README.md tells how one is written.
class Report {
public:
    /// Throws Error.
    Report(const std::filesystem::path& folder, const std::string& fileName);

    /// A parameter that the file does not declare is passed over.
    void set(const std::string& parameter, const runtime::Value& value);

    /// Runs the queries in one read-only transaction, so that all see the books at the same moment, and gives the
    /// HTML. Throws Error or sql::Error.
    std::string render(sql::Connection& connection) const;

private:
    std::vector<Record> run(const Query& query, sql::Connection& connection) const;

    Record parameters_;
    std::vector<Query> queries_;
    PageTemplate template_;
};

} // namespace kestrova::report
