#include "sql/literal.h"

#include "runtime/text.h"

namespace kestrova::sql {

using runtime::Value;

std::string literal(const Value& value) {
    // In parentheses, so that a minus before it cannot start a comment.
    if (value.kind() == Value::Kind::Number)
        return value.number() < 0 ? "(" + value.text() + ")" : value.text();
    if (value.kind() != Value::Kind::Text && value.blank())
        return "null";
    return "'" + runtime::replaceAll(runtime::replaceAll(value.text(), '\0', ""), '\'', "''") + "'";
}

} // namespace kestrova::sql
