/*
 * Drives the application's windows with awkward input and checks the database afterwards. One
 * suite types each hostile text into the entries of each scene and lets the window act on it; the
 * other wanders from the menu choices by random keys, presses and texts, repeatable by seed. Both
 * stand on one fixture, which loads the scene rows first and, once the test is over, looks for
 * faulty statements and audits the books. Both clear an open dialog before they touch the window
 * beneath it.
 */
#include "host/menu.h"
#include "support/audit.h"
#include "support/scenes.h"
#include "support/window_test.h"
#include "wemba/window_manager.h"

#include <random>

namespace kestrova::test {
namespace {

// Quotes, wildcards, placeholders, markup and multi-byte letters try how text is passed on; the
// rest try lengths and limits. 2147483648, for one, is one more than a signed 32-bit integer
// holds.
const std::vector<std::string> HostileTexts{
    "'",
    "\"",
    "\\",
    "%_",
    "{}$1",
    "'||1--",
    "x'); drop table dba.FA_Item cascade; --",
    "<b>&amp;",
    "Жук日本🙂",
    std::string(1200, 'W'),
    "-1",
    "0.0001",
    "2147483648",
    "999999.99",
    "999,999,999,999,999",
    "01-01-0001",
    "31-12-9999",
    " ",
};

/// Whatever was done at the windows, no statement was faulty and the books are sound.
struct HostileUser : WindowTest, testing::WithParamInterface<unsigned> {
    HostileUser() { database.execute(SceneRows); }
    // Replaces the user before the checks, so that they look at what the session left behind and
    // not at a database with its windows still open. Being in the destructor, the checks also run
    // after a test that failed halfway.
    ~HostileUser() override {
        user = User();
        EXPECT_THAT(database.faultyStatements(), IsEmpty());
        EXPECT_THAT(auditBooks(database.connection()), IsEmpty());
    }

    /// Answers the box, file dialog or preview that is open; false without one.
    bool answerDialog(bool yes) {
        if (user.screen().choosingFile || user.screen().document) {
            user.reply("");
        } else if (user.boxIsOpen()) {
            // The wish for yes counts only where the box asks a question; any other box gets its
            // default answer.
            const bool question = user.frame().icon == "question";
            const Box box = question && yes ? user.confirm() : user.answer();
            EXPECT_NE(box.caption, "Internal Error") << box;
        } else {
            return false;
        }
        return true;
    }
};

struct EveryEntry : HostileUser {
    // Serves as both the number of tests and the stride between scenes: test 3 takes scenes 3, 11,
    // 19 and so on, so no scene is left out or done twice.
    static constexpr unsigned Shares = 8;

    /// The window opens again whenever it is closed, which is much quicker than connecting anew.
    void keepOpen(const Scene& scene) {
        // The scene is held by reference and read again at each reopening, so it must outlive the
        // session. Its first request is the one used, which means that the list of requests must
        // not be empty.
        user.open([&scene] {
            while (true)
                WindowManager::Perform(scene.requests.front(), scene.open);
        });
    }

    // The bottom window's number tells whether it is still the same one: after keepOpen has opened
    // the window again, the number differs.
    int mainWindow() const { return user.screen().frames.front().window; }

    /// Answers what is open, or presses Escape, as long as the condition holds; a window that never goes fails.
    void backOutWhile(const std::function<bool()>& condition) {
        // The condition is tested before anything is pressed, so nothing happens if it is already
        // false. Fifty tries bound the loop, and the exception names the window that stayed.
        for (int tries = 0; condition(); ++tries) {
            if (tries == 50)
                throw std::runtime_error("The window \"" + user.title() + "\" never went, though answered and escaped");
            if (!answerDialog(true))
                user.key(Key::Escape);
        }
    }

    /// Types the text into the entry, and has the window's default button act on whatever became of it.
    void attack(const std::string& entry, const std::string& text) {
        const int window = mainWindow();
        user.enter(entry, text);
        // Leaving the entry may have opened a box or another window on top. These go first, so
        // that Enter below reaches the window under test.
        backOutWhile([&] { return mainWindow() == window && user.frame().window != window; });
        // A hint means that the text did not fit and still holds the focus, so there is nothing
        // yet to act on.
        if (user.frame().hint.empty() && user.frame().controls.at(user.frame().focus).kind != ControlKind::Button)
            user.key(Key::Enter);
        // Backs out until the main window has been replaced, so that the next text meets a fresh
        // one.
        backOutWhile([&] { return mainWindow() == window; });
    }

    // Asked anew before each text, because what the window shows or allows may differ after it was
    // reopened.
    bool takesText(const std::string& name) const {
        if (user.boxIsOpen())
            return false;
        const ControlState& control = user.control(name);
        return (control.kind == ControlKind::Entry || control.kind == ControlKind::TextBox) && control.visible &&
               control.enabled && !control.readOnly;
    }
};

TEST_P(EveryEntry, TakesHostileText) {
    for (std::size_t place = GetParam(); place < scenes().size(); place += Shares) {
        keepOpen(scenes()[place]);
        // Walks over a copy, as the frame's own list changes while windows close and open.
        for (const ControlState& control : std::vector(user.frame().controls)) {
            for (const std::string& text : HostileTexts) {
                SCOPED_TRACE(fmt::format("{} {} {}", scenes()[place].name, control.name, left(text, 40)));
                if (takesText(control.name))
                    attack(control.name, text);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Share, EveryEntry, testing::Range(0U, EveryEntry::Shares));

/// The test's parameter is the seed.
struct RandomWalk : HostileUser {
    template <class Range>
    const auto& anyOf(const Range& range) {
        return *(std::begin(range) + below(std::size(range)));
    }

    // Gives 0 to count - 1. A count of 0 is raised to 1, which avoids a division by zero and gives
    // 0; anyOf therefore needs a range that is not empty.
    int below(std::size_t count) { return static_cast<int>(random() % std::max<std::size_t>(count, 1)); }

    void step() {
        constexpr std::array keys{Key::Tab, Key::ShiftTab, Key::Enter,  Key::Down,  Key::End,
                                  Key::Up,  Key::Insert,   Key::Delete, Key::Ditto, Key::DoubleClick};
        const int index = below(user.frame().controls.size());
        // A copy again, since the first input sent may already change the frame. The window must
        // have at least one control, or at() throws.
        const ControlState control = user.frame().controls.at(index);
        // Buttons that leave are pressed one time in three when drawn, which keeps the walk inside
        // the window longer.
        const bool leaves = control.name == "?EXIT" || control.name == "?CANCEL";
        if (below(5) == 0) {
            user.key(anyOf(keys));
        } else if (control.kind == ControlKind::Entry || control.kind == ControlKind::TextBox) {
            user.send({Input::Kind::Focus, 0, index});
            user.send(
                {Input::Kind::Type, 0, index, 0, below(2) == 0 ? anyOf(HostileTexts) : std::to_string(below(30))});
        } else if (control.kind == ControlKind::List) {
            const auto kind = below(4) == 0 ? Input::Kind::Sort : Input::Kind::Choose;
            user.send({kind, 0, index, control.list.firstRow + below(12)});
        } else if (control.kind == ControlKind::Drop || control.kind == ControlKind::Sheet) {
            user.send({Input::Kind::Choose, 0, index, below(control.choices.size())});
        } else if (!leaves || below(3) == 0) {
            user.send({Input::Kind::Press, 0, index});
        }
        // Text that does not fit would keep the walk in its entry for ever.
        if (!user.finished() && !user.frame().hint.empty())
            user.send({Input::Kind::Type, 0, user.frame().focus, 0, ""});
    }

    std::mt19937 random{GetParam()};
};

TEST_P(RandomWalk, OfKeysAndButtonsBreaksNothing) {
    constexpr int StepsPerChoice = 400;
    for (const host::Menu& menu : host::menus()) {
        for (const host::MenuChoice& choice : menu.choices) {
            for (int steps = 0; choice.text != nullptr && steps < StepsPerChoice; ++steps) {
                SCOPED_TRACE(choice.text);
                // Opening costs ten steps on top of the loop's own, so a choice that closes at
                // once is opened 37 times (at steps 0, 11 and so on up to 396) and not 400 times.
                if (steps == 0 || user.finished())
                    user.open(choice.procedure), steps += 10;
                if (!answerDialog(below(2) == 0))
                    step();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomWalk, testing::Values(1U, 2U, 3U, 4U));

} // namespace
} // namespace kestrova::test
