/*
 * Small windows that inform the user and ask for no data: a bare picture with a line of text, the
 * about box, and a notice of the current entity and site. The notice displays the values held in
 * GLO and offers no way to change them.
 */
#pragma once

#include "ruzol/windows/structure.h"

namespace kestrova::ruzol {

/// The splash and the logo. They take no input, and stay until the host closes them.
struct PictureWindow : Window {
    Image picture{"?IMAGE1"};
    Label line{"?STRING2"};

    PictureWindow(const std::string& image, const std::string& text) : Window({}, WindowStyle::Bare) {
        picture.setImage(image);
        line.setCaption(text);
        arrange(column(picture, row(stretch(), line, stretch())));
    }
};

struct AboutWindow : Window {
    Label product{"?STRING1", "", {.heading = true}};
    Label line{"?STRING2", "The asset register, its depreciation and its journals, in two books and two currencies."};
    Button closeButton{"?CLOSE", "Close"};

    AboutWindow() : Window("Kestrova Fixed-Assets Management version 1.0") {
        arrange(column(product, line, buttons(closeButton)));
        // The lone button takes both roles, so the default and the cancel action lead to the same
        // place.
        defaultButton = cancelButton = &closeButton;
    }
};

struct LoginMessageWindow : Window {
    Image symbol{"?IMAGE1", {.image = "Info.ico"}};
    Display entity{GLO.CURRENTENTITYID, "Current Entity ID default is :", "@s10"};
    Display site{GLO.CURRENTSITEID, "Current Site ID default is :", "@s10"};
    Button ok{"?OKBUTTON", "OK"};

    LoginMessageWindow() : Window("Current Entity and Site") {
        arrange(column(row(symbol, form(entity, site)), buttons(ok)));
        defaultButton = cancelButton = &ok;
    }
};

} // namespace kestrova::ruzol
