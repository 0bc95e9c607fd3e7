/*
 * Rewrites the suite's SQL for PostgreSQL by cutting it into tokens, changing some and joining
 * them again. Translator walks from left to right and tries its rules at each token. A rule
 * changes what a token prints but neither its key nor its index, so later rules still match the
 * words as they were written. Clauses that PostgreSQL wants at the end are hung on the last token
 * in reach, and a join without a condition gets one from the KeyFinder.
 */
#include "sql/dialect.h"

#include "runtime/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <optional>

namespace kestrova::sql {
namespace {

struct Token {
    std::string before;
    std::string text;
    /// What the rules match: a word in lower case, or a symbol. Empty for a literal or a quoted name.
    std::string key;
    std::string after{};
};

bool isWordCharacter(char c) {
    // std::isalnum is undefined for negative values, hence the cast. Bytes from 0x80 up count as
    // letters, which keeps UTF-8 names in one piece.
    const auto byte = static_cast<unsigned char>(c);
    return std::isalnum(byte) != 0 || c == '_' || c == '$' || byte >= 0x80;
}

std::size_t tokenSize(std::string_view rest) {
    // Without a closing quote, find gives npos, min picks size() - 1, and the token takes all that
    // is left.
    if (rest.front() == '\'' || rest.front() == '"') // A doubled quote simply begins the next token.
        return std::min(rest.find(rest.front(), 1), rest.size() - 1) + 1;
    // A symbol is a token by itself, so "<>" makes two. The minimum of 1 keeps tokenize() moving
    // forward.
    return std::max<std::size_t>(1, std::find_if_not(rest.begin(), rest.end(), isWordCharacter) - rest.begin());
}

std::vector<Token> tokenize(std::string_view rest) {
    std::vector<Token> tokens;
    for (std::size_t start = 0; (start = rest.find_first_not_of(" \t\r\n")) != std::string_view::npos;) {
        const std::string_view text = rest.substr(start, tokenSize(rest.substr(start)));
        const bool quoted = text.front() == '\'' || text.front() == '"';
        // White space stays with the token behind it, so joining the parts restores the spacing.
        // Quoted names are lowered because PostgreSQL folds unquoted ones to lower case.
        tokens.push_back({std::string(rest.substr(0, start)),
                          text.front() == '"' ? runtime::lower(text) : std::string(text),
                          quoted ? "" : runtime::lower(text)});
        rest.remove_prefix(start + text.size());
    }
    return tokens;
}

struct TableReference {
    std::string table;
    std::string alias;
    // Index just past the reference: for "dba.t as a" read at 0 it is 5, and end - 1 is the alias.
    std::size_t end = 0;
};

class Translator {
public:
    Translator(std::string_view statement, const KeyFinder& findKey)
        : tokens_(tokenize(statement)), findKey_(findKey) {}

    std::string result() {
        for (std::size_t at = 0; at < tokens_.size(); ++at)
            rewrite(at);
        std::string text;
        for (const Token& token : tokens_)
            text += token.before + token.text + token.after;
        return text;
    }

private:
    using Keys = std::vector<std::string_view>;

    void rewrite(std::size_t at) {
        static const std::vector<std::pair<Keys, std::string>> phrases{
            {{"noresultcall"}, "call"},
            {{"isnull", "("}, "coalesce("},
            {{"current", "date"}, "current_date"},
            {{"now", "(", "*", ")"}, "localtimestamp"},
            {{"if"}, "case when"},
            {{"endif"}, "end"},
            {{"as", "money"}, "as numeric(19,4)"},
        };
        for (const auto& [keys, replacement] : phrases)
            if (matches(at, keys))
                replace(at, keys.size(), replacement);

        static const Keys selectFirst{"select", "first"};
        static const Keys onExistingSkip{"on", "existing", "skip"};
        static const Keys datePart{"datepart", "("};
        if (matches(at, selectFirst))
            moveToEnd(at + 1, 1, " limit 1");
        else if (matches(at, onExistingSkip))
            moveToEnd(at, 3, " on conflict do nothing");
        else if (matches(at, datePart) && isWord(at + 2) && key(at + 3) == ",")
            rewriteDatePart(at);
        else if (key(at) == "from")
            completeJoins(at + 1);
    }

    void rewriteDatePart(std::size_t at) {
        // "datepart(Day, d)" prints as date_part('day', cast( d as timestamp)). The cast settles
        // which overload of date_part is meant, and the source's own parenthesis closes the call.
        replace(at, 4, fmt::format("date_part('{}', cast(", key(at + 2)));
        tokens_[lastOfClause(at + 3)].after += " as timestamp)";
    }

    void completeJoins(std::size_t at) {
        // Each table is linked to the one named just before it, not to the first. The walk ends at
        // a table that cannot be read or a join that has its own condition.
        for (auto left = tableAt(at); left && joinEnd(left->end) != 0;) {
            const auto right = tableAt(joinEnd(left->end));
            if (!right || key(right->end) == "on" || key(right->end) == "using")
                return;
            std::vector<std::string> conditions;
            for (const auto& [leftColumn, rightColumn] : findKey_(left->table, right->table))
                conditions.push_back(fmt::format("{}.{} = {}.{}", left->alias, leftColumn, right->alias, rightColumn));
            // Goes in front of what is already there: in "select first a from t join u" the token
            // u carries " limit 1" by now, and the condition must precede it.
            if (!conditions.empty())
                tokens_[right->end - 1].after.insert(0, fmt::format(" on {}", fmt::join(conditions, " and ")));
            left = right;
        }
    }

    /// Where the table after "join", "left join" or "left outer join" begins; 0 when none of them is at `at`.
    std::size_t joinEnd(std::size_t at) const {
        if (key(at) == "left")
            at += key(at + 1) == "outer" ? 2 : 1;
        return key(at) == "join" ? at + 1 : 0;
    }

    /// Reads "[owner.]table [[as] alias]".
    std::optional<TableReference> tableAt(std::size_t at) const {
        // Words that end a reference without an alias. Were "order" not here, "from t order by x"
        // would give t the alias "order".
        static const Keys followers{"where", "join", "on", "using", "left", "order", "group", "union"};
        at += key(at + 1) == "." ? 2 : 0;
        // A subquery or a quoted name has no word as its key, so it yields no table.
        if (!isWord(at))
            return std::nullopt;
        const std::size_t aliasAt = key(at + 1) == "as" ? at + 2 : at + 1;
        if (!isWord(aliasAt) || std::find(followers.begin(), followers.end(), key(aliasAt)) != followers.end())
            return TableReference{std::string(key(at)), std::string(key(at)), at + 1};
        return TableReference{std::string(key(at)), std::string(key(aliasAt)), aliasAt + 1};
    }

    void moveToEnd(std::size_t at, std::size_t count, const std::string& clause) {
        // "insert into t on existing skip values (1)" becomes "insert into t values (1) on
        // conflict do nothing".
        replace(at, count, "");
        tokens_[at].before.clear();
        tokens_[lastOfClause(at)].after += clause;
    }

    /// The last token before the parenthesis that closes around `at`, or before the end.
    std::size_t lastOfClause(std::size_t at) const {
        // In "(select first a from t)", counted from "first", the closing parenthesis takes depth
        // to -1 and the answer is t. Pairs opened on the way cancel out.
        for (int depth = 0; at + 1 < tokens_.size(); ++at) {
            depth += key(at + 1) == "(" ? 1 : key(at + 1) == ")" ? -1 : 0;
            if (depth < 0)
                break;
        }
        return at;
    }

    void replace(std::size_t at, std::size_t count, const std::string& text) {
        // The keys stay. The "(" swallowed by "coalesce(" prints nothing any more, but
        // lastOfClause() still counts it against its ")".
        tokens_[at].text = text;
        for (std::size_t next = at + 1; next < at + count; ++next) {
            tokens_[next].before.clear();
            tokens_[next].text.clear();
        }
    }

    bool matches(std::size_t at, const Keys& keys) const {
        // key() is empty past the end and no phrase holds an empty key, so a phrase cut short
        // simply does not match.
        return std::all_of(keys.begin(), keys.end(), [&](std::string_view wanted) { return key(at++) == wanted; });
    }

    // Asked several times of every token, so it copies nothing.
    std::string_view key(std::size_t at) const { return at < tokens_.size() ? tokens_[at].key : std::string_view(); }
    bool isWord(std::size_t at) const { return !key(at).empty() && isWordCharacter(key(at).front()); }

    std::vector<Token> tokens_;
    const KeyFinder& findKey_;
};

} // namespace

std::string translate(std::string_view statement, const KeyFinder& findKey) {
    return Translator(statement, findKey).result();
}

} // namespace kestrova::sql
