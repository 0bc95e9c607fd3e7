#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace kestrova::runtime {

/// A day of the years 1 to 9999, or blank. Its day number counts from 1 on 1 January of the year 1; blank is 0.
class Date {
public:
    constexpr Date() = default;

    static std::optional<Date> of(int year, int month, int day);
    /// Blank when no day has that number.
    static Date fromDayNumber(int number);
    /// Reads yyyy-mm-dd, also at the start of a timestamp.
    static std::optional<Date> parse(std::string_view text);
    static Date today();

    bool blank() const { return number_ == 0; }
    int dayNumber() const { return number_; }
    int year() const;
    int month() const;
    int day() const;
    /// yyyy-mm-dd, or empty.
    std::string text() const;

    friend auto operator<=>(const Date&, const Date&) = default;

private:
    int number_ = 0;
};

/// A time of day to the second, or blank.
class Time {
public:
    constexpr Time() = default;

    /// Reads hh:mm or hh:mm:ss, and passes over fractions of a second.
    static std::optional<Time> parse(std::string_view text);

    bool blank() const { return seconds_ < 0; }
    /// hh:mm:ss, or empty.
    std::string text() const;

    friend auto operator<=>(const Time&, const Time&) = default;

private:
    int seconds_ = -1;
};

} // namespace kestrova::runtime
