#pragma once

#include "runtime/control.h"

// A window's structure says what stands where:
//
//     arrange(column(sheet(general(form(id, description, row(group, groupLookup, groupName)))),
//                    buttons(ok, cancel)));
namespace kestrova::runtime {

/// A control, a fixed text, or an arrangement of further items.
struct Item {
    Item(Control& placed) : kind(Layout::Kind::Control), control(&placed) {}
    Item(const char* fixedText) : kind(Layout::Kind::Text), text(fixedText) {}
    Item(Layout::Kind arrangement, std::vector<Item> items) : kind(arrangement), children(std::move(items)) {}

    Layout::Kind kind;
    Control* control = nullptr;
    std::string text;
    std::vector<Item> children;
};

namespace detail {

/// A vector of items among the arguments is spread out.
template <class... Parts>
std::vector<Item> items(Parts&&... parts) {
    std::vector<Item> result;
    [[maybe_unused]] const auto append = [&]<class Part>(Part& part) {
        if constexpr (std::same_as<std::remove_const_t<Part>, std::vector<Item>>)
            result.insert(result.end(), part.begin(), part.end());
        else
            result.emplace_back(part);
    };
    (append(parts), ...);
    return result;
}

} // namespace detail

template <class... Parts>
Item column(Parts&&... parts) {
    return {Layout::Kind::Column, detail::items(parts...)};
}

template <class... Parts>
Item row(Parts&&... parts) {
    return {Layout::Kind::Row, detail::items(parts...)};
}

/// One line for each part. The prompt of a line's first control, or a text that begins it, stands in the first column.
template <class... Parts>
Item form(Parts&&... parts) {
    return {Layout::Kind::Form, detail::items(parts...)};
}

/// A line of a form whose parts stand in columns: cells("", "Commercial", "Tax"), cells(age, ageTax).
template <class... Parts>
Item cells(Parts&&... parts) {
    return {Layout::Kind::Cells, detail::items(parts...)};
}

inline Item stretch() {
    return {Layout::Kind::Stretch, {}};
}

/// A bar of buttons at the right edge.
template <class... Parts>
Item buttons(Parts&&... parts) {
    return row(stretch(), parts...);
}

/// A control that holds others, from top to bottom. Calling it in a layout says which.
class Container : public Control {
public:
    using Control::Control;

    template <class... Parts>
    Item operator()(Parts&&... parts) {
        Item item(*this);
        item.children = detail::items(parts...);
        return item;
    }
};

/// With a caption it is a box. Without one it is not seen, and in a form its parts are lines of that form.
class Group : public Container {
public:
    explicit Group(std::string name, std::string caption = {}, Options options = {})
        : Container(ControlKind::Group, std::move(name), {}, std::move(caption), std::move(options)) {}
};

class Tab : public Container {
public:
    Tab(std::string name, std::string caption, Options options = {})
        : Container(ControlKind::Tab, std::move(name), {}, std::move(caption), std::move(options)) {}
};

/// Holds tabs. When they are all empty it is just their bar, over whatever follows it.
class Sheet : public Container {
public:
    explicit Sheet(std::string name = "?CURRENTTAB") : Container(ControlKind::Sheet, std::move(name), {}, {}, {}) {}

    /// The tab that the user chose last, or the first that is on when that one is off.
    const Control* front() const;
    ControlState state() const override;

private:
    friend class Window;

    std::vector<const Control*> tabs_;
    const Control* chosen_ = nullptr;
};

} // namespace kestrova::runtime
