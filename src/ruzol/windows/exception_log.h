/*
 * Asks for a date range, and shows logged events in a sortable list whose update buttons are
 * hidden. The two windows share no state here: the dates stay in the first window's controls, and
 * the list's constructor takes no range.
 */
#pragma once

#include "ruzol/windows/list_window.h"

namespace kestrova::ruzol {

struct ExceptionLogRangeWindow : Window {
    Local<Entry, Date> from{"?DATE1", "From Date:", "@D6-"};
    Local<Entry, Date> to{"?DATE2", "To Date:", "@D6-"};
    Button ok{"?OKBUTTON", "OK"};
    Button cancel{"?CANCELBUTTON", "Cancel"};

    ExceptionLogRangeWindow() : Window("Exception Log") {
        arrange(column(form(from, to), buttons(ok, cancel)));
        // Both pointers refer to members of this object, so they hold just as long as the window
        // itself.
        defaultButton = &ok;
        cancelButton = &cancel;
    }
};

struct ExceptionLogWindow : ListWindow {
    ExceptionLogWindow()
        : ListWindow("Exception Log",
                     {{"Date", "@d6-", KVE2.EventDate_DATE},
                      {"Time", "@t7", KVE2.EventDate_TIME},
                      {"Menu", "@s25", KVE2.Menu},
                      {"Submenu", "@s25", KVE2.Submenu},
                      {"Status", "@n-7", KVE2.EventStatus},
                      {"Event", "@s255", KVE2.EventStr}},
                     {.sort = true, .update = UpdateButtons::Hidden, .exit = "Exit"}) {}
};

} // namespace kestrova::ruzol
