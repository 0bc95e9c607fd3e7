#pragma once

#include <vector>

namespace kestrova::host {

struct MenuChoice {
    /// Null for a separator.
    const char* text = nullptr;
    void (*procedure)() = nullptr;
};

struct Menu {
    const char* title;
    std::vector<MenuChoice> choices;
};

/// Every list and process that users open.
const std::vector<Menu>& menus();

} // namespace kestrova::host
