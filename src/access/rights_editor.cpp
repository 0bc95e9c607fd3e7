/*
 * Shows the rights that a chosen user has to one window, and lets a supervisor change them. The
 * names in the rights list become check boxes, each with the bit of its place in the mask. Each
 * accepted control goes through take, which first lets change write to the database and then has
 * showStored read everything back. The boxes thus follow what is stored, not what was clicked.
 * Whether the signed-on user may change anything is looked up again for each event.
 */
#include "access/access.h"
#include "access/user_form.h"
#include "runtime/message.h"
#include "runtime/text.h"
#include "runtime/window.h"
#include "sql/session.h"

namespace kestrova::access {
namespace {

using namespace runtime;

struct RightBox : Local<Check, int> {
    // The first right, in place 0, gets bit 1, and the one in place 3 gets bit 8.
    RightBox(const std::string& right, std::size_t place)
        : Local("?RIGHT:" + upper(right), right), bit(RightsMask{1} << place) {}

    RightsMask bit;
};

/// Shows one user's rights to one window. A tick is stored at once.
class RightsEditor : public Window {
public:
    RightsEditor(std::string login, std::string accessKey, const std::string& rightsList)
        : Window("Rights to " + accessKey), ownLogin_(std::move(login)), accessKey_(std::move(accessKey)) {
        // The place advances past an empty name too, so the rights after a gap keep their bits: in
        // "Access||Print", Print has place 2 and bit 4. Places from 32 on get no box, as a mask of
        // 32 bits cannot be shifted that far. The list must name at least one right, since
        // showStored relies on a first box.
        for (std::size_t place = 0; const std::string& right : split(rightsList, "|")) {
            if (!right.empty() && place < 32)
                boxes_.emplace_back(right, place);
            ++place;
        }
        // The left column takes the odd box: five boxes are split into three and two.
        const auto half = boxes_.begin() + static_cast<long>(boxes_.size() + 1) / 2;
        arrange(column(row(user_, changeUser_, newUser_),
                       rights_(row(column(std::vector<Item>(boxes_.begin(), half)),
                                   column(std::vector<Item>(half, boxes_.end())))),
                       notice_, buttons(close_)));
        defaultButton = cancelButton = &close_;
        user_.value = ownLogin_;
    }

    bool take(const Event& event) try {
        // Without the supervisor's level the event falls through to showStored, which puts a
        // changed box back to what is stored.
        if (event.kind == Event::CloseWindow || event.is(Event::Accepted, close_))
            close();
        else if (event.kind == Event::Accepted && maySupervise())
            change(*event.control);
        // Choosing another user also arrives here: change does nothing for that control, and the
        // reading afterwards brings up the rights of the user now chosen.
        if (event.kind == Event::OpenWindow || (event.kind == Event::Accepted && event.control != &close_))
            showStored();
        return true;
    } catch (const sql::Error& error) {
        // After a database error the boxes may no longer match what is stored, so the editor
        // closes instead of going on.
        Message(sql::explain(error), "Error", IconError);
        close();
        return false;
    }

private:
    /// Asked anew each time, since another supervisor may have changed it.
    bool maySupervise() const { return findUser(ownLogin_).value_or(User{}).isSupervisor(); }

    void change(const Control& control) {
        User user = findUser(user_.value).value_or(User{});
        if (const auto* box = dynamic_cast<const RightBox*>(&control)) {
            // The mask is read anew and one bit of it replaced, so bits without a box and rights
            // stored meanwhile by others survive. With 11 stored and the box for bit 2, unticking
            // writes 9 and ticking writes 11.
            const RightsMask others = rightsOf(user.login, accessKey_) & ~box->bit;
            setRights(user.login, accessKey_, box->blank() ? others : others | box->bit);
        } else if (&control == &changeUser_) {
            // The flag tells the form that supervisors are editing themselves, which fixes their
            // level and checks their ranges.
            askToChangeUser(user, user.login == ownLogin_);
        } else if (&control == &newUser_ && askForNewUser(user)) {
            // Selects the user just added, whose rights showStored then brings up.
            user_.value = user.login;
        }
    }

    void showStored() {
        std::vector<Choice> users;
        // Built again each time, since a user may just have been added or renamed.
        for (const User& user : allUsers())
            users.push_back({fmt::format("{}  ({})", user.login, user.name()), user.login});
        user_.setChoices(std::move(users));

        // Where no mask is stored for this window, a user with all rights gets a full one, so each
        // box appears ticked.
        const RightsMask mask = rightsOf(user_.value, accessKey_);
        for (RightBox& box : boxes_)
            box.value = (mask & box.bit) != 0 ? 1 : 0;
        const bool supervisor = maySupervise();
        enable({rights_, changeUser_, newUser_}, supervisor);
        notice_.hide(supervisor);
        // This editor is reached through the window, so a supervisor without access could never get it back.
        boxes_.front().disable(user_.value == ownLogin_ && !boxes_.front().blank());
    }

    std::string ownLogin_;
    std::string accessKey_;
    Local<Drop> user_{"?USER", "&User:", Picture("@s30")};
    Button changeUser_{"?CHANGEUSER", "C&hange User..."};
    Button newUser_{"?NEWUSER", "&New User..."};
    Group rights_{"?RIGHTS", "Rights"};
    // A deque leaves its elements where they are when one is added at the end, so the boxes keep
    // their addresses.
    std::deque<RightBox> boxes_;
    Label notice_{"?NOTICE", "Only a supervisor can change rights and users."};
    Button close_{"?CLOSE", "Close"};
};

} // namespace

void ds_SetAccess(const Application& application, const std::string& accessKey, const std::string& rightsList) {
    RightsEditor editor(application.user().login, accessKey, rightsList);
    editor.run([&](const Event& event) { return editor.take(event); });
}

} // namespace kestrova::access
