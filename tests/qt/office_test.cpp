// A shared server as an office sets it up: an owner that may not create roles, and the sample asked for later.
#include "host/installer.h"
#include "host/private_database.h"
#include "qt/program_test.h"
#include "support/scratch_folder.h"

namespace kestrova::test {
namespace {

std::string context(const host::MainWindow& program) {
    return program.findChild<QLabel*>("context")->text().toStdString();
}

/// A server of the test's own, where none of the program's roles exists yet. Outlives the program.
struct OwnServer {
    ScratchFolder folder;
    std::optional<host::PrivateDatabase> server;

    std::string as(const std::string& login, const std::string& database = "books") const {
        return server->target() + " user=" + login + " dbname=" + database;
    }
    void asAdministrator(const std::string& statement) const {
        sql::Connection(as("kestrova", "postgres")).execute(statement);
    }
};

/// The books' owner may log in and owns the database, but may not create roles.
struct OwnerWithoutCreateRole : OwnServer, ProgramTest {
    OwnerWithoutCreateRole()
        : ProgramTest(Contents::Nothing, [this] {
              server.emplace(folder.path);
              asAdministrator("create role owner login");
              asAdministrator("create database books owner owner encoding 'UTF8'");
              host::installAndTell(as("owner"), host::Company::Sample);
              UseDatabase(as("owner"));
          }) {}
};

TEST_F(OwnerWithoutCreateRole, IsToldTheLinesForAnAdministratorAndGrantsOnceTheyHaveRun) {
    const std::string message = dismiss();
    EXPECT_THAT(message, testing::StartsWith("The owner of this database may not create roles"));
    EXPECT_THAT(message, HasSubstr("\nCREATE ROLE kestrova_desk NOLOGIN;\nCREATE ROLE kestrova_repair NOLOGIN;\n"));
    signOnAs("ANNA");
    EXPECT_THAT(context(program), HasSubstr("Login: ANNA")) << "the owner works on";

    asAdministrator("CREATE ROLE kestrova_desk NOLOGIN");
    asAdministrator("CREATE ROLE kestrova_repair NOLOGIN");
    EXPECT_EQ(host::install(as("owner"), host::Company::AsItIs), "");
    EXPECT_EQ(sql::Connection(as("owner"))
                  .execute("select has_table_privilege('kestrova_desk', 'dba.FA_Trans', "
                           "'UPDATE') and not has_table_privilege('kestrova_desk', "
                           "'sec.sign_on_failures', 'SELECT')")
                  .first(),
              "t");
}

/// --sample on a database whose first start has asked for its first supervisor, or that has a company already.
struct SampleLater : ProgramTest {
    explicit SampleLater(const std::string& before)
        : ProgramTest(Contents::Empty, [this, before] {
              database.execute(before);
              host::installAndTell(database.target(), host::Company::Sample);
              UseDatabase(database.target());
          }) {}
};

struct SampleAfterTheFirstSupervisor : SampleLater {
    SampleAfterTheFirstSupervisor()
        : SampleLater("insert into sec.users (login, firstname, surname, level, siteid1, siteid2, entity1, entity2,"
                      " allrights) values ('CHIEF', '', '', 3, '0', 'z', '0', 'z', 1)") {}
};

TEST_F(SampleAfterTheFirstSupervisor, GoesInAndKeepsTheSupervisor) {
    signOnAs("CHIEF");
    EXPECT_THAT(context(program), HasSubstr("Entity: MFG"));
    menu("Register", "Departments");
    EXPECT_THAT(column(0), testing::Contains("PROD"));
}

struct SampleOverACompany : SampleLater {
    SampleOverACompany()
        : SampleLater("insert into KVEntity (EntityID, Description) values ('OWN', 'Our own');"
                      "insert into sec.users (login, firstname, surname, level, siteid1, siteid2, entity1, entity2,"
                      " allrights) values ('CHIEF', '', '', 3, '0', 'z', '0', 'z', 1)") {}
};

TEST_F(SampleOverACompany, IsRefusedInAWindowThatSaysWhatToDo) {
    const std::string message = dismiss();
    EXPECT_THAT(message, HasSubstr("This database has a company already, so the sample company does not go into it."));
    EXPECT_THAT(message, HasSubstr("start with --sample on a new, empty database"));
    EXPECT_EQ(database.value("select string_agg(EntityID, ' ') from KVEntity"), "OWN");
}

/// A desk that asks for the sample company on a database that the owner has installed without one.
struct SampleAskedForByADesk : ProgramTest {
    SampleAskedForByADesk()
        : ProgramTest(Contents::Empty, [this] {
              createDesk();
              host::install(database.target(), host::Company::AsItIs);
              host::installAndTell(asDesk(), host::Company::Sample);
          }) {}

    ~SampleAskedForByADesk() override { dropDesk(); }
};

TEST_F(SampleAskedForByADesk, IsToldToStartOnceAsTheOwner) {
    EXPECT_THAT(dismiss(), HasSubstr("Start the program once with the owner's login"));
    EXPECT_EQ(database.value("select count(*) from KVEntity"), "0");
}

/// A desk that starts a new version of the program before the owner has.
struct DeskBeforeTheOwner : ProgramTest {
    DeskBeforeTheOwner()
        : ProgramTest(Contents::Suite, [this] {
              createDesk();
              database.execute("insert into KVConfig (Name, Value) values ('RoutinesChecksum', 'older')"
                               " on conflict (Name) do update set Value = excluded.Value");
              host::installAndTell(asDesk(), host::Company::AsItIs);
          }) {}

    ~DeskBeforeTheOwner() override { dropDesk(); }
};

TEST_F(DeskBeforeTheOwner, IsToldToLetTheOwnerUpgradeFirst) {
    EXPECT_THAT(dismiss(), HasSubstr("This database is installed and upgraded by its owner"));
    EXPECT_TRUE(program.failedToStart());
    EXPECT_EQ(database.value("select Value from KVConfig where Name = 'RoutinesChecksum'"), "older");
}

} // namespace
} // namespace kestrova::test
