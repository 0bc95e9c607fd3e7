/*
 * Turns a list's columns into the texts of cells and the heads that accompany its rows.
 */
#include "runtime/list.h"

namespace kestrova::runtime {

std::string Column::cell(const Value& value) const {
    if (marked == nullptr)
        return picture.format(value);
    // The value is tested as a number, and where the test fails the cell stays empty.
    return marked(value.number()) ? image : "";
}

Column iconColumn(std::string header, Variable& flag, std::string image, bool (*marked)(Decimal)) {
    return {std::move(header), "@n-7", flag, {}, true, std::move(image), marked};
}

ControlState List::state() const {
    ControlState state = Control::state();
    // This replaces the whole `state.list`, so the heads must be appended after it.
    state.list = contents;
    for (const Column& column : columns_)
        state.list.heads.push_back({column.header, column.group, column.picture.width(),
                                    column.picture.kind() == Value::Kind::Number, column.marked != nullptr,
                                    column.fixed});
    return state;
}

} // namespace kestrova::runtime
