/*
 * Declares two small dialogs: one picks a login and shows a full name beside it, the other shows a
 * source ID and lets the user choose a target.
 */
#pragma once

#include "ruzol/windows/structure.h"

namespace kestrova::ruzol {

struct TypeUserFormWindow : FormWindow {
    Drop login{FAT3.LoginID, "Login ID:", "@s12"};
    Local<Display> fullName{"?FULLNAME", "", "@s40"};

    TypeUserFormWindow() { arrange(column(form(row(login, fullName)), buttons(ok, cancel))); }
};

struct CopyUsersWindow : Window {
    Local<Display> from{"?FROMID", "Copy from:", "@s5"};
    Local<Drop> to{"?TOID", "To ID:", "@s5"};
    Button ok{"?OKBUTTON", "OK"};
    Button cancel{"?CANCELBUTTON", "Cancel"};

    CopyUsersWindow() : Window("Copy Transaction Type Users") {
        arrange(column(form(from, to), buttons(ok, cancel)));
        // Both pointers refer to members of this very window.
        defaultButton = &ok;
        cancelButton = &cancel;
    }
};

} // namespace kestrova::ruzol
