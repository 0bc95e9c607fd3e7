/*
 * Turns dates and times of day into plain numbers and back. A Date holds a day number, converted
 * through the Gregorian calendar of std::chrono, and a Time holds the seconds since midnight. Both
 * parsers split their text with numbersIn and then check the ranges, so malformed text gives no
 * value.
 */
#include "runtime/calendar.h"

#include "runtime/text.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>

namespace kestrova::runtime {
namespace {

namespace chrono = std::chrono;

// The day before the first one, so that the difference for 1 January of the year 1 is 1 and 0
// stays free for blank.
constexpr chrono::sys_days DayZero{chrono::year{0} / 12 / 31};
constexpr chrono::sys_days LastDay{chrono::year{9999} / 12 / 31};

chrono::year_month_day civil(int dayNumber) {
    return {DayZero + chrono::days{dayNumber}};
}

/// Nothing unless every piece is a number of one to four digits.
std::vector<int> numbersIn(std::string_view text, std::string_view separators) {
    std::vector<int> numbers;
    for (const auto& piece : split(text, separators)) {
        // Four digits at most also keep stoi from overflowing, and a sign is refused because it is
        // no digit.
        if (piece.empty() || piece.size() > 4 || !allDigits(piece))
            return {};
        numbers.push_back(std::stoi(piece));
    }
    return numbers;
}

} // namespace

std::optional<Date> Date::of(int year, int month, int day) {
    // The ranges are checked before the chrono types are made, since those do not keep numbers far
    // out of range. ok() then refuses days that a month lacks, such as 30 February.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    const auto date = chrono::year{year} / month / day;
    if (!date.ok())
        return std::nullopt;
    return fromDayNumber(static_cast<int>((chrono::sys_days{date} - DayZero).count()));
}

Date Date::fromDayNumber(int number) {
    Date date;
    if (number > 0 && number <= (LastDay - DayZero).count())
        date.number_ = number;
    return date;
}

std::optional<Date> Date::parse(std::string_view text) {
    // Cuts at the first space, so "2024-03-05 14:30" is read as "2024-03-05". Without a space the
    // whole text is used.
    const auto numbers = numbersIn(text.substr(0, text.find(' ')), "-/");
    return numbers.size() == 3 ? of(numbers[0], numbers[1], numbers[2]) : std::nullopt;
}

Date Date::today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills a buffer of its own, as several threads may ask at once. tm_year counts from 1900 and
    // tm_mon from 0, so 124 and 2 mean March 2024.
    localtime_r(&now, &local);
    return of(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday).value_or(Date{});
}

// For a blank date the parts are those of day 0: year 0, month 12, day 31. Check blank() first, as
// text() does.
int Date::year() const {
    return static_cast<int>(civil(number_).year());
}

int Date::month() const {
    return static_cast<int>(static_cast<unsigned>(civil(number_).month()));
}

int Date::day() const {
    return static_cast<int>(static_cast<unsigned>(civil(number_).day()));
}

std::string Date::text() const {
    return blank() ? "" : fmt::format("{:04}-{:02}-{:02}", year(), month(), day());
}

std::optional<Time> Time::parse(std::string_view text) {
    // "9:05" gives 9 and 5, and a 0 is added for the seconds: (9 * 60 + 5) * 60 is 32700, which
    // text() writes as "09:05:00".
    auto numbers = numbersIn(text.substr(0, text.find('.')), ":");
    if (numbers.size() == 2)
        numbers.push_back(0);
    if (numbers.size() != 3 || numbers[0] > 23 || numbers[1] > 59 || numbers[2] > 59)
        return std::nullopt;
    Time time;
    time.seconds_ = (numbers[0] * 60 + numbers[1]) * 60 + numbers[2];
    return time;
}

std::string Time::text() const {
    return blank() ? "" : fmt::format("{:02}:{:02}:{:02}", seconds_ / 3600, seconds_ / 60 % 60, seconds_ % 60);
}

} // namespace kestrova::runtime
