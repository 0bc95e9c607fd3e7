/*
 * Parses a picture once into flags and then uses them both ways: format() turns a value into text,
 * and read() turns typed text into a value. The first letter of the picture selects the parser,
 * and the kind set there selects the formatter or reader later on. A bad picture throws, while
 * typing that does not fit comes back as a `complaint`, which callers must check before they use
 * the value.
 */
#include "runtime/picture.h"

#include "runtime/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <regex>
#include <stdexcept>

namespace kestrova::runtime {
namespace {

Reading complain(std::string sentence) {
    return {.complaint = std::move(sentence)};
}

// At most four digits keep std::stoi within the range of int. The test for emptiness is needed
// because allDigits() holds for an empty text.
int smallNumber(std::string_view digits) {
    if (digits.empty() || digits.size() > 4 || !allDigits(digits))
        throw std::invalid_argument("unknown picture");
    return std::stoi(std::string(digits));
}

// Steps left from the point by threes while a digit remains in front: "-1234.50" has its point at
// 5, so one comma goes in at 2 and gives "-1,234.50". The number must have a point, since npos
// from find() would make insert() throw.
std::string groupThousands(std::string number) {
    const std::size_t firstDigit = number.starts_with('-') ? 1 : 0;
    for (std::size_t at = number.find('.'); at > firstDigit + 3;)
        number.insert(at -= 3, ",");
    return number;
}

/// Commas must stand between thousands, so that "1,5" typed for one and a half is not read as fifteen.
bool commasAreSound(const std::string& number) {
    static const std::regex grouped(R"([-+]?\d{1,3}(,\d{3})+(\.\d*)?)");
    // The length is tested before the regex runs, because matching can recurse more deeply the
    // longer the text is.
    return number.find(',') == std::string::npos || (number.size() < 64 && std::regex_match(number, grouped));
}

} // namespace

Picture::Picture(std::string_view text) {
    const std::string picture = lower(text.substr(text.starts_with('@') ? 1 : 0));
    // substr(1) on an empty picture would throw std::out_of_range, not the std::invalid_argument
    // that the last branch gives.
    const std::string form = picture.empty() ? "" : picture.substr(1);
    if (picture.starts_with('s')) {
        width_ = static_cast<std::size_t>(smallNumber(form));
    } else if (picture.starts_with('n')) {
        takeNumberForm(form);
    } else if (picture.starts_with('d')) {
        takeDateForm(form);
    } else if (picture == "t4" || picture == "t7") {
        kind_ = Value::Kind::Time;
        width_ = picture == "t4" ? 8 : 5;
    } else {
        throw std::invalid_argument("unknown picture");
    }
}

// The markers are taken off in a fixed order, '-' before '_'. A leading zero is only noted and
// stays in the digits, where it does no harm: "06" sets `zeroFilled_` and still gives a width of
// 6.
void Picture::takeNumberForm(std::string_view form) {
    kind_ = Value::Kind::Number;
    signed_ = form.starts_with('-');
    form.remove_prefix(signed_ ? 1 : 0);
    ungrouped_ = form.starts_with('_');
    form.remove_prefix(ungrouped_ ? 1 : 0);
    zeroFilled_ = form.starts_with('0');
    const auto sizes = split(form, ".");
    width_ = static_cast<std::size_t>(smallNumber(sizes.front()));
    // More decimals than a Decimal keeps are reduced to Decimal::Places.
    places_ = sizes.size() > 1 ? std::min(smallNumber(sizes[1]), Decimal::Places) : 0;
}

void Picture::takeDateForm(std::string_view form) {
    kind_ = Value::Kind::Date;
    width_ = 10;
    const bool dashed = form.ends_with('-');
    const int style = smallNumber(form.substr(0, form.size() - (dashed ? 1 : 0)));
    if (style != 6 && style != 10 && style != 17)
        throw std::invalid_argument("unknown picture");
    yearFirst_ = style == 10;
    // The condition groups as (dashed || style == 17), so style 17 has dashes even without a
    // trailing '-'.
    separator_ = dashed || style == 17 ? '-' : '/';
}

std::string Picture::format(const Value& value) const {
    switch (kind_) {
    case Value::Kind::Number:
        return formatNumber(value.number());
    case Value::Kind::Date:
        return formatDate(value.date());
    case Value::Kind::Time:
        // For @t7 the width of 5 cuts off the seconds.
        return value.time().text().substr(0, width_);
    case Value::Kind::Text:
        break;
    }
    return value.text();
}

std::string Picture::formatNumber(Decimal number) const {
    const std::string plain = number.text(places_);
    // Zeros go in front of the whole text, so a negative number is left unfilled; otherwise its
    // sign would stand behind them. Under @n06, 7 becomes "000007".
    if (zeroFilled_ && number >= 0)
        return fmt::format("{:0>{}}", plain, width_);
    // Only numbers with decimals are grouped, which also ensures that groupThousands() finds a
    // point.
    return places_ > 0 && !ungrouped_ ? groupThousands(plain) : plain;
}

std::string Picture::formatDate(Date date) const {
    if (date.blank())
        return {};
    if (yearFirst_)
        return fmt::format("{1:04}{0}{2:02}{0}{3:02}", separator_, date.year(), date.month(), date.day());
    return fmt::format("{3:02}{0}{2:02}{0}{1:04}", separator_, date.year(), date.month(), date.day());
}

Reading Picture::read(std::string_view typed) const {
    if (kind_ == Value::Kind::Text)
        return readText(typed);
    const std::string text = trim(typed);
    // Leaving a field empty is valid and gives the blank of its kind, such as 0 for a number.
    if (text.empty())
        return {Value().as(kind_)};
    if (kind_ == Value::Kind::Number)
        return readNumber(text);
    if (kind_ == Value::Kind::Date)
        return readDate(text);
    const auto time = Time::parse(text);
    return time ? Reading{*time} : complain("Enter a time as hh:mm:ss.");
}

Reading Picture::readText(std::string_view typed) const {
    if (typed.find('\0') != std::string_view::npos)
        return complain("The text holds a character that cannot be stored.");
    // Trailing blanks do not use up the width, because Value drops them as well.
    if (length(clip(typed)) > width_)
        return complain(fmt::format("Enter at most {} characters.", width_));
    return {typed};
}

Reading Picture::readNumber(const std::string& typed) const {
    const std::string plain = replaceAll(typed, ',', "");
    const auto number = Decimal::parse(plain);
    // Parsing works on the text without commas, so "1,5" gets through as 15 and is refused only by
    // the check on what was typed.
    if (!number || !commasAreSound(typed))
        return complain(places_ > 0 ? "Enter a number such as 1,234.50." : "Enter a whole number.");
    if (*number < 0 && !signed_)
        return complain("The number cannot be negative.");

    const std::size_t point = plain.find('.');
    // Trailing zeros do not count as decimals. With two places, "1.500" passes, as its last other
    // digit is at 2 and the limit is 1 + 2; in "1.505" that digit is at 4.
    if (point != std::string::npos && plain.find_last_not_of('0') > point + static_cast<std::size_t>(places_))
        return complain(places_ > 0 ? fmt::format("Enter at most {} decimals.", places_) : "Enter a whole number.");
    // The sign's place is set aside whenever the picture allows one, so positive and negative
    // numbers have the same limit: @n-7 takes six digits. Commas count towards the width too.
    if (formatNumber(std::max(*number, -*number)).size() + (signed_ ? 1 : 0) > width_)
        return complain("The number has too many digits.");
    return {*number};
}

Reading Picture::readDate(const std::string& typed) const {
    auto pieces = split(typed, "-/.");
    // Eight bare digits are read as day, month and year: "05032024" becomes 05, 03 and 2024, which
    // the reversal below turns into 2024-03-05.
    if (typed.size() == 8 && allDigits(typed) && !yearFirst_)
        pieces = {typed.substr(0, 2), typed.substr(2, 2), typed.substr(4)};
    if (!yearFirst_)
        std::reverse(pieces.begin(), pieces.end());

    // The year is first by now and must have four digits, so "5-3-24" is refused and no century is
    // guessed.
    const bool whole = pieces.size() == 3 && pieces.front().size() == 4 && typed.find(' ') == std::string::npos;
    if (const auto date = whole ? Date::parse(fmt::format("{}", fmt::join(pieces, "-"))) : std::nullopt)
        return {*date};
    return complain(fmt::format(
        fmt::runtime(yearFirst_ ? "Enter a valid date as yyyy{0}mm{0}dd." : "Enter a valid date as dd{0}mm{0}yyyy."),
        separator_));
}

} // namespace kestrova::runtime
