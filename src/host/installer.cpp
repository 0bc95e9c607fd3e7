#include "host/installer.h"

#include "runtime/message.h"
#include "sql/connection.h"

#include <QCryptographicHash>
#include <QDir>

#include <fmt/format.h>

#include <array>

namespace kestrova::host {
namespace {

/// The files of a folder of database/, which the build has put into the program, in name order.
QFileInfoList filesOf(const QString& folder) {
    return QDir(":/database/" + folder).entryInfoList(QDir::Files, QDir::Name);
}

std::string textOf(const QFileInfoList& files) {
    std::string text;
    for (const QFileInfo& info : files)
        if (QFile file(info.filePath()); file.open(QFile::ReadOnly))
            text += file.readAll().toStdString() + "\n";
    return text;
}

int versionOf(const QFileInfo& migration) {
    return migration.fileName().section('_', 0, 0).toInt();
}

int installedVersion(sql::Connection& connection) {
    if (connection.execute("select to_regclass('dba.schema_version')").isNull(0, 0))
        return 0;
    return std::stoi(connection.execute("select coalesce(max(version), 0) from dba.schema_version").first());
}

/// A desk's login may start a program that the owner has installed, but not install or upgrade it.
void requireOwner(sql::Connection& connection) {
    const bool owner = connection
                           .execute("select coalesce((select pg_has_role(nspowner, 'USAGE') from pg_namespace"
                                    " where nspname = 'dba'), has_database_privilege(current_database(), 'CREATE'))")
                           .first() == "t";
    if (!owner)
        throw std::runtime_error("This database is installed and upgraded by its owner, and this login is not the "
                                 "owner's.|Start the program once with the owner's login, and then again with this "
                                 "one.");
}

void migrate(sql::Connection& connection) {
    const QFileInfoList migrations = filesOf("schema");
    const int installed = installedVersion(connection);
    if (installed > versionOf(migrations.last()))
        throw std::runtime_error(
            fmt::format("The database (version {}) is newer than this program (version {}).|Please update the program.",
                        installed, versionOf(migrations.last())));
    if (installed == versionOf(migrations.last()))
        return;
    requireOwner(connection);
    for (const QFileInfo& migration : migrations)
        if (versionOf(migration) > installed)
            connection.executeScript(textOf({migration}));
}

/// Every routine, view and trigger that the files define has just been written by this transaction, so whatever else
/// stands in the schemas is left from an earlier version: one renamed, or given other arguments, or no longer wanted.
/// A row written by this transaction or one of its subtransactions bears an id that follows its own, in the wrapping
/// order of transaction ids. It goes without CASCADE, so that nothing of the books goes with it; anything that still
/// needs it stops the upgrade.
void dropLeftovers(sql::Connection& connection) {
    const sql::Result drops = connection.execute(R"(
        with ours as (select oid from pg_namespace where nspname in ('dba', 'sec')),
             this as (select pg_current_xact_id()::xid::text::bigint as xid)
        select drop_ from (
            select 1, 'drop view ' || string_agg(c.oid::regclass::text, ', ')
            from pg_class c join pg_rewrite r on r.ev_class = c.oid, this
            where c.relkind = 'v' and c.relnamespace in (select oid from ours)
              and (r.xmin::text::bigint - this.xid) & 4294967295 >= 2147483648
            having count(*) > 0
            union all
            select 2, format('drop trigger %I on %s', t.tgname, t.tgrelid::regclass)
            from pg_trigger t join pg_class c on c.oid = t.tgrelid, this
            where not t.tgisinternal and c.relnamespace in (select oid from ours)
              and (t.xmin::text::bigint - this.xid) & 4294967295 >= 2147483648
            union all
            select 3, 'drop routine ' || string_agg(p.oid::regprocedure::text, ', ')
            from pg_proc p, this
            where p.pronamespace in (select oid from ours)
              and (p.xmin::text::bigint - this.xid) & 4294967295 >= 2147483648
            having count(*) > 0) as leftovers(step, drop_)
        order by step)");
    for (int row = 0; row < drops.rows(); ++row)
        connection.execute(drops.text(row, 0));
}

/// The roles that the install creates where it may, and an administrator where it may not.
constexpr std::array<const char*, 2> Roles{"kestrova_desk", "kestrova_repair"};

std::vector<std::string> missingRoles(sql::Connection& connection) {
    std::vector<std::string> missing;
    for (const char* role : Roles)
        if (connection.execute("select to_regrole($1)", {role}).isNull(0, 0))
            missing.emplace_back(role);
    return missing;
}

/// Only when they have changed: replacing triggers would have to wait for everybody who is at work. The desks' role
/// coming counts as a change, since it is granted its rights only once it is there.
void loadRoutines(sql::Connection& connection) {
    const std::string routines = textOf(filesOf("routines"));
    const auto checksum = [&] {
        const bool desks = !connection.execute("select to_regrole('kestrova_desk')").isNull(0, 0);
        return QCryptographicHash::hash(routines + textOf(filesOf("schema")) + (desks ? "" : "without the desks' role"),
                                        QCryptographicHash::Sha256)
            .toHex()
            .toStdString();
    };
    if (connection.execute("select Value from dba.KVConfig where Name = 'RoutinesChecksum'").first() == checksum())
        return;
    requireOwner(connection);
    connection.executeScript(routines);
    dropLeftovers(connection);
    connection.execute("insert into dba.KVConfig (Name, Value) values ('RoutinesChecksum', $1)"
                       " on conflict (Name) do update set Value = excluded.Value",
                       {checksum()});
}

/// The suite's own tables, which the sample's first file fills; it keeps the users that are there.
bool hasCompany(sql::Connection& connection) {
    return !connection
                .execute("select from dba.KVEntity union all select from dba.KVSite union all select from dba.KVPeriod"
                         " limit 1")
                .empty();
}

bool hasUsers(sql::Connection& connection) {
    return !connection.execute("select from sec.users limit 1").empty();
}

/// Empty when the sample went in, or was not asked for.
std::string putInSample(sql::Connection& connection, Company company) {
    if (company == Company::AsItIs)
        return {};
    if (hasCompany(connection))
        return company == Company::Sample ? "This database has a company already, so the sample company does not go "
                                            "into it.|For the sample, start with --sample on a new, empty database."
                                          : "";
    if (company == Company::SampleIfNone && hasUsers(connection))
        return {};
    connection.executeScript(textOf(filesOf("sample")));
    return {};
}

std::string askForRoles(const std::vector<std::string>& missing) {
    if (missing.empty())
        return {};
    std::string lines;
    for (const std::string& role : missing)
        lines += fmt::format("|CREATE ROLE {} NOLOGIN;", role);
    return "The owner of this database may not create roles, and the program needs these. An administrator runs, with "
           "psql as a superuser or a role with CREATEROLE:|" +
           lines + "||and then starts the program once more with the owner's login.";
}

} // namespace

std::string install(const std::string& target, Company company) {
    sql::Connection connection(target);
    sql::Transaction transaction(connection);
    connection.execute("select pg_advisory_xact_lock(hashtext('kestrova install'))");
    migrate(connection);
    loadRoutines(connection);
    const std::string sample = putInSample(connection, company);
    const std::string roles = askForRoles(missingRoles(connection));
    transaction.commit();
    return sample.empty() || roles.empty() ? sample + roles : sample + "||" + roles;
}

void installAndTell(const std::string& target, Company company) {
    if (const std::string toDo = install(target, company); !toDo.empty())
        runtime::Message(toDo, "Installation", runtime::IconWarning);
}

} // namespace kestrova::host
