/*
 * Tests the windows around the application itself: the default settings, the exception log, the
 * logo and the about box. Settings have two possible homes, the database for each user or fa.ini
 * in the working directory, and a row in KVConfig decides between them. The fixture therefore
 * moves the process into an empty directory and deletes it afterwards.
 */
#include "runtime/ini_file.h"
#include "support/window_test.h"

#include <unistd.h>

#include <filesystem>

namespace kestrova::test {
namespace {

/// In a working directory of its own, where fa.ini may come to lie.
struct SystemWindows : WindowTest {
    SystemWindows() : WindowTest(Contents::Suite) {
        std::filesystem::create_directory(folder);
        std::filesystem::current_path(folder);
    }
    ~SystemWindows() override { std::filesystem::remove_all(folder); }

    // Expects the box to be unticked at the start, as a press turns it over.
    void tickImmediateApprove() {
        user.open(FFASETDEFAULT);
        user.press("?GLO:FAIMMEDIATEAPPROVE");
        user.press("?OK");
        // Clears the value in memory, so that the tick seen on reopening must come from where it
        // was stored.
        GLO.FAIMMEDIATEAPPROVE = 0;
        user.open(FFASETDEFAULT);
        EXPECT_TRUE(user.control("?GLO:FAIMMEDIATEAPPROVE").checked);
    }

    // The process number keeps test processes that run at the same time out of each other's
    // directory.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("kestrova-{}", getpid());
};

TEST_F(SystemWindows, SettingsAreKeptForEachUser) {
    tickImmediateApprove();
    EXPECT_FALSE(std::filesystem::exists("fa.ini"));

    signOn("BEN");
    GLO.FAIMMEDIATEAPPROVE = 0;
    user.open(FFASETDEFAULT);
    EXPECT_FALSE(user.control("?GLO:FAIMMEDIATEAPPROVE").checked);
}

TEST_F(SystemWindows, SettingsAreOtherwiseKeptInTheIniFileAndCreateTheSetupRow) {
    // Without the EOP_UserLimited row the settings go to the file. The setup row is taken away
    // too, to see the window create it with ID 1.
    database.execute("delete from KVConfig where Name = 'EOP_UserLimited'; delete from FA_Setup");
    tickImmediateApprove();
    EXPECT_EQ(IniFile("fa.ini").read("Preserved", "Glo:FAImmediateApprove", ""), "1");
    EXPECT_EQ(database.value("select ID from FA_Setup"), "1");
}

TEST_F(SystemWindows, ExceptionLogShowsItsRangeAndRemovesItsCopy) {
    // Of the three rows one is too old for the range offered and one belongs to another
    // application, which leaves "today".
    database.execute("insert into KVExceptionLog (EventDate, EventStr, App) values"
                     " (now(), 'today', 'FA'), (now() - interval '3 days', 'earlier', 'FA'), (now(), 'foreign', 'GL')");
    user.open(FAEXCEPTIONLOG);
    user.press("?OKBUTTON");
    EXPECT_THAT(user.column("Event"), ElementsAre("today"));
    user.key(Key::Escape);
    EXPECT_TRUE(user.finished());
    // The rows shown are copied to a table of their own, which must be empty once the window has
    // closed.
    EXPECT_EQ(database.value("select count(*) from KVTempExceptionLog"), "0");
}

TEST_F(SystemWindows, LogoAndAboutFollowTheConfiguration) {
    user.open(FAABOUTINFO);
    EXPECT_EQ(user.title(), "Kestrova Fixed-Assets Management version 1.0");
    user.open(FA_LOGO);
    EXPECT_FALSE(user.finished());
    database.execute("insert into KVConfig values ('KestrovaBackground', '0')");
    user.open(FA_LOGO);
    EXPECT_TRUE(user.finished());
}

} // namespace
} // namespace kestrova::test
