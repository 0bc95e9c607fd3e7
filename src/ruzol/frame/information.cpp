/*
 * Runs four small windows that mainly show something: two pictures, product information and a
 * login message. Each function builds its window, wraps it in a Procedure and runs it, sharing no
 * state with the others.
 */
#include "ruzol/windows/information.h"

#include "ruzol/frame/procedure.h"
#include "wemba/services.h"

namespace kestrova::ruzol {

void FAGL_LOGO2() {
    PictureWindow w("tev-splash-fa.jpg", "Opening the books...");
    Procedure("FAGL_Logo2", w).Run();
}

void FA_LOGO() {
    PictureWindow w("kestrovalogoselection6.jpg", "Fixed-Assets Management");
    Procedure procedure("FA_Logo", w);
    // Any setting other than "1" ends the procedure as the window opens.
    procedure.On(Event::OpenWindow,
                 [] { return GETCONFIG("KestrovaBackground", "G", "G", "1") == "1" ? Level::Proceed : Level::End; });
    procedure.Run();
}

void FAABOUTINFO() {
    AboutWindow w;
    Procedure procedure("FAAboutInfo", w);
    // Closing the window counts as a cancelled choice only when it was opened to select something.
    procedure.CloseResponse = procedure.Request == RequestSelect ? ResponseCancelled : ResponseCompleted;
    procedure.On(Event::OpenWindow, [&] {
        w.title = "Kestrova Fixed-Assets Management version " + left(GETCONFIG("VERSION", "G", "", ""), 32);
        w.product.setCaption(w.title);
    });
    procedure.Run();
}

void FALOGINMESSAGE() {
    LoginMessageWindow w;
    Procedure procedure("FALoginMessage", w);
    procedure.CloseResponse = ResponseCompleted;
    procedure.Run();
}

} // namespace kestrova::ruzol
