/*
 * Computes an expression in a single pass over its text, without building a tree. climb reads an
 * operand and then folds in operators that bind tightly enough, calling itself for each right
 * side. All the methods eat from the front of rest_, so the order of calls is the order of the
 * text. A failure anywhere is thrown and ends in evaluate as an empty result.
 */
#include "runtime/expression.h"

#include "runtime/text.h"

#include <array>
#include <cctype>
#include <stdexcept>

namespace kestrova::runtime {
namespace {

// A higher precedence binds tighter. apply receives both sides already computed, so "and" and "or"
// do not spare the right one: with x at 0, "x <> 0 and 1 / x > 0" gives nothing.
struct Operator {
    std::string_view symbol;
    int precedence;
    Value (*apply)(const Value&, const Value&);
};

using Operand = const Value&;
// Between "and" and the comparisons: "not a = b" negates the comparison, but "not a and b" negates
// a alone.
constexpr int NotPrecedence = 3;
// Above every operator in the table, so a minus sign takes just the operand after it.
constexpr int SignPrecedence = 8;

// A symbol stands before the shorter ones that it begins with.
constexpr std::array<Operator, 13> Operators{{
    {"or", 1, [](Operand a, Operand b) { return Value(!a.blank() || !b.blank()); }},
    {"and", 2, [](Operand a, Operand b) { return Value(!a.blank() && !b.blank()); }},
    {"<>", 4, [](Operand a, Operand b) { return Value(std::is_neq(compare(a, b))); }},
    {"<=", 4, [](Operand a, Operand b) { return Value(std::is_lteq(compare(a, b))); }},
    {">=", 4, [](Operand a, Operand b) { return Value(std::is_gteq(compare(a, b))); }},
    {"<", 4, [](Operand a, Operand b) { return Value(std::is_lt(compare(a, b))); }},
    {">", 4, [](Operand a, Operand b) { return Value(std::is_gt(compare(a, b))); }},
    {"=", 4, [](Operand a, Operand b) { return Value(same(a, b)); }},
    {"&", 5, [](Operand a, Operand b) { return Value(a.text() + b.text()); }},
    {"+", 6, [](Operand a, Operand b) { return Value(a.number() + b.number()); }},
    {"-", 6, [](Operand a, Operand b) { return Value(a.number() - b.number()); }},
    {"*", 7, [](Operand a, Operand b) { return Value(a.number() * b.number()); }},
    {"/", 7, [](Operand a, Operand b) { return Value(a.number() / b.number()); }},
}};

bool isWordCharacter(char c) {
    // The colon and the point make FAT:TrNo and 1.5 one word each. The cast is needed because
    // isalnum is undefined for negative characters.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == ':' || c == '.';
}

/// Evaluates while it parses, by precedence climbing. Throws std::runtime_error where it cannot go on.
class Evaluator {
public:
    Evaluator(std::string_view text, const Names& names) : rest_(text), names_(names) {}

    Value whole() {
        Value result = climb(0);
        // Refuses leftovers, as in "1 2". Trailing spaces are already gone, skipped in the last
        // search for an operator.
        expect(rest_.empty());
        return result;
    }

private:
    static constexpr int MaxDepth = 64;

    Value climb(int lowestPrecedence) {
        // Bounds the recursion, which brackets, signs and right sides all deepen. A throw skips
        // the decrement below, but it also ends this evaluator.
        expect(++depth_ <= MaxDepth);
        Value result = operand();
        // The + 1 groups equal operators from the left: in 10 - 4 - 3 the right side stops after
        // 4, giving 6 and then 3. In 2 + 3 * 4 it goes on through the tighter "*".
        while (const Operator* next = takeOperator(lowestPrecedence))
            result = next->apply(result, climb(next->precedence + 1));
        --depth_;
        return result;
    }

    // Keywords are tried before names, so "not" and "today" never reach names_.
    Value operand() {
        if (take("not"))
            return climb(NotPrecedence).blank();
        if (take("-"))
            return -climb(SignPrecedence).number();
        if (take("(")) {
            Value inner = climb(0);
            expect(take(")"));
            return inner;
        }
        if (take("today")) {
            expect(take("(") && take(")"));
            return Date::today();
        }
        return take("'") ? quotedText() : numberOrName();
    }

    // The opening quote is already taken. A doubled quote stands for one: 'it''s' gives it's.
    Value quotedText() {
        std::string text;
        while (true) {
            const std::size_t quote = rest_.find('\'');
            expect(quote != std::string_view::npos);
            text += rest_.substr(0, quote);
            rest_.remove_prefix(quote + 1);
            if (!rest_.starts_with('\''))
                return text;
            text += '\'';
            rest_.remove_prefix(1);
        }
    }

    Value numberOrName() {
        const std::string word(nextWord());
        rest_.remove_prefix(word.size());
        // Numbers go first; a word that is not one, such as 1A, is looked up as a name. An empty
        // word means that an operand is absent, as after "2 +".
        if (const auto number = Decimal::parse(word))
            return *number;
        const auto named = word.empty() ? std::nullopt : names_(word);
        expect(named.has_value());
        return *named;
    }

    const Operator* takeOperator(int lowestPrecedence) {
        // The first symbol that matches decides. If it binds too loosely it stays unread, for an
        // outer climb to take.
        for (const Operator& candidate : Operators)
            if (isNext(candidate.symbol))
                return candidate.precedence >= lowestPrecedence && take(candidate.symbol) ? &candidate : nullptr;
        return nullptr;
    }

    bool take(std::string_view symbol) {
        const bool found = isNext(symbol);
        rest_.remove_prefix(found ? symbol.size() : 0);
        return found;
    }

    bool isNext(std::string_view symbol) {
        while (rest_.starts_with(' '))
            rest_.remove_prefix(1);
        // A symbol of letters must equal the whole next word, or "order" would begin with "or".
        // Other symbols need only come next, so "a<b" works without spaces.
        return isWordCharacter(symbol.front()) ? equalIgnoringCase(nextWord(), symbol) : rest_.starts_with(symbol);
    }

    std::string_view nextWord() const {
        std::size_t size = 0;
        while (size < rest_.size() && isWordCharacter(rest_[size]))
            ++size;
        return rest_.substr(0, size);
    }

    static void expect(bool condition) {
        if (!condition)
            throw std::runtime_error("malformed expression");
    }

    std::string_view rest_;
    const Names& names_;
    int depth_ = 0;
};

} // namespace

std::optional<Value> evaluate(std::string_view expression, const Names& names) {
    try {
        return Evaluator(expression, names).whole();
    } catch (const std::runtime_error&) {
        // std::range_error derives from std::runtime_error, so overflow and division by zero in
        // Decimal end here too.
        return std::nullopt;
    }
}

} // namespace kestrova::runtime
