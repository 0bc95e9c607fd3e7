/*
 * Carries out the steps that the scenarios share, either through the windows or directly in the
 * database. openForm builds on openList and so signs on, while openNew works as whoever is signed
 * on already. The readers of the newest transaction go by the highest Sys, so their answer changes
 * once a scenario enters another one.
 */
#include "transaction_test.h"

namespace kestrova::test {

// Signs on at each call, so a scenario can change users midway by opening a list again.
void TransactionTest::openList(void (*list)(), const std::string& cell, const std::string& login) {
    signOn(login);
    user.open(list);
    if (!cell.empty())
        user.selectRow(cell, listName());
}

// Takes the first list among the controls, so the current window must have one.
std::string TransactionTest::listName() const {
    const auto& controls = user.frame().controls;
    return std::ranges::find(controls, ControlKind::List, &ControlState::kind)->name;
}

void TransactionTest::openForm(void (*list)(), const std::string& cell, const std::string& login) {
    openList(list, cell, login);
    user.press("?CHANGE");
}

void TransactionTest::openNew(void (*list)(), const std::string& type) {
    user.open(list);
    user.press("?INSERT");
    user.choose("?FATRTYPE", type);
}

void TransactionTest::enterAmount(const std::string& currency, const std::string& amount) {
    user.choose("?CURRENCYID", currency);
    user.enter("?FAT:NETAMT", amount);
}

// The same press approves or withdraws, depending on how that row stands.
void TransactionTest::pressApprovalOf(const std::string& approver) {
    user.selectRow(approver, "?APPROVER:LIST");
    user.press("?APPROVE");
}

// The first ?POST is the list's and opens the form; the second is the form's and posts.
void TransactionTest::post() {
    user.press("?POST");
    user.choose("?BATCH", "Asset transactions");
    user.press("?POST");
}

// The columns go into the statement as SQL text, so expressions work too. Without a transaction,
// at(0) throws.
std::string TransactionTest::newest(const std::string& columns) {
    return database.rows("select " + columns + " from FA_Trans order by Sys desc limit 1").at(0);
}

std::vector<std::string> TransactionTest::newestJournal() {
    return database.rows("select Account, DC, trim_scale(Amount1), trim_scale(Amount2) from GLTRDtl"
                         " where JournalNo = (select TrNo from FA_Trans order by Sys desc limit 1) order by LineNo");
}

// The setting is reset in the same call, so that later statements meet the guards again.
void TransactionTest::force(const std::string& statements) {
    database.execute("set dba.own_writes = on; " + statements + "; reset dba.own_writes");
}

void TransactionTest::breakRoutine(const std::string& name) {
    database.execute(fmt::format("alter routine {0} rename to sound_{0}", name));
    // The inner select writes the text of a create statement with the arguments and result of the
    // renamed routine, and execute runs it. For a procedure the result is null, which format
    // prints as nothing, so no "returns" appears.
    database.execute(database.value(
        fmt::format("select format('create %s dba.{0}(%s) %s language plpgsql as $$ begin raise ''Out of order.''; "
                    "end $$',"
                    " case prokind when 'p' then 'procedure' else 'function' end, pg_get_function_arguments(oid),"
                    " 'returns ' || pg_get_function_result(oid)) from pg_proc where oid = 'sound_{0}'::regproc",
                    name)));
}

void TransactionTest::restoreRoutine(const std::string& name) {
    // The failing routine has to go first, because the sound one takes its name and arguments
    // back.
    database.execute(fmt::format("drop routine {0}; alter routine sound_{0} rename to {0}", name));
}

} // namespace kestrova::test
