#pragma once

#include "runtime/calendar.h"
#include "runtime/decimal.h"

#include <variant>

namespace kestrova::runtime {

/// A text, number, date or time whose kind is known only at run time. It converts to any kind, giving that kind's
/// blank where it cannot. A text never ends in blanks.
class Value {
public:
    enum class Kind { Text, Number, Date, Time };

    Value() = default;
    Value(const std::string& text);
    Value(std::string_view text);
    Value(const char* text);
    Value(Decimal number) : data_(number) {}
    template <std::integral Whole>
    Value(Whole number) : data_(Decimal(number)) {}
    Value(Date date) : data_(date) {}
    Value(Time time) : data_(time) {}

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    /// An empty text, 0, no date or no time.
    bool blank() const;

    std::string text() const;
    Decimal number() const;
    Date date() const;
    Time time() const;
    Value as(Kind kind) const;

private:
    std::variant<std::string, Decimal, Date, Time> data_;
};

/// Two texts compare byte by byte, like the database's ids. Otherwise the text takes the kind of the other side.
std::strong_ordering compare(const Value& a, const Value& b);

inline bool same(const Value& a, const Value& b) {
    return std::is_eq(compare(a, b));
}

} // namespace kestrova::runtime
