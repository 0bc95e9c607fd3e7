// The program's own server, as it stops under the program, and a server that asks for a password.
#include "host/installer.h"
#include "host/private_database.h"
#include "qt/program_test.h"
#include "support/scratch_folder.h"
#include "support/server_tool.h"

#include <fstream>

namespace kestrova::test {
namespace {

/// Outlives the program.
struct PrivateFolder {
    // As the first base of the fixtures below, this is built before ProgramTest, so the callback
    // can fill in the server, and destroyed after it.
    ScratchFolder folder;
    std::optional<host::PrivateDatabase> server;

    std::string data() const { return folder.path / "data"; }
    // Immediate mode ends the server without an orderly shutdown, much like a crash. -w waits
    // until it has stopped, so the next step surely meets a stopped server.
    void stopServer() const { serverTool("pg_ctl stop -w -m immediate -D " + data()); }
};

/// As the program starts without --database.
struct PrivateProgram : PrivateFolder, ProgramTest {
    PrivateProgram()
        : ProgramTest(Contents::Nothing, [this] {
              server.emplace(folder.path);
              host::install(server->target(), host::Company::SampleIfNone);
              // The second argument is what brings the server back once it has stopped.
              UseDatabase(server->target(), [this] { server->startAgain(); });
          }) {}
};

TEST_F(PrivateProgram, StartsItsServerAgainOrSaysWhyNot) {
    signOnAs("ANNA");
    stopServer();
    menu("Register", "Departments");
    EXPECT_THAT(column(0), testing::Contains("PROD"));
    type("\x1b");

    stopServer();
    const std::string settings = data() + "/postgresql.conf";
    // Read in full before the file is opened for writing, which empties it. The unknown setting
    // then goes on top, and the server refuses to start with it.
    const std::string before = (std::stringstream() << std::ifstream(settings).rdbuf()).str();
    std::ofstream(settings) << "this is no setting\n" << before;
    menu("Register", "Departments");
    const std::string message = dismiss();
    EXPECT_THAT(message, HasSubstr("The private database has stopped, and it does not start again."));
    EXPECT_THAT(message, testing::Not(HasSubstr("socket")));
}

/// A shared server that asks for a password, which is nowhere to be found.
struct ServerWithPassword : PrivateFolder, ProgramTest {
    ServerWithPassword()
        : ProgramTest(Contents::Nothing, [this] {
              server.emplace(folder.path);
              // Replaces all the access rules, so that every local login needs a password. The
              // restart makes the server read them.
              std::ofstream(data() + "/pg_hba.conf") << "local all all scram-sha-256\n";
              serverTool("pg_ctl restart -w -m fast -D " + data());
              // Names a file that does not exist, so that a password file of whoever runs the
              // tests is not used.
              qputenv("PGPASSFILE", QByteArray::fromStdString(folder.path / "none"));
              host::install(server->target(), host::Company::AsItIs);
          }) {}
};

TEST_F(ServerWithPassword, IsToldWhereThePasswordGoes) {
    const std::string message = dismiss();
    EXPECT_THAT(message, HasSubstr("asks for a password"));
    EXPECT_THAT(message, HasSubstr("~/.pgpass"));
    EXPECT_TRUE(program.failedToStart());
}

} // namespace
} // namespace kestrova::test
