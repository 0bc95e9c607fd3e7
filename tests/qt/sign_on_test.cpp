// The sign-on: the period it proposes, wrong passwords, and the first password on a shared server.
#include "host/installer.h"
#include "host/sign_on.h"
#include "qt/program_test.h"

#include <QFile>

namespace kestrova::test {
namespace {

// The main window's label names the entity, period and login now worked with, so the tests read
// from it whom a sign-on let in and where.
std::string context(const host::MainWindow& program) {
    return program.findChild<QLabel*>("context")->text().toStdString();
}

struct PeriodCase {
    const char* periods;
    // Compared as a part of the context. The two spaces after a number end it, so that "Period: 1
    // " is not found in a period 10.
    const char* shown;
};

// GoogleTest prints a parameter with this operator when a case fails. Without it the struct would
// appear as its raw bytes.
std::ostream& operator<<(std::ostream& out, const PeriodCase& periods) {
    return out << '"' << periods.periods << '"';
}

// Changes the periods as the database is opened, before the test signs on, so that the sign-on
// makes its proposal from the changed table. The setting and the case's statement go in one script
// and so in one session. The first case adds nothing to the setting and leaves the periods as the
// suite has them.
struct ProposedPeriod : ProgramTest, testing::WithParamInterface<PeriodCase> {
    ProposedPeriod()
        : ProgramTest(Contents::Suite, [this] {
              openTestDatabase();
              database.execute(std::string("set dba.own_writes = on;") + GetParam().periods);
          }) {}
};

// Signs on without touching the period, so the context shows the one that was proposed. Closing
// period 1 moves the proposal to 2, and closing 1 and 2 moves it to 3. With all closed there is no
// open one to take, and this month's period 2 is proposed, marked as closed.
TEST_P(ProposedPeriod, IsTheEarliestOpenOne) {
    signOnAs("ANNA");
    EXPECT_THAT(context(program), HasSubstr(GetParam().shown));
}

// Period 1 is last month, 2 this month, and 3 the next.
INSTANTIATE_TEST_SUITE_P(
    Periods, ProposedPeriod,
    testing::Values(PeriodCase{"", "Period: 1  "},
                    PeriodCase{"update KVPeriod set FA_Status = 1 where PeriodID = 1", "Period: 2  "},
                    PeriodCase{"update KVPeriod set FA_Status = 1 where PeriodID <= 2", "Period: 3  "},
                    PeriodCase{"update KVPeriod set FA_Status = 1", "Period: 2  (closed)"}));

struct LaterSignOn : ProgramTest {
    LaterSignOn() : ProgramTest(Contents::Suite) {}
};

// Each sign-on that only clicks OK shows what is proposed to a user already at work. Period 3 has
// to be kept the first time although 1 is still open and would be proposed at a start.
TEST_F(LaterSignOn, KeepsThePeriodWorkedInUnlessItHasBeenClosedSince) {
    signOnAs("ANNA");
    menu("File", "Sign On...");
    choose("?PERIOD", "3");
    click("?OK");
    menu("File", "Sign On...");
    click("?OK");
    EXPECT_THAT(context(program), HasSubstr("Period: 3  ")) << "an open period is kept";

    // Closes period 1 alone. It can still be chosen by hand, as the next sign-on does, but the one
    // after that no longer proposes it and goes on to 2, since 2 and 3 are open.
    database.execute("set dba.own_writes = on; update KVPeriod set FA_Status = 1 where PeriodID = 1");
    menu("File", "Sign On...");
    choose("?PERIOD", "1");
    click("?OK");
    EXPECT_THAT(context(program), HasSubstr("Period: 1  (closed)"));
    menu("File", "Sign On...");
    click("?OK");
    EXPECT_THAT(context(program), HasSubstr("Period: 2  ")) << "as at the start, the earliest open one";
}

// A company with no entities yet and one user to set it up. The user's bounds run from '0' to 'z',
// so that MFG and NEW, which are added only later, lie between them.
struct NewCompany : ProgramTest {
    NewCompany()
        : ProgramTest(Contents::Empty, [this] {
              openTestDatabase();
              database.execute("insert into sec.users (login, firstname, surname, level, siteid1, siteid2, entity1,"
                               " entity2, allrights) values ('CHIEF', '', '', 3, '0', 'z', '0', 'z', 1)");
          }) {}
};

TEST_F(NewCompany, SetUpWhileTheSignOnIsOpenAppearsInIt) {
    signOnAs("CHIEF");
    EXPECT_THAT(dismiss(), HasSubstr("no entities"));
    // Loads the sample suite through the test's own connection while the program waits in its
    // sign-on, as if someone else had set the company up meanwhile.
    QFile suite(":/database/sample/010_suite.sql");
    ASSERT_TRUE(suite.open(QFile::ReadOnly));
    database.execute(suite.readAll().toStdString());

    // The first OK only fetches the lists anew and leaves the window open. The second one signs
    // on.
    click("?OK");
    EXPECT_EQ(title(), "Sign On") << "the lists are to be seen before signing on with them";
    click("?OK");
    EXPECT_THAT(context(program), HasSubstr("Entity: MFG"));

    database.execute("insert into KVEntity (EntityID, Description) values ('NEW', 'Added since')");
    menu("File", "Sign On...");
    choose("?ENTITY", "NEW");
    click("?OK");
    EXPECT_THAT(context(program), HasSubstr("Entity: NEW"));
}

struct WrongPasswords : ProgramTest {
    WrongPasswords() : ProgramTest(Contents::Suite) {}

    // Returns the message about the wait that follows one more wrong password after the given
    // number of failures. The update only changes rows that are there, so the login must have
    // failed once before. The earlier wait has to be over, or the wrong password would be refused
    // unchecked and not counted. The last Enter comes at once, while the new wait runs, and brings
    // up the message returned.
    std::string waitAfterFailures(int failures) {
        database.execute(fmt::format("update sec.sign_on_failures set failures = {}", failures));
        letWaitsPass();
        enter("?LOGIN", "anna");
        type("wrong\n");
        dismiss();
        type("\n");
        return dismiss();
    }
};

TEST_F(WrongPasswords, MakeTheNextTryOfTheLoginWaitLongerAndAreLogged) {
    signOnAs("anna", "guess one");
    EXPECT_EQ(dismiss(), "The login or the password is wrong.");
    type("\n");
    EXPECT_EQ(dismiss(), "After a wrong password, this login waits. Try again in 1 second.");
    // The wait is asked of the database under a third spelling of the login, so it is neither kept
    // in this program alone nor escaped by changing the case.
    EXPECT_EQ(database.value("select sec.sign_on_wait('Anna') > 0"), "t") << "on every desk";
    enter("?LOGIN", "BEN");
    type("\n");
    EXPECT_THAT(context(program), HasSubstr("Login: BEN")) << "only ANNA waits";

    menu("File", "Sign On...");
    // The wait is counted from the try, and deriving the typed password's hash on a busy machine takes its time.
    const std::string waits = "After a wrong password, this login waits. Try again in ";
    // The wrong try adds its own failure to the number given. The waits double: 1 second after a
    // first failure, 2 with one before it, 8 with three before it. Twelve before it would make
    // 4096, which is cut to 300.
    EXPECT_THAT(waitAfterFailures(1), testing::MatchesRegex(waits + "(2 seconds|1 second)\\."));
    EXPECT_THAT(waitAfterFailures(3), testing::MatchesRegex(waits + "[678] seconds\\."));
    EXPECT_THAT(waitAfterFailures(12), testing::MatchesRegex(waits + "(300|299|298) seconds\\."));
    letWaitsPass();
    type("\n");
    EXPECT_THAT(context(program), HasSubstr("Login: ANNA"));
    EXPECT_EQ(database.value("select count(*) from sec.sign_on_failures"), "0");

    menu("Period", "Exception Log");
    click("?OKBUTTON");
    // Four entries: the first guess and one for each of the three calls of waitAfterFailures. The
    // tries refused during a wait are not among them.
    EXPECT_THAT(column(5), testing::AllOf(testing::SizeIs(4), testing::Each("Wrong password for the login ANNA")));
    // Looks for the typed passwords in the log. The match minds case, so the "Wrong" that begins
    // each entry does not count.
    EXPECT_EQ(database.value("select count(*) from KVExceptionLog where EventStr ~ 'wrong|guess'"), "0");
}

// BEN is a user and the other text is none, as when a password is typed into the login's entry.
// Both get the same two messages, so the answers do not tell which logins exist. Only BEN leaves a
// row of failures, and the log mentions the other try without repeating what was typed.
TEST_F(WrongPasswords, OfALoginThatNoUserHasAreAnsweredAlikeAndLeaveNoTrace) {
    for (const std::string login : {"BEN", "my passw0rd"}) {
        SCOPED_TRACE(login);
        enter("?LOGIN", QString::fromStdString(login));
        type("wrong\n");
        EXPECT_EQ(dismiss(), "The login or the password is wrong.");
        type("\n");
        EXPECT_EQ(dismiss(), "After a wrong password, this login waits. Try again in 1 second.");
    }
    EXPECT_EQ(database.value("select string_agg(login, ' ') from sec.sign_on_failures"), "BEN");
    EXPECT_EQ(database.value("select string_agg(EventStr, ' / ' order by EventStr) from KVExceptionLog"),
              "Sign-on with a login that no user has / Wrong password for the login BEN");
}

TEST_F(WrongPasswords, WhileAnotherDeskHoldsTheLoginAreToldToTryAgainInAMoment) {
    // Leaves the transaction open on the test's connection, so the login stays held while the
    // program tries to sign on through its own. The rollback also undoes the charge, which is why
    // the next Enter gets in without a wait.
    database.execute("begin; select sec.charge_sign_on('ANNA')");
    signOnAs("ANNA");
    EXPECT_EQ(dismiss(), "This login is being signed on at another desk. Try again in a moment.");
    database.execute("rollback");
    type("\n");
    EXPECT_THAT(context(program), HasSubstr("Login: ANNA"));
}

// Whatever stands in the table, from an earlier version or a repair, is shown as the longest wait.
TEST_F(WrongPasswords, ShowNoRawErrorWhateverTheWaitSays) {
    for (const std::string nextTry : {"infinity", "2100-01-01"}) {
        // The second round finds the row of the first, hence the update on conflict.
        database.execute("insert into sec.sign_on_failures values ('ANNA', 1, '" + nextTry +
                         "') on conflict (login) do update set next_try = excluded.next_try");
        signOnAs("ANNA");
        EXPECT_EQ(dismiss(), "After a wrong password, this login waits. Try again in 300 seconds.") << nextTry;
    }
}

// As from a database of another version: a setting beyond what the program writes is not hashed with.
TEST_F(WrongPasswords, HashWithNoSettingBeyondWhatTheProgramWrites) {
    // The first two settings ask for a vast number of passes, with little memory and with more,
    // and the third for nearly a tebibyte of memory. Hashing with any of them would hang or fail,
    // whereas the user is to get the ordinary answer.
    for (const std::string setting : {"m=8,t=999999999", "m=8192,t=999999999", "m=999999999,t=2"}) {
        database.execute("create or replace function sec.password_setting(p_login text) returns text language sql as "
                         "$$ select '$argon2id$v=19$" +
                         setting + ",p=1$cww+hLugH2lAPOW/Th4rEA' $$");
        letWaitsPass();
        enter("?LOGIN", "ANNA");
        type("\n");
        EXPECT_EQ(dismiss(), "The login or the password is wrong.") << setting;
    }
}

/// Two users whose logins differ only in case: the one that the database checks is the one signed on as.
struct LoginsAlikeButForCase : ProgramTest {
    LoginsAlikeButForCase() : ProgramTest(Contents::Suite) {
        database.execute("insert into sec.users (login, firstname, surname, siteid1, siteid2, entity1, entity2, "
                         "allrights) select 'Anna', 'Other', surname, siteid1, siteid2, entity1, entity2, 1 "
                         "from sec.users where login = 'ANNA'");
    }
};

TEST_F(LoginsAlikeButForCase, SignOnAsTheUserWhosePasswordWasChecked) {
    const std::string checked = database.value("select (sec.user_of('anna')).login");
    // The password goes to the user that the database does not pick. The sign-on below gives none,
    // so it succeeds only if the password check and the login signed on as both belong to the
    // picked user.
    access::setPassword(checked == "ANNA" ? "Anna" : "ANNA", "kestrel");
    // Last in the table, where a client that looked the login up again by itself would find the other one first.
    database.execute("update sec.users set firstname = firstname where login = '" + checked + "'");
    signOnAs("anna");
    EXPECT_THAT(context(program), HasSubstr("Login: " + checked));
}

/// The hashes of "kestrel" that an earlier version stored, one with the program's settings, one with others and two
/// with the bounds that are still taken, and upgraded since.
struct EarlierPasswords : ProgramTest, testing::WithParamInterface<const char*> {
    // Stores the old hash and strikes migrations 21 and later from the record, so that the install
    // runs them again and upgrades the hash before anybody signs on.
    EarlierPasswords()
        : ProgramTest(Contents::Suite, [this] {
              openTestDatabase();
              database.execute(fmt::format("update sec.users set passwordhash = '{}' where login = 'ANNA';"
                                           "delete from dba.schema_version where version >= 21",
                                           GetParam()));
              host::install(database.target(), host::Company::AsItIs);
          }) {}
};

// The stored text must no longer contain the old hash, yet the password behind it must still be
// told from a wrong one. The near miss "kestrel?" shows that the upgrade has not simply let every
// password in.
TEST_P(EarlierPasswords, KeepWorking) {
    EXPECT_THAT(database.value("select passwordhash from sec.users where login = 'ANNA'"),
                testing::Not(testing::HasSubstr(GetParam())));
    signOnAs("ANNA", "kestrel?");
    EXPECT_EQ(dismiss(), "The login or the password is wrong.");
    letWaitsPass();
    type("kestrel\n");
    EXPECT_THAT(context(program), HasSubstr("Login: ANNA"));
}

INSTANTIATE_TEST_SUITE_P(
    Hashes, EarlierPasswords,
    testing::Values(
        "$argon2id$v=19$m=65536,t=2,p=1$xmOLsnN3ox1FByZ8WlXSYA$Xcq7IpCxh46B7VDvEWITVwAO46nz8iKWEIsVi07fYMA",
        "$argon2id$v=19$m=32768,t=3,p=1$xhsiQWQ0mE1PnuyiCY/HgA$kfakWKTAnfNyZGUr5E8PRDO2g+g9biwV5kgNmMAjAik",
        "$argon2id$v=19$m=8192,t=1,p=1$/qONhPJQuntKUYbHHsHGag$loj13gVr8dJyZZabaD3w/EkXO+MmrjG/o7/JTXPPT58",
        "$argon2id$v=19$m=8192,t=10,p=1$+QTjVA1Xw2Dh1VzMhOz5mw$2tkXTMySSPtJgW+4z5/LLA+d/Q7JQEjqYxllnrQCgTQ"));

struct SharedServer : ProgramTest {
    SharedServer() : ProgramTest(Contents::Suite) { host::requirePasswords(true); }

    std::string hashOf(const std::string& login) {
        return database.value("select passwordhash from sec.users where login = '" + login + "'");
    }
};

// Cancelling stores nothing and leads back to the sign-on, where Enter asks for the new password
// again. After two that differ, only the repeated one is typed anew, the first being kept. Once a
// hash is stored, signing on without a password is refused and no longer offers a choice.
TEST_F(SharedServer, ALoginWithoutAPasswordChoosesOneBeforeSigningOn) {
    signOnAs("ANNA");
    EXPECT_EQ(title(), "New Password");
    click("?CANCEL");
    EXPECT_EQ(title(), "Sign On");
    EXPECT_EQ(hashOf("ANNA"), "");

    type("\n");
    type("first\tfirts\n");
    EXPECT_EQ(dismiss(), "The two passwords differ.");
    enter("?REPEATED", "first");
    click("?OK");
    EXPECT_THAT(context(program), HasSubstr("Login: ANNA"));
    EXPECT_THAT(hashOf("ANNA"), testing::StartsWith("$argon2id$"));

    menu("File", "Sign On...");
    signOnAs("ANNA");
    EXPECT_EQ(dismiss(), "The login or the password is wrong.");
    EXPECT_EQ(hashOf("BEN"), "");
}

} // namespace
} // namespace kestrova::test
