/*
 * Checks how a database is installed, brought up to date and refused, and how the private server
 * keeps to its folder. Most tests install into an empty database, change something by hand and
 * install again, then look at what was restored, dropped or left alone. Writing another
 * RoutinesChecksum makes the next installation put the routines in anew, so a test that needs this
 * must do it before the second call. The private server is started once by its class and then by
 * hand on the same data folder.
 */
#include "host/installer.h"
#include "host/private_database.h"
#include "support/scratch_folder.h"
#include "support/server_tool.h"
#include "support/test_database.h"

#include <QFile>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <pwd.h>

namespace kestrova::test {
namespace {

using host::Company;

/// As somebody would for a backup, without the program; stopped however the test ends.
struct StartedByHand {
    // Waits until the server answers, and keeps whether it did, so that the test can stop with a
    // clear failure instead of failing later on a connection.
    explicit StartedByHand(const std::string& data)
        : data(data), started(serverTool("pg_ctl start -w -D " + data + " -l " + data + "/by-hand.log") == 0) {}
    // A copy would stop the same server a second time when it is destroyed.
    StartedByHand(const StartedByHand&) = delete;
    StartedByHand& operator=(const StartedByHand&) = delete;
    // The fast mode ends open sessions instead of waiting for them, so a connection still held
    // cannot keep the server running.
    ~StartedByHand() { serverTool("pg_ctl stop -w -m fast -D " + data); }

    std::string data;
    bool started;
};

TEST(Installer, PutsTheSampleInOnceAndLeavesTheBooksAloneAfterwards) {
    TestDatabase database(Contents::Nothing);
    host::install(database.target(), Company::SampleIfNone);
    // Changes the books, removes a routine and makes the checksum differ. The second installation
    // must bring the routine back without putting the sample's descriptions over the changed ones.
    database.execute("update FA_Department set Description = 'Ours'; drop procedure FA_RemoveOrphanDrafts;"
                     "update KVConfig set Value = 'older' where Name = 'RoutinesChecksum'");
    host::install(database.target(), Company::SampleIfNone);
    // Joins the different descriptions into one string, so a single department reset to the
    // sample's text would show.
    EXPECT_EQ(database.value("select string_agg(distinct Description, '') from FA_Department"), "Ours");
    EXPECT_NO_THROW(database.execute("call FA_RemoveOrphanDrafts()"));
}

TEST(Installer, DropsTheRoutinesViewsAndTriggersThatTheFilesNoLongerDefine) {
    TestDatabase database(Contents::Nothing);
    host::install(database.target(), Company::AsItIs);
    // Counts functions, triggers and views as three rows. Internal triggers are left out, as
    // PostgreSQL makes those itself for foreign keys.
    const std::string catalog = "select count(*) from pg_proc where pronamespace = 'dba'::regnamespace union all "
                                "select count(*) from pg_trigger where not tgisinternal union all "
                                "select count(*) from pg_views where schemaname = 'dba'";
    const std::vector<std::string> defined = database.rows(catalog);
    // The leftovers depend on each other: the trigger needs its function, and VOlder reads from
    // VOld. Dropping them in a careless order would fail.
    database.execute("create function dba.old_guard() returns trigger language plpgsql as 'begin return new; end';"
                     "create trigger old_guard before insert on FA_Item for each row execute function old_guard();"
                     "create view dba.VOld as select 1 as one; create view dba.VOlder as select one from VOld;"
                     "update KVConfig set Value = 'older' where Name = 'RoutinesChecksum'");

    host::install(database.target(), Company::AsItIs);
    EXPECT_EQ(database.rows(catalog), defined);
}

TEST(Installer, StopsRatherThanDropAnOldRoutineThatSomethingStillNeeds) {
    TestDatabase database(Contents::Nothing);
    host::install(database.target(), Company::AsItIs);
    // The default of the table's column uses the old function, so PostgreSQL refuses to drop the
    // function unless the default goes too, and that would change a table which belongs to the
    // user.
    database.execute("create function dba.old_number() returns integer language sql as 'select 7';"
                     "create table dba.Own (n integer default dba.old_number());"
                     "update KVConfig set Value = 'older' where Name = 'RoutinesChecksum'");

    EXPECT_THAT([&] { host::install(database.target(), Company::AsItIs); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("depend")));
    // The failed installation must have left the function in place, and the default still gives 7.
    database.execute("insert into Own default values");
    EXPECT_EQ(database.value("select n from Own"), "7");
}

TEST(Installer, TheSuiteFileRunsAfterTheFirstStartAndKeepsItsSupervisor) {
    TestDatabase database(Contents::Nothing);
    host::install(database.target(), Company::AsItIs);
    // The supervisor is there before the suite file runs, with a hash that can be recognised. The
    // file also deals with ADMIN and must not replace it.
    database.execute("insert into sec.users (login, level, passwordhash) values ('ADMIN', 3, 'hash')");
    QFile suite(":/database/sample/010_suite.sql");
    ASSERT_TRUE(suite.open(QFile::ReadOnly));

    database.execute(suite.readAll().toStdString());
    EXPECT_EQ(database.value("select passwordhash from sec.users where login = 'ADMIN'"), "hash");
    EXPECT_NO_THROW(
        database.execute("insert into KVXRPeriod (Date1, Date2, XRType) values ('2040-01-01', '2040-01-31', 'TAX')"));
}

TEST(Installer, RefusesANewerDatabaseAndOneThatCannotBeReached) {
    TestDatabase database(Contents::Empty);
    // A version of 999 lies above any that the program knows, so it must stop rather than work on
    // tables it does not understand.
    database.execute("insert into schema_version values (999)");
    const auto refusal = [](const char* text) {
        return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(text));
    };
    EXPECT_THAT([&] { host::install(database.target(), Company::AsItIs); }, refusal("newer than this program"));
    // A host that begins with a slash is a socket folder to libpq, so this fails at once and needs
    // no network.
    EXPECT_THAT([] { host::install("host=/nonexistent", Company::AsItIs); }, refusal("cannot be reached"));
}

// A folder holding somebody's file must be refused, not filled with a database.
TEST(PrivateDatabase, LeavesAFolderWithOtherFilesAlone) {
    const ScratchFolder folder;
    folder.write("letter.txt", "");
    EXPECT_THROW(host::PrivateDatabase{folder.path}, std::runtime_error);
}

// Tries a data folder made by the class itself and one made by plain initdb, whose usual settings
// listen on localhost and admit TCP connections. Opening it once through the class must have
// tightened both.
TEST(PrivateDatabase, StartedByHandFromItsFolderListensOnlyOnItsSocket) {
    for (const bool madeByAnEarlierVersion : {false, true}) {
        SCOPED_TRACE(madeByAnEarlierVersion ? "made by an earlier version" : "made now");
        const ScratchFolder folder;
        const std::string data = folder.path / "data";
        if (madeByAnEarlierVersion) {
            // PostgreSQL's tools refuse to run as root, so under root the folder is given to the
            // postgres user, who can then create the data in it.
            if (geteuid() == 0) {
                ASSERT_EQ(chown(folder.path.c_str(), getpwnam("postgres")->pw_uid, 0), 0);
            }
            ASSERT_EQ(serverTool("initdb -U kestrova -A trust -E UTF8 --locale=C.UTF-8 -D " + data), 0);
        }
        { const host::PrivateDatabase started(folder.path); }

        // The server that the class started has stopped at the end of its block, which leaves the
        // data folder free for this one.
        const StartedByHand server(data);
        ASSERT_TRUE(server.started);
        sql::Connection byHand(fmt::format("host={} user=kestrova dbname=postgres", folder.path.string()));
        EXPECT_EQ(byHand.execute("show listen_addresses").first(), "");
        // Rules of any type but local would admit connections over TCP if somebody later set a
        // listening address.
        EXPECT_EQ(byHand.execute("select count(*) from pg_hba_file_rules where type <> 'local'").first(), "0");
        // Makes the backup as a user would, with the folder as host, which sends pg_dump through
        // the socket.
        EXPECT_EQ(
            std::system(fmt::format("pg_dump -Fc -f {0}/backup.dump -h {0} -U kestrova postgres", folder.path.string())
                            .c_str()),
            0);
    }
}

} // namespace
} // namespace kestrova::test
