/*
 * Asks for login, password, entity, site and period in one window, and turns an accepted answer
 * into the sign-on context. Init() fills the drops from the tables, and TakeOk() then runs its
 * checks in turn, each of which can send the user back to a control through Refuse() or StopAt().
 * The context is set only after those checks have passed. Callers learn the outcome from signOn(),
 * and requirePasswords() decides beforehand whether a user without a password must choose one.
 */
#include "host/sign_on.h"

#include "access/password_form.h"
#include "access/user_form.h"
#include "sql/session.h"
#include "wemba/tables.h"
#include "wemba/user_settings.h"
#include "wemba/window_manager.h"

#include <atomic>

namespace kestrova::host {
namespace {

using namespace wemba;

struct SignOnWindow : Window {
    Local<Entry> login{"?LOGIN", "&Login:", "@s12"};
    Local<Entry> password{"?PASSWORD", "&Password:", "@s200", {.secret = true, .width = 24}};
    Local<Drop> entity{"?ENTITY", "&Entity:", Picture("@s30")};
    Local<Drop> site{"?SITE", "&Site:", Picture("@s30")};
    Local<Drop, int> period{"?PERIOD", "Pe&riod:", Picture("@s30")};
    Button ok{"?OK", "OK"};
    Button cancel{"?CANCEL", "Cancel"};

    SignOnWindow() : Window("Sign On") {
        arrange(column(form(login, password, entity, site, period), buttons(ok, cancel)));
        defaultButton = &ok;
        cancelButton = &cancel;
    }
};

/// Offers every row of a table, and starts on the one that was chosen before or else on the first.
void offer(Drop& drop, FileManager& table, const Value& before, const std::function<std::string()>& describe) {
    // The callback gets no row: it reads the table's own fields, so a row has to be restored into
    // them before its text and its key are taken. The first field of the key becomes the value of
    // the choice.
    std::vector<Choice> offered;
    for (const RecordImage& row : table.FetchAll({})) {
        table.Restore(row);
        offered.push_back({describe(), table.Key().front().get().value()});
    }
    drop.setChoices(offered);
    drop.variable().assign(before);
    if (drop.blank() && !offered.empty())
        drop.variable().assign(offered.front().value);
}

// Atomic, so that requirePasswords() and a sign-on may be on different threads.
std::atomic<bool> passwordsRequired = false;

/// The earliest that is still open, also one that starts after today, so that a closed month is not offered for
/// work; a closed one only when none is open.
int proposedPeriod() {
    return std::stoi(sql::session().execute("select dba.proposed_period(current_date)").first());
}

class SignOn : public WindowManager {
public:
    explicit SignOn(SignOnWindow& structure) : WindowManager("SignOn", structure), w(structure) {
        OnAccepted(w.ok, [this] { return TakeOk(); });
    }

private:
    Level Init() override {
        // Declining to name a first supervisor stops here, before any choices are read.
        if (access::allUsers().empty() && !access::askForFirstSupervisor())
            return Level::Stop;
        w.login.value = GLO.CURRENTLOGIN;
        offerChoices();
        return Level::Proceed;
    }

    /// Read at every sign-on, since an administrator may have just set the company up.
    void offerChoices() {
        offer(w.entity, KVE, GLO.CURRENTENTITYID.value(),
              [] { return fmt::format("{}  {}", KVE.EntityID, KVE.Description); });
        offer(w.site, KVS1, GLO.CURRENTSITEID.value(),
              [] { return fmt::format("{}  {}", KVS1.SiteID, KVS1.Description); });
        // The period worked in so far, unless it has been closed since.
        const bool keepPeriod = !GLO.CURRENTPERIOD.blank() && !signedOnToClosedPeriod();
        // Closed periods stay in the list, marked as such; any FA_Status but 0 counts as closed.
        // The proposal is asked of the database only when the earlier period cannot be kept.
        offer(w.period, KVP, keepPeriod ? GLO.CURRENTPERIOD.get() : proposedPeriod(), [] {
            return fmt::format("{}  {}{}", KVP.PeriodID, KVP.StartDate.get().text().substr(0, 7),
                               KVP.FA_Status == 0 ? "" : "  (closed)");
        });
    }

    bool hasChoices() const { return !w.entity.blank() && !w.site.blank() && !w.period.blank(); }

    // The try covers the whole body, so a failed statement in any step ends in the handler below.
    // The checks on entity, site and first password need the user that authenticate() gives, so
    // they come after it.
    Level TakeOk() try {
        const access::SignOnAnswer answer = access::authenticate(w.login.value, w.password.value);
        if (answer.busy)
            return Refuse("This login is being signed on at another desk. Try again in a moment.", w.password);
        // One second gives "1 second.", five give "5 seconds."
        if (answer.secondsToWait > 0)
            return Refuse(fmt::format("After a wrong password, this login waits. Try again in {} second{}.",
                                      answer.secondsToWait, answer.secondsToWait == 1 ? "" : "s"),
                          w.password);
        const auto& user = answer.user;
        // One message serves for a wrong login and a wrong password alike. The focus goes to the
        // login only if that was left blank.
        if (!user) {
            w.password.value.clear();
            return Refuse("The login or the password is wrong.", w.login.blank() ? w.login : w.password);
        }
        // The company may have been set up while this window was open. If the second reading finds
        // choices, the user gets to see them before pressing OK again.
        if (!hasChoices()) {
            offerChoices();
            if (hasChoices())
                return StopAt(w.entity);
            return Refuse(
                "This database has no entities, sites or periods yet.|The README tells how to set up a company.",
                w.entity);
        }
        // Both ends belong to the range: 10 to 20 admits 10 and 20 and refuses 21. The site is
        // checked in the same way.
        if (w.entity.value < user->entity1 || w.entity.value > user->entity2)
            return Refuse("This entity is not one of yours.", w.entity);
        if (w.site.value < user->siteId1 || w.site.value > user->siteId2)
            return Refuse("This site is not one of yours.", w.site);
        if (passwordsRequired && !access::hasPassword(user->login) && !access::askForFirstPassword(*user))
            return StopAt(w.password);

        SetSignOn(*user, w.entity.value, w.site.value, w.period.value);
        // Or the settings of whoever was signed on before would stand in for those that this user never stored.
        GLO.FAIMMEDIATEAPPROVE.clear();
        GLO.FAFILTERFALOCATIONBYSITEID.clear();
        // Has to follow the clearing, which would otherwise wipe what was just loaded.
        LoadUserSettings();
        return Level::End;
    } catch (const sql::Error& error) {
        return Refuse(sql::explain(error), w.ok);
    }

    Level Refuse(const std::string& reason, Control& control) {
        Message(reason, w.title, IconWarning);
        return StopAt(control);
    }

    SignOnWindow& w;
};

} // namespace

void requirePasswords(bool required) {
    passwordsRequired = required;
}

bool signOn() {
    SignOnWindow w;
    // GlobalResponse is shared by the windows, so it is read as soon as Run() returns.
    SignOn(w).Run();
    return GlobalResponse == ResponseCompleted;
}

bool signedOnToClosedPeriod() {
    const std::string status =
        sql::session()
            .execute("select FA_Status from dba.KVPeriod where PeriodID = $1", {GLO.CURRENTPERIOD.value().text()})
            .first();
    // An empty status counts as open, as does "0"; "1" counts as closed.
    return !status.empty() && status != "0";
}

} // namespace kestrova::host
