#pragma once

#include "runtime/value.h"

#include <fmt/format.h>

#include <limits>
#include <mutex>

namespace kestrova::runtime {

/// What a variable can hold.
struct Capacity {
    std::size_t characters = std::numeric_limits<std::size_t>::max();
    Decimal lowest = -999'999'999'999'999;
    Decimal highest = 999'999'999'999'999;
};

constexpr Capacity characters(std::size_t count) {
    return {.characters = count};
}

template <std::integral Whole>
constexpr Capacity rangeOf() {
    return {.lowest = std::numeric_limits<Whole>::min(), .highest = std::numeric_limits<Whole>::max()};
}

/// A named place for a value of one kind: what controls, list columns and expressions bind to.
class Variable {
public:
    Variable(std::string name, Value::Kind kind, Capacity capacity);
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;
    virtual ~Variable() = default;

    /// Such as "FAT:TrDate".
    const std::string& name() const { return name_; }
    Value::Kind kind() const { return kind_; }
    const Capacity& capacity() const { return capacity_; }

    virtual Value value() const { return value_; }
    /// Converts to the variable's kind, and cuts a text to its capacity.
    virtual void assign(const Value& value);
    bool blank() const { return value().blank(); }
    void clear() { assign({}); }

private:
    std::string name_;
    Value::Kind kind_;
    Capacity capacity_;
    Value value_;
};

/// A variable that reads and is assigned like a std::string, int, Decimal, Date or Time.
template <class T>
class Var : public Variable {
public:
    explicit Var(std::string name = {}, Capacity capacity = std::same_as<T, int> ? rangeOf<int>() : Capacity{})
        : Variable(std::move(name), Value(T{}).kind(), capacity) {}

    T get() const {
        if constexpr (std::same_as<T, int>)
            return value().number().whole();
        else if constexpr (std::same_as<T, Decimal>)
            return value().number();
        else if constexpr (std::same_as<T, Date>)
            return value().date();
        else if constexpr (std::same_as<T, Time>)
            return value().time();
        else
            return value().text();
    }
    operator T() const { return get(); }

    Var& operator=(const T& value) {
        assign(value);
        return *this;
    }
    Var& operator=(const Var& other) { return *this = other.get(); }
};

/// A variable that all threads share.
template <class T>
class SharedVar : public Var<T> {
public:
    using Var<T>::Var;
    using Var<T>::operator=;

    Value value() const override {
        const std::scoped_lock lock(mutex_);
        return Var<T>::value();
    }
    void assign(const Value& value) override {
        const std::scoped_lock lock(mutex_);
        Var<T>::assign(value);
    }

private:
    mutable std::mutex mutex_;
};

template <class T>
concept IsVariable = std::derived_from<T, Variable>;

/// The value of a variable or of anything that a Value can hold.
template <class T>
Value valueOf(const T& source) {
    if constexpr (IsVariable<T>)
        return source.value();
    else
        return Value(source);
}

template <IsVariable V, class Other>
bool operator==(const V& variable, const Other& other) {
    return same(variable.value(), valueOf(other));
}

template <IsVariable V, class Other>
std::strong_ordering operator<=>(const V& variable, const Other& other) {
    return compare(variable.value(), valueOf(other));
}

} // namespace kestrova::runtime

template <kestrova::runtime::IsVariable V>
struct fmt::formatter<V> : fmt::formatter<fmt::string_view> {
    auto format(const V& variable, fmt::format_context& context) const {
        return fmt::formatter<fmt::string_view>::format(variable.value().text(), context);
    }
};
