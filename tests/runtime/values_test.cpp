#include "runtime/expression.h"
#include "runtime/picture.h"
#include "runtime/variable.h"

#include <gtest/gtest.h>

namespace kestrova::runtime {
namespace {

Decimal number(const char* text) {
    return Decimal::parse(text).value();
}

TEST(Decimal, IsExactBeyondSixtyFourBitsAndRoundsHalfAwayFromZero) {
    EXPECT_EQ((number("999999999999999.9998") + number("0.0001")).text(), "999999999999999.9999");
    EXPECT_EQ(number("2.005").text(2), "2.01");
    EXPECT_EQ(number("-2.005").text(2), "-2.01");
    EXPECT_EQ(number("-0.004").text(2), "0.00");
    EXPECT_EQ(number("0.00005").text(), "0.0001");
    EXPECT_EQ((Decimal(2) / -3).text(), "-0.6667");
    EXPECT_EQ((number("-1.5") * number("0.0001")).text(), "-0.0002");
    EXPECT_EQ(Decimal(100).text(), "100");
}

TEST(Picture, ShowsWhatItReads) {
    struct Case {
        const char *picture, *typed, *shown;
    };
    const std::vector<Case> cases{
        {"@n-21.2", "-1234567.5", "-1,234,567.50"},
        {"@n-21.2", " 1,000 ", "1,000.00"},
        {"@n10.2", "", "0.00"},
        {"@n_10.2", "1,234,567", "1234567.00"},
        {"@n-14", "123456", "123456"},
        {"@N06", "42", "000042"},
        {"@d6-", "1/2/2024", "01-02-2024"},
        {"@d6-", "29022024", "29-02-2024"},
        {"@D10", "2024-02-29", "2024/02/29"},
        {"@d17", "", ""},
        {"@t4", "0:00", "00:00:00"},
        {"@t7", "23:59:59", "23:59"},
        {"@s3", "Жук  ", "Жук"},
    };
    for (const auto& [text, typed, shown] : cases) {
        const Picture picture(text);
        const Reading reading = picture.read(typed);
        EXPECT_EQ(reading.complaint, "") << typed;
        EXPECT_EQ(picture.format(reading.value), shown);
    }
}

TEST(Picture, RefusesWhatDoesNotFit) {
    const std::vector<std::pair<const char*, const char*>> cases{
        {"@d6-", "31-02-2026"}, {"@d6-", "1-2-26"}, {"@d6-", "2026-02-01"}, {"@t4", "24:00"},
        {"@n10.2", "12a"},      {"@n10.2", "-1"},   {"@n10.2", "1000000"},  {"@n10.2", "1,5"},
        {"@n10.2", "1.234"},    {"@n-7", "1.5"},    {"@n-7", "1234567"},    {"@s3", "Жуки"},
    };
    for (const auto& [picture, typed] : cases)
        EXPECT_NE(Picture(picture).read(typed).complaint, "") << picture << ' ' << typed;
}

TEST(Variable, CutsTextBetweenCharactersAndIgnoresTrailingBlanks) {
    Var<std::string> text("", characters(3));
    text = "日本語です";
    EXPECT_EQ(text.get(), "日本語");
    text = "A ";
    EXPECT_TRUE(text == "A    ");
}

TEST(Expression, Computes) {
    const Names names = [](const std::string& name) -> std::optional<Value> {
        return name == "GLJ:Numbering" ? std::optional<Value>("2") : std::nullopt;
    };
    const std::vector<std::pair<std::string, const char*>> cases{
        {"1 + 2 * 3 - -4", "11"},
        {"10 - 2 - 3", "5"},
        {"'it''s' & 1 + 1", "it's2"},
        {"GLJ:Numbering <> 1 AND (1 > 2 or 'a'<='b')", "1"},
        {"not 1 = 2 and ''<>''", "0"},
        {"today() - today() ", "0"},
        {"1 / 0", "fails"},
        {"unknown", "fails"},
        {"(1", "fails"},
        {"1 2", "fails"},
        {std::string(100'000, '('), "fails"},
    };
    for (const auto& [expression, expected] : cases)
        EXPECT_EQ(evaluate(expression, names).value_or("fails").text(), expected) << expression.substr(0, 60);
}

// Without parentheses: or is loosest, then and, then not, then the comparisons, then texts and arithmetic.
TEST(Expression, BindsItsOperatorsByPrecedence) {
    const Names names = [](const std::string& name) -> std::optional<Value> {
        if (name == "FAT:Approved")
            return Value(1);
        if (name == "FAT:Void")
            return Value(0);
        return name == "FAT:SiteID" ? std::optional<Value>("HQ") : std::nullopt;
    };
    const std::vector<std::pair<const char*, const char*>> cases{
        {"1 or 0 and 0", "1"},
        {"0 and 0 or 1", "1"},
        {"1 and 0 or 0", "0"},
        {"0 or 1 and 1", "1"},
        {"not 0 and 0", "0"},
        {"not 1 or 1", "1"},
        {"0 or not 0 and 0", "0"},
        {"not 1 and 0 or 1", "1"},
        {"not not 1", "1"},
        {"not 1 = 2", "1"},
        {"not FAT:Approved = FAT:Void and FAT:Approved", "1"},
        {"1 = 1 and 2 = 3", "0"},
        {"1 = 2 or 2 = 2", "1"},
        {"1 < 2 and 3 > 4 or 5 >= 5", "1"},
        {"FAT:Approved = 1 and FAT:Void <> 0 or FAT:SiteID = 'HQ'", "1"},
        {"1 + 1 = 2 and 'a' & 'b' = 'ab'", "1"},
        {"2 * 3 = 6 or 0", "1"},
        {"-1 < 0 and not -1 = 1", "1"},
        {"'' or 'x'", "1"},
        {"'x' and ''", "0"},
        {"1 OR 0 AND 0", "1"},
        {"1 or and 0", "fails"},
        {"not", "fails"},
    };
    for (const auto& [expression, expected] : cases)
        EXPECT_EQ(evaluate(expression, names).value_or("fails").text(), expected) << expression;
}

} // namespace
} // namespace kestrova::runtime
