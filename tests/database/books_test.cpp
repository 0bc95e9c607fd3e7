/*
 * Builds the SQL text that tests join with + and run as one script, and implements the fixture
 * that runs it. The builders touch no database: their text finds a transaction through sys() and a
 * period's first day through day(), which the fixture's constructor creates along with the
 * reference data, so it works only after that. Refusals are tried in a transaction that is never
 * committed, and come back as text. What a test does keep is audited on the same connection when
 * it ends.
 */
#include "database/books_test.h"

#include <regex>

namespace kestrova::test {
namespace {

// The books' tables are found in dba first, and the helper functions created below in public. The
// path belongs to a session, so connect() has to hand it to each new one.
constexpr auto SearchPath = "set search_path = dba, public";

// The order matters: parents come before their children, and account() before the rows that call
// it. PeriodID 3, for instance, becomes 2001-01-01 plus two months, so 2001-03-01 to 2001-03-31.
// Each GL group gets accounts for each entity, and each transaction type is opened to every login.
// The helpers return null for a number, code or period that does not exist.
constexpr auto ReferenceData = R"(
update KVPeriod set (Year, Month, StartDate, EndDate) = (
    select extract(year from day), extract(month from day), day, day + interval '1 month - 1 day'
    from (select date '2001-01-01' + (PeriodID - 1) * interval '1 month') first(day));

insert into FA_ParentCategory values ('P');
insert into FA_ParentGroup values ('P');
insert into FA_ParentLocation values ('P');
insert into FA_Category (CategoryID, ParentID, CCNo, CCID) values ('C', 'P', 1, 'EQUIP');
insert into FA_Group (GroupID, ParentID, CCNo, CCID) values ('G', 'P', 2, 'CORE');
insert into FA_Location (LocationID, ParentID, CCNo, CCID) values ('L1', 'P', 4, 'NORTH'), ('L2', 'P', 4, 'SOUTH');
insert into FA_Department (DeptID, CCNo, CCID) values ('D1', 3, 'ADM'), ('D2', 3, 'PROD'), ('D3', 3, 'PROD');

create function public.account(code bpchar) returns integer return (select COAID from GLCOA where Code = account.code);
insert into FA_GLGroup (ID, CalcOption, CutOffDate) values ('FULL', 1, 0), ('CUT', 1, 15), ('PRO', 2, 0);
insert into FA_GLGroupDtl (ID, EntityID, FA_Acc, AccDepr_Acc, DeprExp_Acc, GainLoss_Acc, FA_Temp_Acc, FA_Sales_Acc)
select ID, e, account(e || '-1520'), account(e || '-1620'), account(e || '-6100'), account(e || '-7100'),
       account(e || '-1490'), account(e || '-1290')
from FA_GLGroup, KVEntity entity(e);

insert into FA_TRType (TrType, TransCode, EntityID, OpenBal_, SiteID, Numbering, CL)
select *, 'HQ', '2', 4
from (values ('ADD', 1, 'MFG', 0), ('OPEN', 1, 'MFG', 1), ('ADDT', 1, 'TRD', 0), ('DSP', 3, 'MFG', 0),
             ('DB', 5, 'MFG', 0), ('CR', 6, 'MFG', 0), ('TRF', 20, 'MFG', 0)) types;
insert into FA_TRTypeUsers select TrType, login from FA_TRType, sec.users;

create function public.sys(number bpchar) returns integer return (select Sys from FA_Trans where TrNo = number);
create function public.day(period integer) returns date return (select StartDate from KVPeriod where PeriodID = period);
)";

// An unknown number, or a login that is not among the approvers, matches no row, so the update
// passes without changing anything.
Text setApproved(const Text& number, const Text& login, int approved) {
    return fmt::format("update FA_TransApproval set Approved = {} where Sys = sys('{}') and ApproverID = '{}';",
                       approved, number, login);
}

Text withoutFinalZeros(const Text& text) {
    // The first branch keeps the fraction up to its last digit that is not zero, so 12.50 becomes
    // 12.5. The second leaves $1 empty and so drops the point too: 10.00 becomes 10. A whole
    // number such as 100 has no point and stays.
    static const std::regex zeros(R"((\.\d*[1-9])0+\b|\.0+\b)");
    return std::regex_replace(text, zeros, "$1");
}

} // namespace

Text asset(const Text& id, const Text& settings) {
    // The settings go into a second statement, so they can override any value of the insert, such
    // as EntityID or AgeInMo. They are pasted in as they are and must bring their own quotes.
    return fmt::format("insert into FA_Item (FA_ID, EntityID, CategoryID, GroupID, GLGroupID, DeptID, LocationID, "
                       "Depreciate, AgeInMo, AgeInMoTax, DeprMtd, DeprMtdTax) "
                       "values ('{}', 'MFG', 'C', 'G', 'FULL', 'D1', 'L1', 1, 60, 60, '1', '1');",
                       id) +
           (settings.empty() ? "" : fmt::format("update FA_Item set {} where FA_ID = '{}';", settings, id));
}

Text enter(const Text& number, const Text& type, int period, const Text& assetId, double amount, const Text& settings) {
    // The second currency is derived at fixed rates: 600 is stored as 600 and 480, and for tax as
    // 600 and 468.75. An empty asset becomes null. The settings are applied before the approval is
    // created, but that call still gets the amount as it was passed, even if they change NetAmt1.
    return fmt::format("insert into FA_Trans (TrNo, TrType, TrDate, XRPeriod, FA_ID, Qty, CurrencyID, NetAmt, NetAmt1, "
                       "NetAmt2, NetAmt1Tax, NetAmt2Tax, Date_Acquired, CounterCOAID) values ('{0}', '{1}', day({2}), "
                       "{2}, nullif('{3}', ''), 1, 'USD', {4}, {4}, {4} / 1.25, {4}, {4} / 1.28, '2000-01-01', "
                       "account('MFG-2100')); {5} call FA_CreateApproval('HQ', sys('{0}'), '{1}', {4});",
                       number, type, period, assetId, amount, settings.empty() ? "" : change(number, settings));
}

Text transfer(const Text& number, int period, const Text& assetId, const Text& from, const Text& to) {
    // The transaction itself names no asset; the detail row does, and it must come second because
    // sys() needs the transaction to exist.
    return enter(number, "TRF", period, "", 0,
                 fmt::format("XferDept_ = 1, OldFADept = '{}', NewFADept = '{}'", from, to)) +
           fmt::format("insert into FA_TransDtl (SiteID, Sys, FA_ID) values ('HQ', sys('{}'), '{}');", number, assetId);
}

Text change(const Text& number, const Text& settings) {
    return fmt::format("update FA_Trans set {} where TrNo = '{}';", settings, number);
}

Text approve(const Text& number, const Text& login) {
    return setApproved(number, login, 1);
}

Text unapprove(const Text& number, const Text& login) {
    return setApproved(number, login, 0);
}

Text post(const Text& number) {
    return fmt::format("call FA_Post('HQ', sys('{}'), 'ANNA        ', 'FA', 1);", number);
}

Text unpost(const Text& number) {
    return fmt::format("call FA_UNPost('HQ', sys('{}'), 'ANNA        ');", number);
}

Text book(const Text& number, const Text& type, int period, const Text& assetId, double amount, const Text& settings) {
    return enter(number, type, period, assetId, amount, settings) + approve(number) + post(number);
}

Text approveAll(int period, const Text& login) {
    return fmt::format("call FA_ApproveAll('A', 'Z', 'A', 'Z', {}, '{}', '2001-01-01', '', 1);", period, login);
}

Text postAll(int period) {
    // The last day is the day before the next period starts: for period 1, 2001-02-01 less one, so
    // 2001-01-31. Without a next period that day is null.
    return fmt::format("call FA_BatchPost(day({0}), day({0} + 1) - 1, 'A', 'Z', '0', 'Z', 'ANNA', 'FA', 1, 'A', 'Z');",
                       period);
}

Text unpostAll(int period) {
    return fmt::format("call FA_BatchUnpost(day({0}), day({0} + 1) - 1, 'A', 'Z', '0', 'Z', 'ANNA', 'A', 'Z');",
                       period);
}

Text depreciate(int period, bool legacy) {
    // The period also serves as the rate ID, and its first day as the journal date. The format
    // {1:d} writes the flag as 1 or 0 instead of true or false.
    return fmt::format("call FA_CalculateDepr('HQ', {0}, day({0}), 'DEP', 'DEPR', {0}, 'ANNA', {1:d});", period,
                       legacy);
}

Text cancelDepreciation(int period) {
    return fmt::format("call FA_CancelDepr({});", period);
}

Text transferBalance(int period) {
    return fmt::format("call FA_TransferBalance({});", period);
}

Text closePeriod(int period, int status) {
    return fmt::format("call FACreate_ClosePeriod({}, {}, 'ADMIN');", period, status);
}

Text reopenPeriod(int period) {
    return fmt::format("call FACreate_ReopenPeriod('{}', 'ADMIN');", period);
}

BooksTest::BooksTest() {
    // The path must be set first, since the reference data names its tables without a schema.
    run(SearchPath);
    run(ReferenceData);
}

void BooksTest::TearDown() {
    EXPECT_THAT(auditBooks(database.connection()), testing::IsEmpty());
}

Text BooksTest::read(const Text& query) {
    // Rows are parted by a blank and so read like "A|10 B|0"; no rows give an empty text.
    return withoutFinalZeros(fmt::format("{}", fmt::join(rows(query), " ")));
}

sql::Connection BooksTest::connect() const {
    return sql::Connection(database.target(), SearchPath);
}

Text BooksTest::refusalOf(const Text& statements) {
    // Declared outside the try, so it ends only after the error has been turned into text.
    // PostgreSQL accepts nothing more in a failed transaction, so this must end before the next
    // case can run.
    const sql::Transaction neverCommitted(database.connection());
    try {
        run(statements);
    } catch (const sql::Error& error) {
        // P0001 is the state of a plain raise exception, the database's own sentences. Other
        // errors are told by constraint and state, so that a case can expect a constraint by its
        // name.
        return error.state == "P0001" ? error.what() : "constraint " + error.constraint + ", state " + error.state;
    }
    return {};
}

Text BooksTest::refusalAs(const Text& role, const Text& statements) const {
    // A session of its own sees only what the fixture has committed. It is opened outside the try,
    // so that an error in connecting is not taken for a refusal.
    sql::Connection connection(database.target() + " user=" + role, "set search_path = dba, public");
    const sql::Transaction neverCommitted(connection);
    try {
        connection.executeScript(statements);
    } catch (const sql::Error& error) {
        return error.what();
    }
    return {};
}

void BooksTest::expectRefusals(const std::vector<Refusal>& cases) {
    // Each case starts from the same books, as nothing of the one before is kept. Statements that
    // are accepted give an empty text, which contains no sentence and so fails.
    for (const auto& [statements, sentence] : cases)
        EXPECT_THAT(refusalOf(statements), testing::HasSubstr(sentence)) << statements;
}

} // namespace kestrova::test
