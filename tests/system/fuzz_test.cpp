// Seeded fuzzing of the three parsers that meet outside text. It bites hardest under ./test --sanitize address.
#include "runtime/expression.h"
#include "runtime/picture.h"
#include "sql/dialect.h"
#include "sql/literal.h"

#include <gmock/gmock.h>

#include <random>

namespace kestrova::test {
namespace {

using namespace runtime;

// This counts texts, not readings: in the picture test each text meets eight pictures, which makes
// 320,000 first readings.
constexpr int Rounds = 40'000;

/// Strings together pieces that mean something to the parser, and now and then any byte.
class Babble {
public:
    explicit Babble(std::vector<std::string> pieces) : pieces_(std::move(pieces)) {}

    // Joins 0 to 11 pieces, so the empty text comes up too. About one draw in twenty adds a raw
    // byte instead of a piece, which may be a NUL or a broken part of a UTF-8 character.
    std::string next() {
        std::string text;
        for (auto count = random_() % 12; count > 0; --count)
            text += random_() % 20 == 0 ? std::string(1, static_cast<char>(random_()))
                                        : pieces_[random_() % pieces_.size()];
        return text;
    }

private:
    std::vector<std::string> pieces_;
    // The fixed seed repeats the same texts on each run, so a failure can be brought back. Each
    // test builds its own Babble and so starts the sequence afresh.
    std::mt19937 random_{2026};
};

TEST(Fuzz, WhatAPictureReadsItShowsAndReadsAgainUnchanged) {
    Babble babble({"0", "1", "9", "12", "31", "2024", "000", "99999999999", "-", "-", "/", ".", ",", ":", " ", "+"});
    const std::vector<Picture> pictures{"@n-25.4", "@n10.2", "@n-7", "@n06", "@d6-", "@d10", "@t4", "@s5"};
    for (int round = 0; round < Rounds; ++round) {
        const std::string typed = babble.next();
        for (const Picture& picture : pictures) {
            const Reading reading = picture.read(typed);
            // A refusal is a fair answer to babble; the round trip binds only text that the
            // picture accepted.
            if (!reading.complaint.empty())
                continue;
            const Reading again = picture.read(picture.format(reading.value));
            // The values are compared, not the texts, since formatting may write the same value
            // differently from how it was typed.
            ASSERT_TRUE(again.complaint.empty() && same(again.value, reading.value)) << typed;
        }
    }
}

TEST(Fuzz, AnExpressionGivesAValueOrNothing) {
    Babble babble({"(", ")", "+", "-", "*", "/", "&", "<>", "=", " and ", " not ", "'", "0", "0.0001", "x", "today()",
                   "9999999999999999999999999999", "9999999999999999999999999999.99999"});
    const Names names = [](const std::string& name) { return name == "x" ? std::optional<Value>("7") : std::nullopt; };
    for (int round = 0; round < Rounds; ++round) {
        const std::string expression = babble.next();
        // An expression without a value counts as 0. The call to date() puts the result through a
        // conversion as well, so that a huge number must not throw there either.
        ASSERT_NO_THROW(evaluate(expression, names).value_or(0).date()) << expression;
    }
}

TEST(Fuzz, TheDialectTakesAnyTextAndLeavesALiteralAlone) {
    Babble babble({"select first ", "if ", " endif", "isnull(", "datepart(Day,", "now(*)", "(", ")", "'", "\"",
                   " from a", " join b", " as ", ".", "on existing skip", "X"});
    // Answers any two names with the same key pair, so a join in the babble does not fail for want
    // of a key.
    const sql::KeyFinder anyKey = [](const std::string&, const std::string&) { return sql::KeyColumns{{"k", "k"}}; };
    for (int round = 0; round < Rounds; ++round) {
        const std::string text = babble.next();
        ASSERT_NO_THROW(sql::translate(text, anyKey)) << text;
        // The text goes in as a literal on both sides, while the SQL around it must change. For
        // now(*) the literal has to come out as it went in, though the same words outside quotes
        // are dialect.
        ASSERT_EQ(sql::translate(sql::format("select first isnull({}, 0)", text), anyKey),
                  sql::format("select coalesce({}, 0) limit 1", text));
    }
}

} // namespace
} // namespace kestrova::test
