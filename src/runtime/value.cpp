/*
 * Converts values between kinds and compares values of different kinds. Text is the common route,
 * while dates and numbers also convert directly by day number. A failed conversion is not reported
 * but gives a blank, so a caller that must tell bad text from a real zero has to parse it itself.
 */
#include "runtime/value.h"

#include "runtime/text.h"

namespace kestrova::runtime {

Value::Value(const std::string& text) : data_(clip(text)) {}
Value::Value(std::string_view text) : data_(clip(text)) {}
Value::Value(const char* text) : data_(clip(text)) {}

bool Value::blank() const {
    return std::visit([]<class T>(const T& held) { return held == T{}; }, data_);
}

std::string Value::text() const {
    return std::visit(
        []<class T>(const T& held) {
            if constexpr (std::same_as<T, std::string>)
                return held;
            else
                return held.text();
        },
        data_);
}

Decimal Value::number() const {
    if (const auto* number = std::get_if<Decimal>(&data_))
        return *number;
    if (const auto* date = std::get_if<Date>(&data_))
        return date->dayNumber();
    // A time comes this way too, through its text.
    return Decimal::parse(trim(text())).value_or(0);
}

Date Value::date() const {
    if (const auto* text = std::get_if<std::string>(&data_))
        if (const auto date = Date::parse(*text))
            return *date;
    // A text that is no date may still hold a day number, so it gets a second chance as a number.
    return Date::fromDayNumber(number().whole());
}

Time Value::time() const {
    return Time::parse(text()).value_or(Time{});
}

Value Value::as(Kind kind) const {
    switch (kind) {
    case Kind::Number:
        return number();
    case Kind::Date:
        return date();
    case Kind::Time:
        return time();
    case Kind::Text:
        break;
    }
    return text();
}

std::strong_ordering compare(const Value& a, const Value& b) {
    // The left side's kind decides unless it is a text: "7" against the number 7 compares as
    // numbers, and a date against a number compares as dates.
    switch (a.kind() == Value::Kind::Text ? b.kind() : a.kind()) {
    case Value::Kind::Number:
        return a.number() <=> b.number();
    case Value::Kind::Date:
        return a.date() <=> b.date();
    case Value::Kind::Time:
        return a.time() <=> b.time();
    case Value::Kind::Text:
        break;
    }
    return a.text() <=> b.text();
}

} // namespace kestrova::runtime
