#include "sql/dialect.h"
#include "sql/literal.h"
#include "sql/session.h"
#include "support/test_database.h"

#include <gmock/gmock.h>

namespace kestrova::sql {
namespace {

TEST(Dialect, TranslatesTheSuitesSqlButNeverALiteral) {
    const KeyFinder journalKey = [](const std::string& left, const std::string& right) {
        return left == "gltrhdr" && right == "gltrdtl" ? KeyColumns{{"journalno", "journalno"}} : KeyColumns{};
    };
    const std::vector<std::pair<const char*, const char*>> cases{
        {R"(NoResultCall "DBA".p('A'))", R"(call "dba".p('A'))"},
        {"select first a from t where b in (select first c from u) order by 1",
         "select a from t where b in (select c from u limit 1) order by 1 limit 1"},
        {R"(select isnull(T."Void_",0), current date, now(*))",
         R"(select coalesce(T."void_",0), current_date, localtimestamp)"},
        {"select sum(if DC='D' then a else -a endif)", "select sum(case when DC='D' then a else -a end)"},
        {"insert into t (a) on existing skip values ('x')", "insert into t (a) values ('x') on conflict do nothing"},
        {"select cast(a as money), datepart(Day,f(d))",
         "select cast(a as numeric(19,4)), date_part('day', cast(f(d) as timestamp))"},
        {"select first 1 from DBA.GLTRHdr as a join DBA.GLTRDtl b",
         "select 1 from DBA.GLTRHdr as a join DBA.GLTRDtl b on a.journalno = b.journalno limit 1"},
        {"select 1 from GLTRHdr a join GLTRDtl b on true", "select 1 from GLTRHdr a join GLTRDtl b on true"},
        {R"(select 'it''s "IF" select first isnull(')", R"(select 'it''s "IF" select first isnull(')"},
    };
    for (const auto& [suite, postgres] : cases)
        EXPECT_EQ(translate(suite, journalKey), postgres);
}

// A caretaker's key is EmployeeID, which an asset calls CaretakerID: each side keeps its own name, on its own alias.
TEST(Dialect, JoinsByTheForeignKeyWhateverItsColumnsAreCalled) {
    const KeyFinder caretakerKey = [](const std::string& left, const std::string& right) {
        if (left == "fa_item" && right == "kvemployee")
            return KeyColumns{{"caretakerid", "employeeid"}};
        return left == "kvemployee" && right == "fa_item" ? KeyColumns{{"employeeid", "caretakerid"}} : KeyColumns{};
    };
    const std::vector<std::pair<const char*, const char*>> cases{
        {"select 1 from FA_Item as i join KVEmployee e where 1=1",
         "select 1 from FA_Item as i join KVEmployee e on i.caretakerid = e.employeeid where 1=1"},
        {"select 1 from DBA.KVEmployee e join DBA.FA_Item i",
         "select 1 from DBA.KVEmployee e join DBA.FA_Item i on e.employeeid = i.caretakerid"},
        {"select 1 from FA_Item i left join KVEmployee e order by 1",
         "select 1 from FA_Item i left join KVEmployee e on i.caretakerid = e.employeeid order by 1"},
        {"select 1 from FA_Item left outer join KVEmployee",
         "select 1 from FA_Item left outer join KVEmployee on fa_item.caretakerid = kvemployee.employeeid"},
        {"select 1 from FA_Item i left join KVEmployee e on e.EmployeeID = 'X'",
         "select 1 from FA_Item i left join KVEmployee e on e.EmployeeID = 'X'"},
    };
    for (const auto& [suite, postgres] : cases)
        EXPECT_EQ(translate(suite, caretakerKey), postgres);
}

TEST(Dialect, FindsTheKeyOfAJoinInTheDatabase) {
    test::TestDatabase database(test::Contents::Sample);
    setDatabase(database.target());
    const auto count = [](const char* from) { return run(std::string("select count(*) from ") + from).first(); };
    const std::string cared = count("DBA.FA_Item where CaretakerID is not null");
    const std::string uncared = count("DBA.FA_Item where CaretakerID is null");
    ASSERT_NE(cared, "0");
    ASSERT_NE(uncared, "0");

    EXPECT_EQ(count("DBA.FA_Item as i join DBA.KVEmployee as e"), cared);
    EXPECT_EQ(count("DBA.KVEmployee e join DBA.FA_Item i where e.EmployeeID = i.CaretakerID"), cared);
    EXPECT_EQ(count("DBA.FA_Item as i left join DBA.KVEmployee as e where e.EmployeeID is null"), uncared);
}

TEST(Literal, ComesBackAsItWent) {
    test::TestDatabase database(test::Contents::Nothing);
    for (const std::string text : {"O'Brien", "\\'; drop table t; --", "100% {} $1", "日本語"})
        EXPECT_EQ(database.value(sql::format("select {}", text)), text);
    EXPECT_EQ(database.value(sql::format("select 1-{}", -2)), "3");
}

TEST(Connection, ReportsItsLossOnceAndThenConnectsAgain) {
    test::TestDatabase database(test::Contents::Nothing);
    Connection connection(database.target());
    Transaction transaction(connection);
    const std::string process = connection.execute("select pg_backend_pid()").first();
    connection.executePrepared("select 1 + $1", {"1"});
    database.execute("select pg_terminate_backend(" + process + ", 10000)");

    EXPECT_THROW(connection.execute("select 1"), Error);
    EXPECT_EQ(connection.execute("select 1").first(), "1");
    EXPECT_EQ(connection.executePrepared("select 1 + $1", {"2"}).first(), "3");
    EXPECT_THROW(transaction.commit(), Error);
}

TEST(Connection, KeepsThePasswordOfAMistypedAddressToItself) {
    for (const char* target : {"postgresql://anna:secret%@server/assets", "postgresql://anna:secret@[::1/assets",
                               "postgresq://anna:secret@server/assets?sslmode=require", "password=my secret"})
        EXPECT_THAT([&] { Connection(target).execute("select 1"); },
                    testing::ThrowsMessage<Error>(testing::Not(testing::HasSubstr("secret"))));
}

TEST(Connection, KeepsItsSettingsWhenWhatItRunsFirstFails) {
    test::TestDatabase database(test::Contents::Nothing);
    Connection connection(database.target(), "select 1 / 0");
    EXPECT_THROW(connection.execute("select 1"), Error);
    EXPECT_EQ(connection.execute("show search_path").first(), "pg_catalog, dba, pg_temp");
}

} // namespace
} // namespace kestrova::sql
