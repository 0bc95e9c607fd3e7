#pragma once

#include "wemba/globals.h"
#include "wemba/tables.h"

// What every window structure is written with.
namespace kestrova::ruzol {

using namespace wemba;

/// A window with OK and Cancel. Most forms have just the one tab: arrangeGeneral(form(...)).
struct FormWindow : Window {
    explicit FormWindow(std::string caption = {}) : Window(std::move(caption)) {
        defaultButton = &ok;
        cancelButton = &cancel;
    }

    Sheet sheet;
    Tab general{"?TAB:1", "General"};
    Button ok{"?OK", "OK"};
    Button cancel{"?CANCEL", "Cancel"};

protected:
    void arrangeGeneral(const Item& contents) { arrange(column(sheet(general(contents)), buttons(ok, cancel))); }
};

} // namespace kestrova::ruzol
