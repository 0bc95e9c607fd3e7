/*
 * Lets one search entry serve several lists, and offers their columns in a drop list for sorting.
 * An edit goes to the active list, and a list becomes active when it is selected. The handlers
 * keep references to the manager, the lists and the controls, which must all live as long as
 * events can arrive.
 */
#include "wemba/locator.h"

namespace kestrova::wemba {

QBRLOCMANAGER::QBRLOCMANAGER(WindowManager& manager, Entry& entry, Button& clear, QBRSQL1& list)
    : manager_(manager), entry_(entry), active_(&list) {
    manager.OnEdited(entry, [this] { Search(); });
    manager.OnAccepted(clear, [this] {
        entry_.variable().clear();
        Search();
        manager_.window.select(entry_);
    });
    AddList(list);
}

void QBRLOCMANAGER::AddList(QBRSQL1& list) {
    manager_.On(Event::Selected, list.ListControl(), [this, &list] { Activate(list); });
}

void QBRLOCMANAGER::Search() {
    active_->Search(entry_.variable().value().text());
}

/// Each list keeps its own search, and the entry shows that of the active one.
void QBRLOCMANAGER::Activate(QBRSQL1& list) {
    active_ = &list;
    entry_.variable().assign(list.SearchText());
}

SortChoices SortChoicesOf(const List& list) {
    SortChoices choices;
    for (const Column& column : list.columns())
        if (column.marked == nullptr)
            choices.emplace_back(column.header, column.source);
    return choices;
}

void AddSortChoices(WindowManager& manager, QBRSQL1& list, Drop& drop, Button& sort, const SortChoices& choices) {
    std::vector<Choice> entries;
    for (const auto& [text, field] : choices)
        entries.push_back({text, text});
    drop.setChoices(std::move(entries));
    // The handler keeps its own copy of the choices, in the order of the drop's entries, so the
    // chosen index finds the field. Pressing again with the same choice reverses the order.
    manager.OnAccepted(sort, [&list, &drop, choices] {
        if (!drop.blank())
            list.ForceHeaderClick(choices[static_cast<std::size_t>(drop.chosen())].second);
    });
}

} // namespace kestrova::wemba
