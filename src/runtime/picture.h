#pragma once

#include "runtime/value.h"

namespace kestrova::runtime {

/// What a picture made of typed text: a value, or a short sentence on why it does not fit.
struct Reading {
    Value value{};
    std::string complaint{};
};

/// How a value is shown and typed.
///
///   @s40     text of up to 40 characters
///   @n-21.2  a number: '-' allows a sign, 21 places in all, 2 of them decimals; amounts are grouped by thousands
///   @n_10.2  one that is not grouped
///   @n06     a number filled with leading zeros
///   @d6-     dd-mm-yyyy, as is @d17; @d10- is yyyy-mm-dd; without the '-' they are written with slashes
///   @t4      hh:mm:ss; @t7 is hh:mm
class Picture {
public:
    /// Throws std::invalid_argument for anything but the forms above.
    Picture(std::string_view text);
    Picture(const char* text) : Picture(std::string_view(text)) {}

    /// Never cuts: a value that has outgrown its picture is shown whole.
    std::string format(const Value& value) const;
    Reading read(std::string_view typed) const;

    Value::Kind kind() const { return kind_; }
    std::size_t width() const { return width_; }

private:
    void takeNumberForm(std::string_view form);
    void takeDateForm(std::string_view form);
    std::string formatNumber(Decimal number) const;
    std::string formatDate(Date date) const;
    Reading readText(std::string_view typed) const;
    Reading readNumber(const std::string& typed) const;
    Reading readDate(const std::string& typed) const;

    Value::Kind kind_ = Value::Kind::Text;
    std::size_t width_ = 0;
    int places_ = 0;
    bool signed_ = false;
    bool ungrouped_ = false;
    bool zeroFilled_ = false;
    bool yearFirst_ = false;
    char separator_ = '/';
};

} // namespace kestrova::runtime
