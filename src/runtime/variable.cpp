/*
 * Starts a variable with the blank of its kind and converts whatever is assigned later to that
 * same kind.
 */
#include "runtime/variable.h"

#include "runtime/text.h"

namespace kestrova::runtime {

Variable::Variable(std::string name, Value::Kind kind, Capacity capacity)
    : name_(std::move(name)), kind_(kind), capacity_(capacity), value_(Value().as(kind)) {}

void Variable::assign(const Value& value) {
    value_ = kind_ == Value::Kind::Text ? Value(left(value.text(), capacity_.characters)) : value.as(kind_);
}

} // namespace kestrova::runtime
