#include "host/installer.h"
#include "sql/connection.h"
#include "support/audit.h"
#include "support/test_database.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <optional>

namespace kestrova::test {
namespace {

using host::Company;
using testing::IsEmpty;

/// What the schemas consist of, a line to each object with its owner and rights, and nothing that depends on when or in
/// what order it was made (such as how far a sequence has gone).
/// Long definitions are given by their digest.
std::vector<std::string> catalogOf(TestDatabase& database) {
    std::vector<std::string> lines = database.rows(R"(
        with ours as (select oid from pg_namespace where nspname in ('dba', 'sec'))
        select format('relation %s %s: %s, owner %s%s%s', c.oid::regclass, c.relkind,
                      obj_description(c.oid, 'pg_class'), pg_get_userbyid(c.relowner), ' ' || c.relacl::text,
                      ' ' || c.reloptions::text)
        from pg_class c where c.relnamespace in (select oid from ours) and c.relkind in ('r', 'p', 'v', 'm', 'c')
        union all
        select format('sequence %s %s: from %s by %s in %s to %s%s, cache %s%s, owner %s%s', c.oid::regclass,
                      format_type(s.seqtypid, null), s.seqstart, s.seqincrement, s.seqmin, s.seqmax,
                      case when s.seqcycle then ' cycling' end, s.seqcache,
                      ', of ' || (select string_agg(format('%s.%s', d.refobjid::regclass, a.attname), ', ')
                       from pg_depend d join pg_attribute a on (a.attrelid, a.attnum) = (d.refobjid, d.refobjsubid)
                       where (d.classid, d.objid, d.refclassid) = ('pg_class'::regclass, c.oid, 'pg_class'::regclass)
                         and d.deptype in ('a', 'i')),
                      pg_get_userbyid(c.relowner), ' ' || c.relacl::text)
        from pg_sequence s join pg_class c on c.oid = s.seqrelid where c.relnamespace in (select oid from ours)
        union all
        select format('column %s #%s %s %s%s%s default %s', c.oid::regclass,
                      row_number() over (partition by c.oid order by a.attnum), a.attname,
                      format_type(a.atttypid, a.atttypmod), case when a.attnotnull then ' not null' end,
                      nullif(a.attidentity::text || a.attgenerated::text, ''), pg_get_expr(d.adbin, d.adrelid))
        from pg_class c join pg_attribute a on a.attrelid = c.oid
        left join pg_attrdef d on (d.adrelid, d.adnum) = (a.attrelid, a.attnum)
        where c.relnamespace in (select oid from ours) and c.relkind in ('r', 'p', 'v', 'm', 'c')
          and a.attnum > 0 and not a.attisdropped
        union all
        select format('type %s: %s default %s', t.oid::regtype, format_type(t.typbasetype, t.typtypmod), t.typdefault)
        from pg_type t where t.typnamespace in (select oid from ours) and t.typtype = 'd'
        union all
        select format('constraint %s on %s: %s (%s)', n.conname, coalesce(n.conrelid::regclass::text,
                      n.contypid::regtype::text), pg_get_constraintdef(n.oid), obj_description(n.oid, 'pg_constraint'))
        from pg_constraint n where n.connamespace in (select oid from ours)
        union all
        select pg_get_indexdef(i.indexrelid)
        from pg_index i join pg_class c on c.oid = i.indrelid where c.relnamespace in (select oid from ours)
        union all
        select format('routine %s:%s%s, owner %s%s: %s', p.oid::regprocedure,
                      case when p.prosecdef then ' security definer' end, ' ' || p.proconfig::text,
                      pg_get_userbyid(p.proowner), ' ' || p.proacl::text,
                      md5(case when p.prokind <> 'a' then pg_get_functiondef(p.oid) end))
        from pg_proc p where p.pronamespace in (select oid from ours)
        union all
        select pg_get_triggerdef(t.oid)
        from pg_trigger t join pg_class c on c.oid = t.tgrelid
        where not t.tgisinternal and c.relnamespace in (select oid from ours)
        union all
        select format('view %s: %s', c.oid::regclass, md5(pg_get_viewdef(c.oid)))
        from pg_class c where c.relnamespace in (select oid from ours) and c.relkind in ('v', 'm'))");
    std::ranges::sort(lines);
    return lines;
}

/// The lines of `actual` that `expected` lacks, marked "+", and those that it has and `actual` lacks, marked "-".
std::vector<std::string> differences(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
    std::vector<std::string> extra, missing, all;
    std::ranges::set_difference(actual, expected, std::back_inserter(extra));
    std::ranges::set_difference(expected, actual, std::back_inserter(missing));
    for (const std::string& line : extra)
        all.push_back("+ " + line);
    for (const std::string& line : missing)
        all.push_back("- " + line);
    return all;
}

std::vector<std::string> freshCatalog() {
    TestDatabase fresh(Contents::Nothing);
    host::install(fresh.target(), Company::AsItIs);
    return catalogOf(fresh);
}

QString sourceFolder() {
    return QStringLiteral(KESTROVA_SOURCE);
}

/// The files of one folder of a database's files, in name order, as one script.
std::string scriptOf(const QString& folder) {
    std::string script;
    for (const QFileInfo& info : QDir(folder).entryInfoList({"*.sql"}, QDir::Files, QDir::Name))
        if (QFile file(info.filePath()); file.open(QFile::ReadOnly))
            script += file.readAll().toStdString() + "\n";
    return script;
}

// Kept as they were when they had landed, each chosen for what later changed without a new migration:
//   first_installer          routines since renamed or given other arguments, indexes of FA_Item added to its
//                            migration, one of them redefined, and a foreign key of FA_Balance since dropped;
//   indexed_closing_checks   an index of FA_Trans that a later migration makes again, and one of FA_Balance that
//                            included columns beside its key.
TEST(Upgrade, LeavesADatabaseOfAnEarlierVersionAsAFreshInstallWouldBe) {
    const std::vector<std::string> fresh = freshCatalog();
    for (const char* version : {"first_installer", "indexed_closing_checks"}) {
        SCOPED_TRACE(version);
        const QString folder = sourceFolder() + "/tests/qt/upgrades/" + version;
        TestDatabase database(Contents::Nothing);
        // As that version's program installed itself, with its sample company, in one transaction.
        database.execute(scriptOf(folder + "/schema") + scriptOf(folder + "/routines") + scriptOf(folder + "/sample"));
        ASSERT_THAT(differences(catalogOf(database), fresh), testing::Not(IsEmpty()));

        ASSERT_NO_THROW(host::install(database.target(), Company::SampleIfNone));
        EXPECT_THAT(differences(catalogOf(database), fresh), IsEmpty());
        EXPECT_THAT(auditBooks(database.connection()), IsEmpty());
        EXPECT_EQ(database.value("select count(*) from dba.install_stamp"), "1");
        EXPECT_EQ(database.value("select dba.foreign_code_found()"), "");
    }
}

/// Who holds a right on the tables of the books, other than their owner: a line to each role and right.
std::vector<std::string> rightsOnTheBooks(TestDatabase& database, const std::string& right) {
    return database.rows(fmt::format(R"(
        select distinct case a.grantee when 0 then 'public' else pg_get_userbyid(a.grantee) end
        from pg_class c, aclexplode(c.relacl) a
        where c.relnamespace in ('dba'::regnamespace, 'sec'::regnamespace) and a.grantee <> c.relowner
          and a.privilege_type = '{}'
        order by 1)",
                                     right));
}

// Whoever may create a trigger on a table of the books, or a foreign key that cascades from one into a table of its
// own, may have its function run as the owner, so an upgrade takes those rights back from every role, with what they
// have granted on, and leaves them the rest.
TEST(Upgrade, TakesTheRightsToHangCodeOnTheBooksFromEveryRoleButTheOwner) {
    TestDatabase database(Contents::Nothing);
    const QString folder = sourceFolder() + "/tests/qt/upgrades/first_installer";
    database.execute(scriptOf(folder + "/schema") + scriptOf(folder + "/routines"));
    const std::string clerk = "clerk_" + database.value("select current_database()");
    const std::string helper = "helper_" + database.value("select current_database()");
    database.execute(fmt::format("create role {0}; create role {1}; grant usage on schema dba, sec to {0};"
                                 "grant all on all tables in schema dba, sec to {0} with grant option;"
                                 "grant trigger on all tables in schema dba to public;"
                                 "create schema own authorization {0}; set role {0};"
                                 "grant trigger on dba.FA_Balance to {1};"
                                 "create table own.caretakers (EmployeeID dba.id10 references dba.KVEmployee "
                                 "on update cascade);"
                                 "reset role",
                                 clerk, helper));
    ASSERT_THAT(rightsOnTheBooks(database, "TRIGGER"), testing::ElementsAre(clerk, helper, "public"));
    ASSERT_THAT(rightsOnTheBooks(database, "REFERENCES"), testing::ElementsAre(clerk));

    ASSERT_NO_THROW(host::install(database.target(), Company::AsItIs));
    EXPECT_THAT(rightsOnTheBooks(database, "TRIGGER"), IsEmpty());
    EXPECT_THAT(rightsOnTheBooks(database, "REFERENCES"), IsEmpty());
    EXPECT_THAT(rightsOnTheBooks(database, "UPDATE"), testing::ElementsAre(clerk, "kestrova_desk"));
    // What was made with them before stays, and the books are not written while it stands.
    EXPECT_THAT(database.value("select dba.foreign_code_refusal()"),
                testing::HasSubstr("The table own.caretakers refers to dba.kvemployee"));
    database.execute(fmt::format("drop schema own cascade; drop owned by {0}, {1}; drop role {0}, {1}", clerk, helper));
}

// An upgrade binds what the files name, in views and in the WHEN clauses of triggers, once and for good: on a database
// where every role may create in public, never to an operator that a desk has put there, exact on the ids where the
// catalog's needs a cast.
TEST(Upgrade, BindsNothingOfTheBooksToAnOperatorOfADesk) {
    TestDatabase database(Contents::Empty);
    const std::string desk = "desk_" + database.value("select current_database()");
    database.execute(fmt::format("create role {0} login; grant usage on schema dba to {0};"
                                 "grant create on schema public to public",
                                 desk));
    {
        sql::Connection connection(database.target() + " user=" + desk);
        for (const char* right : {"dba.id10", "bpchar"})
            connection.executeScript(
                fmt::format("create function public.same_id(dba.id10, {0}) returns boolean language sql "
                            "as 'select pg_catalog.bpchareq($1, $2)';"
                            "create operator public.= (leftarg = dba.id10, rightarg = {0}, function = public.same_id)",
                            right));
    }

    ASSERT_NO_THROW(host::install(database.target(), Company::AsItIs));
    EXPECT_THAT(database.rows("select distinct pg_describe_object(d.classid, d.objid, d.objsubid) from pg_depend d "
                              "join pg_operator o on o.oid = d.refobjid and d.refclassid = 'pg_operator'::regclass "
                              "where o.oprnamespace = 'public'::regnamespace"),
                IsEmpty());
    database.execute(fmt::format("drop owned by {0}; drop role {0}", desk));
}

// The routines loaded again, as psql would over an installed database, record as the install's the triggers that they
// write and those that an earlier install recorded, but not a trigger that a desk hung on the books in the meantime,
// though it call a function of the books.
TEST(Installation, RecordsAsItsOwnNoTriggerThatADeskHungOnTheBooks) {
    TestDatabase database(Contents::Empty);
    const std::string desk = "desk_" + database.value("select current_database()");
    database.execute(fmt::format("create role {0} login; grant usage on schema dba to {0};"
                                 "grant all on all tables in schema dba to {0};"
                                 "create trigger zz_earlier before update on dba.FA_Item for each row "
                                 "execute function dba.refuse_write('earlier');"
                                 "set dba.own_writes = on; insert into dba.install_triggers "
                                 "select oid from pg_trigger where tgname = 'zz_earlier'; reset dba.own_writes",
                                 desk));
    {
        sql::Connection connection(database.target() + " user=" + desk);
        connection.execute("create trigger zz_mine before update on dba.FA_Item for each row "
                           "execute function dba.refuse_write('mine')");
    }

    database.execute(scriptOf(sourceFolder() + "/database/routines"));
    EXPECT_THAT(database.value("select dba.foreign_code_found()"),
                testing::HasSubstr("The table dba.fa_item carries the trigger zz_mine"));
    database.execute("drop trigger zz_mine on dba.FA_Item");
    EXPECT_EQ(database.value("select dba.foreign_code_found()"), "");
    database.execute(fmt::format("drop trigger zz_earlier on dba.FA_Item; drop owned by {0}; drop role {0}", desk));
}

/// The shell commands of the architecture's only block that runs psql.
QString documentedInstallation() {
    QFile document(sourceFolder() + "/docs/architecture.md");
    if (!document.open(QFile::ReadOnly))
        return {};
    std::optional<QStringList> block;
    for (const QString& line : QString::fromUtf8(document.readAll()).split('\n')) {
        if (!block && line.trimmed() == "```sh")
            block.emplace();
        else if (block && line.trimmed() == "```" && block->join('\n').contains("psql"))
            return block->join('\n');
        else if (block && line.trimmed() == "```")
            block.reset();
        else if (block)
            block->append(line.trimmed());
    }
    return {};
}

// Whatever path the database gives a session, such as one that puts public before the catalog: an operator there on
// the integers would otherwise be bound into the views and the WHEN clauses of the books.
TEST(Installation, TheDocumentedPsqlCommandsInstallWhatTheProgramDoes) {
    const QString commands = documentedInstallation();
    ASSERT_TRUE(commands.contains("psql")) << "docs/architecture.md shows no psql command";
    TestDatabase database(Contents::Nothing);
    database.execute("create function public.same(integer, integer) returns boolean language sql "
                     "as 'select pg_catalog.int4eq($1, $2)';"
                     "create operator public.= (leftarg = integer, rightarg = integer, function = public.same);"
                     "do $$ begin execute format('alter database %I set search_path = public, pg_catalog', "
                     "current_database()); end $$");

    // Libpq's variables name the database, as the document says.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const std::vector<std::pair<QString, QString>> variables{
        {"host", "PGHOST"}, {"port", "PGPORT"}, {"user", "PGUSER"}, {"dbname", "PGDATABASE"}};
    for (const QString& setting : QString::fromStdString(database.target()).split(' ', Qt::SkipEmptyParts))
        for (const auto& [key, variable] : variables)
            if (setting.startsWith(key + "="))
                environment.insert(variable, setting.section('=', 1));
    QProcess shell;
    shell.setProcessEnvironment(environment);
    shell.setWorkingDirectory(sourceFolder());
    shell.start("bash", {"-e", "-o", "pipefail", "-c", commands});
    ASSERT_TRUE(shell.waitForFinished(120'000));
    EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();

    EXPECT_THAT(differences(catalogOf(database), freshCatalog()), IsEmpty());
    EXPECT_THAT(database.rows("select distinct pg_describe_object(d.classid, d.objid, d.objsubid) from pg_depend d "
                              "join pg_operator o on o.oid = d.refobjid and d.refclassid = 'pg_operator'::regclass "
                              "where o.oprnamespace = 'public'::regnamespace"),
                IsEmpty());
}

} // namespace
} // namespace kestrova::test
