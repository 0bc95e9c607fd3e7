/*
 * Loads a report file and renders it with data from the database. The constructor expands the
 * includes, takes the parameter and query elements out of the text and keeps the rest as the
 * template. render then runs the queries with the current parameters and fills the template with
 * the parameters as values and each query's rows as a list under the query's name.
 */
#include "report/report.h"

#include "report/folder.h"

#include <fmt/format.h>

namespace kestrova::report {
namespace {

struct Element {
    std::string name;
    std::string body;
};

/// Takes every <tag name="...">...</tag> out of the text.
std::vector<Element> extract(std::string& text, std::string_view tag) {
    const std::string opening = fmt::format("<{} name=\"", tag);
    const std::string closing = fmt::format("</{}>", tag);
    constexpr std::string_view AfterName = "\">";

    std::vector<Element> elements;
    for (std::size_t start = 0; (start = text.find(opening, start)) != std::string::npos;) {
        const std::size_t name = start + opening.size();
        const std::size_t nameEnd = text.find(AfterName, name);
        // If the name has no end, this search starts at npos and finds nothing, so the check below
        // covers both cases. It also refuses an element that opens before the previous one of its
        // tag has closed.
        const std::size_t end = text.find(closing, nameEnd);
        if (end == std::string::npos || text.find(opening, name) < end)
            throw Error(fmt::format("A <{}> is not closed.", tag));
        const std::size_t body = nameEnd + AfterName.size();
        elements.push_back({text.substr(name, nameEnd - name), text.substr(body, end - body)});
        // start stays where it is, because the text behind the element has moved up to it.
        text.erase(start, end + closing.size() - start);
    }
    return elements;
}

} // namespace

Report::Report(const std::filesystem::path& folder, const std::string& fileName) {
    std::string text = readWithIncludes(folder, fileName);
    // Parameters are collected before any query is checked, so their order in the file does not
    // matter. When a name is declared twice, the later fallback holds.
    for (const auto& [name, fallback] : extract(text, "parameter"))
        parameters_[name] = fallback;
    for (const auto& [name, statement] : extract(text, "query"))
        for (const std::string& parameter : queries_.emplace_back(name, statement).parameters)
            if (!parameters_.contains(parameter))
                throw Error(fmt::format("The query {} uses :{}, which is no <parameter>.", name, parameter));
    // Must come after both extractions, or the elements would appear in the page.
    template_ = PageTemplate(std::move(text));
}

void Report::set(const std::string& parameter, const runtime::Value& value) {
    // The new value replaces the fallback and stays for later renderings.
    if (const auto declared = parameters_.find(parameter); declared != parameters_.end())
        declared->second = value.text();
}

std::string Report::render(sql::Connection& connection) const {
    // Has to live until the last query has run, as the queries share its snapshot.
    const sql::Transaction snapshot(connection, "begin isolation level repeatable read, read only");
    Contents contents{parameters_, {}};
    // Of two queries with the same name, the later one's rows replace the earlier one's.
    for (const Query& query : queries_)
        contents.lists[query.name] = run(query, connection);
    return template_.fill(contents);
}

std::vector<Record> Report::run(const Query& query, sql::Connection& connection) const {
    sql::Parameters values;
    // There is one value for each use of a parameter: a query that writes :From twice has $1 and
    // $2, and both get the same text. The constructor has checked the names, so at() finds them.
    // An empty text is sent as null.
    for (const std::string& name : query.parameters) {
        const std::string& value = parameters_.at(name);
        values.push_back(value.empty() ? std::nullopt : std::optional(value));
    }

    const sql::Result answer = connection.execute(query.statement, values);
    std::vector<Record> records(answer.rows());
    // Columns are stored by name, so of two with the same name the last one stays.
    for (int row = 0; row < answer.rows(); ++row)
        for (int column = 0; column < answer.columns(); ++column)
            records[row][answer.columnName(column)] = answer.text(row, column);
    return records;
}

} // namespace kestrova::report
