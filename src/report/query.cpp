#include "report/query.h"

#include "runtime/text.h"

#include <algorithm>
#include <array>

namespace kestrova::report {
namespace {

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool beginsWithParameter(std::string_view text) {
    return text.size() > 1 && text[0] == ':' && isLetter(text[1]);
}

/// A parameter, something in which a colon means no parameter, or else one character.
std::string_view firstPiece(std::string_view text) {
    if (beginsWithParameter(text))
        return {text.begin(), std::find_if_not(text.begin() + 1, text.end(),
                                               [](char c) { return isLetter(c) || runtime::isDigit(c); })};

    constexpr std::array<std::pair<std::string_view, std::string_view>, 5> Enclosures{
        {{"'", "'"}, {"\"", "\""}, {"--", "\n"}, {"/*", "*/"}, {"::", ""}}};
    for (const auto& [opening, closing] : Enclosures)
        if (text.starts_with(opening))
            return text.substr(0, std::min(text.find(closing, opening.size()), text.size()) + closing.size());
    return text.substr(0, 1);
}

} // namespace

Query::Query(std::string queryName, std::string_view written) : name(std::move(queryName)) {
    while (!written.empty()) {
        const std::string_view piece = firstPiece(written);
        written.remove_prefix(piece.size());
        if (beginsWithParameter(piece)) {
            // Each use has a number of its own, so that the server gives each the type that its place needs.
            parameters.emplace_back(piece.substr(1));
            statement += '$' + std::to_string(parameters.size());
        } else {
            statement += piece;
        }
    }
}

} // namespace kestrova::report
