// Crashes and lost connections: nothing committed is lost, nothing is half done, and the next start works.
#include "host/installer.h"
#include "host/private_database.h"
#include "support/audit.h"
#include "support/scratch_folder.h"
#include "support/waiting.h"
#include "support/window_test.h"

#include <sys/prctl.h>
#include <sys/wait.h>

#include <csignal>
#include <future>

namespace kestrova::test {
namespace {

using host::PrivateDatabase;

/// Until the query gives a row; `whatNeverCame` says what that row would have meant.
void waitUntil(sql::Connection& connection, const std::string& query, const std::string& whatNeverCame) {
    // Only the presence of a row counts, so a query may select no columns at all, as "select from
    // orphan_drafts" does.
    waitFor([&] { return !connection.execute(query).empty(); }, whatNeverCame);
}

// Leaves the window open with an unsaved purchase. By then FA_Trans holds a row with Draft = 1,
// which the tests count on.
void beginAddition(User& user) {
    user.open(TFA_ADDITION);
    user.press("?INSERT");
    user.choose("?FATRTYPE", "Purchase");
    user.enter("?FAT:FA_ID", "IT0009");
    user.choose("?CURRENCYID", "USD");
    user.enter("?FAT:NETAMT", "4200");
}

struct Fault : WindowTest {
    // The database member belongs to the base class and is destroyed after this body, so the audit
    // can still read it.
    ~Fault() override { EXPECT_THAT(auditBooks(database.connection()), IsEmpty()); }

    std::string drafts() { return database.value("select count(*) from FA_Trans where Draft = 1"); }
};

TEST_F(Fault, ProgramKilledWithANewTransactionOpenLeavesNothing) {
    const auto before = snapshotOfBooks(database.connection());
    // The typing happens in a child process, so the user in this process has opened nothing yet.
    // Only the draft in the shared database remains of the child's work.
    EXPECT_EXIT((beginAddition(user), raise(SIGKILL)), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(drafts(), "1");
    // The server may notice a vanished client with some delay, so the row is awaited and not
    // expected at once.
    waitUntil(database.connection(), "select from orphan_drafts",
              "The draft of the killed program never counted as left behind");

    user.open(TFA_ADDITION);
    EXPECT_EQ(snapshotOfBooks(database.connection()), before);
}

TEST_F(Fault, ConnectionLostUnderAnOpenFormLosesNothingTyped) {
    beginAddition(user);
    // The second argument lets the call wait up to 10000 ms for the session to end, so that the OK
    // below meets a dead connection.
    database.execute("select pg_terminate_backend(DraftOwner, 10000) from FA_Trans where Draft = 1");
    user.press("?OK");
    EXPECT_THAT(user.answer().text, HasSubstr("connection to the database was lost"));

    // The form has kept its fields, so a second OK saves them without new typing: one row with
    // 4200 and Draft 0.
    user.press("?OK");
    EXPECT_EQ(user.title(), "Addition");
    EXPECT_THAT(database.rows("select NetAmt1::float, XRPeriod, Draft from FA_Trans where FA_ID = 'IT0009'"),
                ElementsAre("4200|2|0"));
    EXPECT_EQ(drafts(), "0");
}

/// With a server of its own to kill.
struct PrivateServer : testing::Test {
    PrivateServer() {
        // A killed server counts as running until somebody has waited for it.
        prctl(PR_SET_CHILD_SUBREAPER, 1);
        start();
    }
    ~PrivateServer() override {
        // Destroys the last screen, so that no procedure is still at work while the books are
        // audited.
        user = User();
        EXPECT_THAT(auditBooks(*observer), IsEmpty());
    }

    /// As the program starts.
    void start() {
        // On a later call the new object is made while the old one still exists; the assignment
        // then destroys the old one.
        server = std::make_unique<PrivateDatabase>(folder.path);
        host::install(server->target(), host::Company::SampleIfNone);
        observer.emplace(server->target());
        RUZOL_INIT(nullptr, nullptr);
        UseDatabase(server->target());
    }

    /// The message box that is open, or else the window in front.
    std::string lastWords() const {
        // Asked first, because title() throws when no frame is left.
        if (user.finished())
            return "its end";
        return user.boxIsOpen() ? "the message \"" + user.text("?MESSAGE") + '"' : "the window \"" + user.title() + '"';
    }

    // PostgreSQL removes this file at an orderly stop, but a killed server leaves it behind. It
    // tells of a running server only where none was killed.
    bool serverRuns() const { return std::filesystem::exists(folder.path / "data/postmaster.pid"); }

    void killServer() {
        // The file begins with the postmaster's process id. It stays first in the list, so that it
        // dies before it can answer the death of a child with a restart.
        std::vector<pid_t> processes(1);
        std::ifstream(folder.path / "data/postmaster.pid") >> processes.front();
        // Has to be read while the server still answers.
        const sql::Result children = observer->execute("select pid from pg_stat_activity");
        for (int row = 0; row < children.rows(); ++row)
            processes.push_back(std::stoi(children.text(row, 0)));
        for (const pid_t process : processes)
            kill(process, SIGKILL);
        // The server's other processes are no children of this one. It can wait for them because,
        // as a subreaper, it adopts them when the postmaster dies.
        for (const pid_t process : processes)
            waitpid(process, nullptr, 0);
    }

    /// Kills the server when the run has just written to the table; then starts it again, and runs to the end.
    std::string crashAndRepeat(const std::string& table, const std::function<void()>& run) {
        // The owner's, in the books' schema, and recorded and stamped as the install's: the routines refuse to run
        // beside a trigger that is not.
        observer->executeScript("create or replace function dba.hang() returns trigger language plpgsql"
                                " as 'begin perform pg_sleep(600); return null; end';"
                                "create trigger hang after insert or update on " +
                                table +
                                " execute function dba.hang();"
                                "set dba.own_writes = on; insert into dba.install_triggers "
                                "select oid from pg_trigger where tgname = 'hang';"
                                "delete from dba.install_stamp; insert into dba.install_stamp (triggers, last_trigger) "
                                "select count(*), max(oid) from pg_trigger; reset dba.own_writes");
        const auto before = snapshotOfBooks(*observer);
        // Runs in a thread of its own, because the trigger holds the window's statement for up to
        // 600 seconds, with its changes not yet committed.
        auto running = std::async(std::launch::async, run);
        waitFor(
            [&] {
                // lastWords() reads the user only when the run is over, so the two threads do not
                // use it at once.
                if (running.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
                    throw std::runtime_error(
                        fmt::format("The window ended without writing to {}, at {}", table, lastWords()));
                // This wait event shows that the trigger has fired: the table is written to, and
                // the transaction still open.
                return !observer->execute("select from pg_stat_activity where wait_event = 'PgSleep'").empty();
            },
            "The window never wrote to " + table);
        killServer();
        // An exception would hang here, since the future's destructor waits for the thread that
        // does not end.
        if (running.wait_for(Patience) != std::future_status::ready)
            giveUp(
                fmt::format("The window never noticed that its server had gone, within {} seconds.", Patience.count()));
        // Passes on what the run may have thrown in its thread.
        running.get();
        EXPECT_THAT(user.answer().text, HasSubstr("connection to the database was lost"));
        // Answers the boxes that follow with their default button. If one is still open after ten
        // answers, the test stops instead of looping for ever.
        for (int boxes = 0; user.boxIsOpen(); ++boxes) {
            if (boxes == 10)
                throw std::runtime_error("The message boxes after the lost connection never came to an end.");
            EXPECT_NE(user.answer().icon, IconInfo) << "a success is reported";
        }

        // Comes first because it renews observer, whose connection died with the server. The
        // trigger was committed and so survived the crash; unless it is dropped, the second run
        // would hang too.
        start();
        observer->execute("drop trigger hang on " + table);
        EXPECT_EQ(snapshotOfBooks(*observer), before);
        run();
        return user.answer().text;
    }

    // Declared before server, so that it is destroyed after it: the server's object is gone before
    // its files are deleted.
    ScratchFolder folder;
    /// The folder and its server would otherwise stay behind, since giving up runs no destructor.
    const BeforeGivingUp removeServer{[this] {
        // Stays 0 if the file is missing. The test below matters, because kill() with 0 would
        // signal the whole process group.
        pid_t postmaster = 0;
        std::ifstream(folder.path / "data/postmaster.pid") >> postmaster;
        // SIGQUIT asks PostgreSQL for an immediate shutdown, which does not wait for sessions.
        // Waiting for its end keeps it from writing while the folder is deleted.
        if (postmaster > 0 && kill(postmaster, SIGQUIT) == 0)
            waitpid(postmaster, nullptr, 0);
        std::error_code ignored;
        std::filesystem::remove_all(folder.path, ignored);
    }};
    std::unique_ptr<PrivateDatabase> server;
    std::optional<sql::Connection> observer;
    User user;
};

// Each step is interrupted at a write to the named table and then repeated to its end, so the next
// one builds on finished work.
TEST_F(PrivateServer, KilledDuringPostingDepreciationAndClosingLeavesNothingHalfDone) {
    signOn("ADMIN");
    for (const char* approver : {"ANNA", "BEN", "ADMIN"})
        observer->execute("call FA_ApproveAll('A', 'Z', 'A', 'Z', 2, $1, current_date, '', 1)", {approver});

    EXPECT_THAT(crashAndRepeat("GLTRDtl",
                               [this] {
                                   user.open(FFABATCHPOST);
                                   user.choose("?BATCHDESC", "Asset transactions");
                                   user.press("?OK");
                               }),
                HasSubstr("|0 Journal(s) failed"));
    EXPECT_EQ(crashAndRepeat("GLTRDtl",
                             [this] {
                                 user.open(FFACALCULATEDEPR);
                                 user.choose("?JOURNALTYPEDESC", "Depreciation journal");
                                 user.choose("?BATCHDESC", "Depreciation");
                                 user.press("?PROCESS");
                             }),
              "Process completed");
    observer->execute("call FA_TransferBalance(2)");
    EXPECT_EQ(crashAndRepeat("KVPeriod",
                             [this] {
                                 user.open(FACREATE_CLOSEPERIOD);
                                 user.press("?CLOSE");
                             }),
              "Success : Closing Accounting Period 2");
}

TEST_F(PrivateServer, IsSharedByTwoCopiesAndStoppedByTheLast) {
    signOn("ANNA");
    beginAddition(user);
    {
        // Stands for a second copy of the program on the same folder. It goes at the end of the
        // block, after which observer must still get answers.
        const PrivateDatabase second(folder.path);
        host::install(second.target(), host::Company::SampleIfNone);
        User colleague;
        beginAddition(colleague);
        // Both forms hold a draft for the same asset. The first OK takes IT0009, and the second is
        // refused with the focus back on the asset, which leaves a single row.
        user.press("?OK");
        colleague.press("?OK");
        EXPECT_EQ(colleague.focus(), "?FAT:FA_ID") << "the asset is taken";
    }
    EXPECT_EQ(observer->execute("select count(*) from FA_Trans where FA_ID = 'IT0009'").first(), "1");

    server.reset();
    EXPECT_FALSE(serverRuns());
    // The fixture's destructor audits the books through observer, so it needs a running server
    // again.
    start();
}

TEST_F(PrivateServer, LeftBehindByACrashIsTakenOver) {
    // Stops the fixture's own server, so that the child process has to start one itself.
    server.reset();
    const auto workAndCrash = [this] {
        // Descriptors 0 to 2 are spared. The flag closes the others only when a program is
        // executed, so the child itself can go on using them.
        close_range(3, ~0U, CLOSE_RANGE_CLOEXEC); // Or the server would keep the test's pipe open.
        start();
        observer->execute("update FA_Department set Description = 'Committed'");
        raise(SIGKILL);
    };
    EXPECT_EXIT(workAndCrash(), testing::KilledBySignal(SIGKILL), "");
    // The signal struck only the child, so its server is still there for start() to take over.
    EXPECT_TRUE(serverRuns());

    start();
    EXPECT_EQ(observer->execute("select Description from FA_Department").first(), "Committed");
}

} // namespace
} // namespace kestrova::test
