#pragma once

#include "wemba/sql_list.h"

namespace kestrova::wemba {

/// The search entry over a window's lists. It searches the list that had the focus last.
class QBRLOCMANAGER {
public:
    QBRLOCMANAGER(WindowManager& manager, Entry& entry, Button& clear, QBRSQL1& list);

    void AddList(QBRSQL1& list);

private:
    void Search();
    void Activate(QBRSQL1& list);

    WindowManager& manager_;
    Entry& entry_;
    QBRSQL1* active_;
};

using SortChoices = std::vector<std::pair<std::string, std::reference_wrapper<Variable>>>;

/// Every column that is no icon, under its header.
SortChoices SortChoicesOf(const List& list);

/// The "Sort By:" drop list and its button, which acts like a click on the header of the chosen column.
void AddSortChoices(WindowManager& manager, QBRSQL1& list, Drop& drop, Button& sort, const SortChoices& choices);

} // namespace kestrova::wemba
