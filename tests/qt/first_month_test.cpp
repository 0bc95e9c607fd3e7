// The README's first month, through the real widgets.
#include "qt/program_test.h"
#include "support/audit.h"

namespace kestrova::test {
namespace {

struct FirstMonth : ProgramTest {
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
        EXPECT_EQ(text("?FAT:NETAMT2"), "2,880.0000");
        click("?OK");
        click("?APPROVE");
        click("?POST");
        choose("?BATCH", "Asset transactions");
        click("?POST");
        click("?EXIT");
    }

    void approveAllAs(const std::string& login) {
        menu("File", "Sign On...");
        signOnAs(login);
        menu("Transactions", "Pending Approvals");
        click("?APPROVEALL");
        EXPECT_THAT(column(1), IsEmpty());
        click("?CLOSE");
    }
};

TEST_F(FirstMonth, GoesFromANewAssetToAClosedPeriod) {
    signOnAs("ANNA");
    registerAsset();
    addApproveAndPost();
    for (const char* approver : {"ANNA", "BEN", "ADMIN"})
        approveAllAs(approver);

    menu("Period", "Post to GL");
    choose("?BATCHDESC", "Asset transactions");
    click("?OK");
    EXPECT_THAT(dismiss(), HasSubstr("\n0 Journal(s) failed"));
    menu("Period", "Calculate Depreciation");
    choose("?JOURNALTYPEDESC", "Depreciation journal");
    choose("?BATCHDESC", "Depreciation");
    click("?PROCESS");
    EXPECT_EQ(dismiss(), "Process completed");
    menu("Period", "Transfer Balance");
    click("?PROCESS");
    EXPECT_EQ(dismiss(), "Process completed");
    menu("Period", "Close Period");
    click("?CLOSE");
    EXPECT_EQ(dismiss(), "Success : Closing Accounting Period 2");
    EXPECT_THAT(program.findChild<QLabel*>("context")->text().toStdString(), HasSubstr("Period: 2  (closed)"));

    menu("Register", "Asset Items");
    enter("?LOCATOR", "IT01");
    click("?BALANCE");
    constexpr int Depreciation = 8;
    constexpr int BookValue = 16;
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

} // namespace
} // namespace kestrova::test
