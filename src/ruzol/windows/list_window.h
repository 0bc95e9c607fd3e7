#pragma once

#include "ruzol/windows/structure.h"

namespace kestrova::ruzol {

struct SearchBar {
    Local<Entry> locator{"?LOCATOR",
                         "&Search:",
                         "@s200",
                         {.promptName = "?SEARCHPROMPT", .width = 25, .tip = "Enter search data and press tab..."}};
    Button clear{"?BUTTONLOCATORCLEAR", "", {.skip = true, .tip = "Clear Locator", .image = "CLEAR.GIF"}};

    std::vector<Item> items() { return {locator, clear}; }
};

struct SortBar {
    Local<Drop> choice{"?SORTLIST", "Sort By:", "@s40", {.promptName = "?QBRSORTPROMPT", .width = 16}};
    Button button{"?SORTBUTTON",
                  "",
                  {.tip = "Click again for reverse sorting,\nwithout changing the sort by.", .image = "Refresh.gif"}};

    std::vector<Item> items() { return {choice, button}; }
};

struct UpdateButtons {
    enum Look {
        /// "&Insert", "&Change" and "&Delete".
        Worded,
        /// "ADD", "Edit" and "Delete", under a list that is not the window's main one.
        Short,
        Icons,
        /// Only keys and the toolbar press them, if anything does.
        Hidden,
    };

    /// The suffix tells a window's second set from its first: ":2".
    explicit UpdateButtons(Look look = Worded, const std::string& suffix = {});

    std::vector<Item> items() { return {insert, change, remove}; }

    Button insert;
    Button change;
    Button remove;
};

/// Which of the usual controls a list window has.
struct ListStyle {
    bool search = true;
    bool sort = false;
    UpdateButtons::Look update = UpdateButtons::Worded;
    std::string exit = "E&xit";
    std::string listName = "?LIST";
};

/// The search and sort row, the list, and the buttons. A window with more derives from it and arranges anew, such as
///     arrange(column(header(), list, buttonBar(balance, history)));
struct ListWindow : Window {
    ListWindow(std::string caption, std::vector<Column> columns, const ListStyle& listStyle = {});

    ListStyle style;
    SearchBar search;
    SortBar sort;
    List list;
    UpdateButtons update;
    Button selectButton{"?SELECT", "&Select"};
    Button exit;

protected:
    Item header();

    template <class... Further>
    Item buttonBar(Further&&... further) {
        return row(update.items(), selectButton, further..., stretch(), exit);
    }
};

} // namespace kestrova::ruzol
