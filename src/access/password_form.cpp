/*
 * Has a user without a password choose one, typed twice, and stores it. Pressing OK leads through
 * check and then store, and a refusal in either leaves the window open for another try. The window
 * closes once the password is stored, when the user gives up, or when a password turns out to have
 * been set meanwhile.
 */
#include "access/password_form.h"

#include "runtime/window.h"
#include "sql/connection.h"

namespace kestrova::access {
namespace {

using namespace runtime;

class PasswordForm : public Window {
public:
    explicit PasswordForm(const User& user) : Window("New Password"), user_(user) {
        arrange(column(fmt::format("{} has no password yet. Choose one to sign on.", user.login).c_str(),
                       form(password, repeated), buttons(ok, cancel)));
        defaultButton = &ok;
        cancelButton = &cancel;
    }

    bool ask() {
        bool stored = false;
        run([&](const Event& event) {
            // The order matters: nothing is stored unless check has passed, and stored stays false
            // after a refusal.
            stored = event.is(Event::Accepted, ok) && check() && store();
            // Being overtaken closes the window too, although nothing was stored, since another
            // try here could not succeed; ask then gives false.
            if (stored || overtaken_ || event.is(Event::Accepted, cancel) || event.kind == Event::CloseWindow)
                close();
            return true;
        });
        return stored;
    }

    Local<Entry> password{"?PASSWORD", "New password:", "@s200", {.secret = true, .width = 24}};
    Local<Entry> repeated{"?REPEATED", "Password again:", "@s200", {.secret = true, .width = 24}};
    Button ok{"?OK", "OK"};
    Button cancel{"?CANCEL", "Cancel"};

private:
    bool check() {
        if (password.blank())
            return refuse("Enter a password.", password);
        return password.value == repeated.value || refuse("The two passwords differ.", repeated);
    }

    bool store() try {
        // A false result means that the database did not take the password because there was one
        // already.
        overtaken_ = !setFirstPassword(user_.login, password.value);
        return !overtaken_ || refuse("Somebody has set a password for this login meanwhile. Sign on with it.", ok);
    } catch (const sql::Error& error) {
        return refuse(error.what(), ok);
    }

    const User user_;
    bool overtaken_ = false;
};

} // namespace

bool askForFirstPassword(const User& user) {
    return PasswordForm(user).ask();
}

} // namespace kestrova::access
