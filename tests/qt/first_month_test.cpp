// The README's first month, through the real widgets.
#include "host/installer.h"
#include "qt/program_test.h"
#include "support/audit.h"

namespace kestrova::test {
namespace {

// Holds the steps of the month as methods, so that the same work can be done on a database opened
// in different ways. Each step closes the windows that it opens, because the next one may have to
// sign on anew.
struct FirstMonth : ProgramTest {
    FirstMonth() = default;
    explicit FirstMonth(std::function<void()> openDatabase) : ProgramTest(Contents::Sample, std::move(openDatabase)) {}

    void registerAsset() {
        menu("Register", "Asset Items");
        click("?INSERT");
        type("IT0100\t\tPlotter\t");
        click("?CALLLOOKUP");
        clickRow("Offices");
        click("?SELECT");
        enter("?FAI:CATEGORYID", "IT");
        enter("?FAI:GLGROUPID", "OFFICE");
        enter("?FAI:DEPTID", "PROD");
        enter("?FAI:LOCATIONID", "HALL");
        enter("?FAI:ENTITYID", "MFG");
        click("?OK");
        click("?EXIT");
    }

    void addApproveAndPost() {
        menu("Transactions", "Additions");
        click("?INSERT");
        choose("?FATRTYPE", "Purchase");
        enter("?FAT:FA_ID", "IT0100");
        choose("?CURRENCYID", "USD");
        enter("?FAT:NETAMT", "3,600");
        // The amount is converted as soon as it is entered: 3,600 at the sample's rate of 0.8
        // gives 2,880.
        EXPECT_EQ(text("?FAT:NETAMT2"), "2,880.0000");
        click("?OK");
        click("?APPROVE");
        // The first press asks which batch to post to, and the press after the choice does the
        // posting.
        click("?POST");
        choose("?BATCH", "Asset transactions");
        click("?POST");
        click("?EXIT");
    }

    // Signs on as the approver and approves whatever waits for that login; the list must be empty
    // afterwards, or a later approver would find the work unfinished.
    void approveAllAs(const std::string& login) {
        menu("File", "Sign On...");
        signOnAs(login);
        menu("Transactions", "Pending Approvals");
        click("?APPROVEALL");
        EXPECT_THAT(column(1), IsEmpty());
        click("?CLOSE");
    }

    /// The README's ten steps, from signing on to the closed period.
    void closeTheMonth() {
        signOnAs("ANNA");
        registerAsset();
        addApproveAndPost();
        for (const char* approver : {"ANNA", "BEN", "ADMIN"})
            approveAllAs(approver);

        menu("Period", "Post to GL");
        choose("?BATCHDESC", "Asset transactions");
        click("?OK");
        // The line break before the zero matters: without it, "10 Journal(s) failed" would match
        // as well.
        EXPECT_THAT(dismiss(), HasSubstr("\n0 Journal(s) failed"));
        menu("Period", "Calculate Depreciation");
        choose("?JOURNALTYPEDESC", "Depreciation journal");
        choose("?BATCHDESC", "Depreciation");
        click("?PROCESS");
        EXPECT_EQ(dismiss(), "Process completed");
        // The balances are carried into period 3 while period 2 is still open; closing comes last.
        menu("Period", "Transfer Balance");
        click("?PROCESS");
        EXPECT_EQ(dismiss(), "Process completed");
        menu("Period", "Close Period");
        click("?CLOSE");
        EXPECT_EQ(dismiss(), "Success : Closing Accounting Period 2");
        EXPECT_THAT(program.findChild<QLabel*>("context")->text().toStdString(), HasSubstr("Period: 2  (closed)"));
    }
};

TEST_F(FirstMonth, GoesFromANewAssetToAClosedPeriod) {
    closeTheMonth();

    menu("Register", "Asset Items");
    enter("?LOCATOR", "IT01");
    click("?BALANCE");
    // Positions of the two columns in the balance list, counted from 0.
    constexpr int Depreciation = 8;
    constexpr int BookValue = 16;
    // The first row is period 2, where 3,600 less 100 leaves 3,500. The second is period 3, made
    // by the transfer: it starts with the same 3,500 and has no depreciation yet.
    EXPECT_THAT(column(Depreciation), ElementsAre("100.00", "0.00"));
    EXPECT_THAT(column(BookValue), ElementsAre("3,500.00", "3,500.00"));
    EXPECT_THAT(auditBooks(database.connection()), IsEmpty());
    type("\x1b");
    settle();
    type("\x1b");
    settle();

    menu("File", "Sign On...");
    click("?OK");
    EXPECT_THAT(program.findChild<QLabel*>("context")->text().toStdString(), HasSubstr("Period: 3  "))
        << "the next month, though it starts after today";
}

/// As every desk of an office works: with a login of its own in the desks' role, on a database that its owner has
/// installed.
struct AtADesk : FirstMonth {
    // The order matters: the owner installs first, then the desk's login is made, and the
    // program's own start-up runs as that login on a database already installed. Only then do the
    // widgets use it, so the month is worked without the owner's rights.
    AtADesk()
        : FirstMonth([this] {
              host::install(database.target(), host::Company::AsItIs);
              createDesk();
              host::installAndTell(asDesk(), host::Company::AsItIs);
              UseDatabase(asDesk());
          }) {}

    // A PostgreSQL role belongs to the server and not to one database, so it would outlive the
    // test's database if it were not dropped here.
    ~AtADesk() override { dropDesk(); }
};

TEST_F(AtADesk, WorksTheMonthAndReopensItButLiftsNoGuard) {
    closeTheMonth();
    EXPECT_EQ(database.value("select count(*) from FA_Trans where FA_ID = 'IT0100' and Approved = 1 and Posted = 1"),
              "1");

    sql::Connection byHand(asDesk());
    // Makes sure that the refusal below is met by the desk's role and not by the owner.
    EXPECT_EQ(byHand.execute("select current_user").first(), desk());
    EXPECT_THAT(
        [&] {
            // Even with the setting turned on by hand, the closed period must refuse the change.
            byHand.executeScript("set dba.own_writes = on; update dba.FA_Trans set NetAmt1 = 1 where PeriodID = 2");
        },
        testing::ThrowsMessage<sql::Error>(HasSubstr("Period 2 is closed")));

    // What is refused by hand is still allowed through the program, which reopens the period under
    // the same login.
    menu("Period", "Reopen Period");
    click("?OK");
    EXPECT_EQ(dismiss(), "Success : Re-opening Accounting Period 2");
    EXPECT_THAT(auditBooks(database.connection()), IsEmpty());
}

} // namespace
} // namespace kestrova::test
