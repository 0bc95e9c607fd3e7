/*
 * Picks which tab of a sheet is in front and reports all tab captions with that tab's position.
 */
#include "runtime/layout.h"

#include <algorithm>

namespace kestrova::runtime {

const Control* Sheet::front() const {
    const auto isOn = [](const Control* tab) { return tab != nullptr && tab->visible() && tab->enabled(); };
    if (isOn(chosen_))
        return chosen_;
    const auto first = std::find_if(tabs_.begin(), tabs_.end(), isOn);
    return first == tabs_.end() ? nullptr : *first;
}

ControlState Sheet::state() const {
    ControlState state = Control::state();
    for (const Control* tab : tabs_) {
        // The size before the push is the index this caption gets. With no front tab, `chosen`
        // stays as Control::state() left it.
        if (tab == front())
            state.chosen = static_cast<int>(state.choices.size());
        state.choices.push_back(tab->caption());
    }
    return state;
}

} // namespace kestrova::runtime
