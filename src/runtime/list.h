#pragma once

#include "runtime/control.h"
#include "runtime/picture.h"
#include "runtime/variable.h"

namespace kestrova::runtime {

struct Column {
    std::string header;
    Picture picture;
    std::reference_wrapper<Variable> source;
    /// The heading that it shares with its neighbours.
    std::string group{};
    /// The user cannot change its width.
    bool fixed = false;
    /// With these, a cell shows the image where `marked` holds, in place of the value.
    std::string image{};
    bool (*marked)(Decimal) = nullptr;

    std::string cell(const Value& value) const;
};

inline bool isOne(Decimal flag) {
    return flag == 1;
}

inline bool isNotZero(Decimal flag) {
    return flag != 0;
}

Column iconColumn(std::string header, Variable& flag, std::string image, bool (*marked)(Decimal) = isOne);

/// Shows rows under its columns. Whoever feeds it answers its events and keeps `contents` up to date.
class List : public Control {
public:
    List(std::string name, std::vector<Column> columns, Options options = {.tip = "Browsing Records"})
        : Control(ControlKind::List, std::move(name), {}, {}, std::move(options)), columns_(std::move(columns)) {}

    const std::vector<Column>& columns() const { return columns_; }
    ControlState state() const override;

    ListState contents;

private:
    std::vector<Column> columns_;
};

} // namespace kestrova::runtime
