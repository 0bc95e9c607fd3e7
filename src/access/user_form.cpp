/*
 * Edits one user in a form that serves for a new user, a change and the first supervisor alike.
 * The form works on its own copy: the constructor fills the controls from it, store writes them
 * back into it and then into the database, and ask hands it to the caller after success. An empty
 * login marks a new user, whose login can be typed and whose password is required. Those who edit
 * themselves cannot alter their level, and must keep a range in which some site and some entity
 * lie.
 */
#include "access/user_form.h"

#include "runtime/window.h"
#include "sql/session.h"

namespace kestrova::access {
namespace {

using namespace runtime;

// The ranges that a new user starts with; ten times z fills the ten characters that these entries
// take.
const User Unrestricted{.siteId1 = "0", .siteId2 = "zzzzzzzzzz", .entity1 = "0", .entity2 = "zzzzzzzzzz"};

/// True also while the company has no such ids at all.
bool rangeHoldsAny(const std::string& table, const std::string& id, const std::string& from, const std::string& to) {
    // Names of tables and columns cannot be parameters, so they are put into the text and must
    // come from constants in the code; the typed bounds go as parameters. Over an empty table
    // bool_or gives null, which is not "f", so the range passes.
    const std::string query = fmt::format("select bool_or({} between $1 and $2) from dba.{}", id, table);
    return sql::session().execute(query, {from, to}).first() != "f";
}

class UserForm : public Window {
public:
    UserForm(const std::string& caption, const User& user, bool isSelf)
        : Window(caption), user_(user), isSelf_(isSelf) {
        // Fills the entries through the same pairs by which store reads them back.
        for (const auto& [entry, text] : texts())
            entry->value = *text;
        level.setChoices({{"User", 1}, {"Supervisor", SupervisorLevel}});
        level.value = user.level;
        allRights.value = user.allRights ? 1 : 0;
        // The login is the key by which changeUser finds the row, so it is open to typing for a
        // new user alone.
        login.disable(!isNew_);
        enable({level, allRights}, !isSelf_);
        arrange(column(form(login, firstName, surname, level, row(siteId1, siteId2), row(entity1, entity2), allRights,
                            password, repeated),
                       isNew_ ? "" : "Leave the password blank to keep the present one.", buttons(ok, cancel)));
        defaultButton = &ok;
        cancelButton = &cancel;
    }

    // The caller's user is overwritten only after storing; after a cancel it is as it was passed.
    bool ask(User& user) {
        bool stored = false;
        run([&](const Event& event) {
            stored = event.is(Event::Accepted, ok) && check() && store();
            if (stored || event.is(Event::Accepted, cancel) || event.kind == Event::CloseWindow)
                close();
            return true;
        });
        if (stored)
            user = user_;
        return stored;
    }

    Local<Entry> login{"?LOGIN", "Login:", "@s12"};
    Local<Entry> firstName{"?FIRSTNAME", "First name:", "@s40"};
    Local<Entry> surname{"?SURNAME", "Surname:", "@s40"};
    Local<Drop, int> level{"?LEVEL", "Level:", Picture("@s12")};
    Local<Entry> siteId1{"?SITEID1", "Sites from:", "@s10"};
    Local<Entry> siteId2{"?SITEID2", "to:", "@s10"};
    Local<Entry> entity1{"?ENTITY1", "Entities from:", "@s10"};
    Local<Entry> entity2{"?ENTITY2", "to:", "@s10"};
    Local<Check, int> allRights{"?ALLRIGHTS", "Has all rights where none were set"};
    Local<Entry> password{"?PASSWORD", "Password:", "@s200", {.secret = true, .width = 24}};
    Local<Entry> repeated{"?REPEATED", "Password again:", "@s200", {.secret = true, .width = 24}};
    Button ok{"?OK", "OK"};
    Button cancel{"?CANCEL", "Cancel"};

private:
    // Pairs each text entry with its field in user_. Both directions use this list, so a text
    // field added here is shown and stored alike.
    std::vector<std::pair<Local<Entry>*, std::string*>> texts() {
        return {{&login, &user_.login},     {&firstName, &user_.firstName}, {&surname, &user_.surname},
                {&siteId1, &user_.siteId1}, {&siteId2, &user_.siteId2},     {&entity1, &user_.entity1},
                {&entity2, &user_.entity2}};
    }

    bool check() {
        if (login.blank())
            return refuse("Enter a login.", login);
        // An existing user may leave both passwords blank: they are then equal, pass the
        // comparison below, and store leaves the present password alone.
        if (isNew_ && password.blank())
            return refuse("Enter a password.", password);
        return password.value == repeated.value || refuse("The two passwords differ.", password);
    }

    bool store() try {
        // findUser ignores case, so "Anna" is refused while "ANNA" exists.
        if (isNew_ && findUser(login.value))
            return refuse("There is already a user with this login.", login);
        // Asked for oneself alone, as a supervisor shut out by an own range could not sign on to
        // correct it. Others can be put right by a supervisor.
        if (isSelf_ && !rangeHoldsAny("KVSite", "SiteID", siteId1.value, siteId2.value))
            return refuse("No site lies in this range, so you could not sign on.", siteId1);
        if (isSelf_ && !rangeHoldsAny("KVEntity", "EntityID", entity1.value, entity2.value))
            return refuse("No entity lies in this range, so you could not sign on.", entity1);
        // The copy is changed only after the refusals above.
        for (const auto& [entry, text] : texts())
            *text = entry->value;
        user_.level = level.value;
        user_.allRights = allRights.value == 1;

        // The user and the password are written in one transaction, committed last, so a failure
        // while setting the password does not leave a new user without one.
        sql::Transaction transaction(sql::session());
        isNew_ ? addUser(user_) : changeUser(user_);
        if (!password.blank())
            setPassword(user_.login, password.value);
        transaction.commit();
        return true;
    } catch (const sql::Error& error) {
        return refuse(sql::explain(error), ok);
    }

    User user_;
    const bool isSelf_;
    // Initialised from user_, which must therefore stay declared above it. It is fixed here, so it
    // still tells a new user after store has filled in the login.
    const bool isNew_ = user_.login.empty();
};

} // namespace

// Starts from the widest ranges, not from what the caller's user holds; that object receives the
// result alone.
bool askForNewUser(User& user) {
    return UserForm("New User", Unrestricted, false).ask(user);
}

bool askToChangeUser(User& user, bool isSelf) {
    return UserForm("Change User", user, isSelf).ask(user);
}

bool askForFirstSupervisor() {
    User user = Unrestricted;
    user.level = SupervisorLevel;
    user.allRights = true;
    // Passing true for isSelf keeps the supervisor's level and all rights from being unset, and
    // has the ranges checked, since this user is the one who must sign on next.
    return UserForm("First Supervisor", user, true).ask(user);
}

} // namespace kestrova::access
