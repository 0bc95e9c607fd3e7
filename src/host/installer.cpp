#include "host/installer.h"

#include "sql/connection.h"

#include <QCryptographicHash>
#include <QDir>

#include <fmt/format.h>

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

void migrate(sql::Connection& connection) {
    const QFileInfoList migrations = filesOf("schema");
    const int installed = installedVersion(connection);
    if (installed > versionOf(migrations.last()))
        throw std::runtime_error(
            fmt::format("The database (version {}) is newer than this program (version {}).|Please update the program.",
                        installed, versionOf(migrations.last())));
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

/// Only when they have changed: replacing triggers would have to wait for everybody who is at work.
void loadRoutines(sql::Connection& connection) {
    const std::string routines = textOf(filesOf("routines"));
    const std::string checksum =
        QCryptographicHash::hash(routines + textOf(filesOf("schema")), QCryptographicHash::Sha256)
            .toHex()
            .toStdString();
    if (connection.execute("select Value from dba.KVConfig where Name = 'RoutinesChecksum'").first() == checksum)
        return;
    connection.executeScript(routines);
    dropLeftovers(connection);
    connection.execute("insert into dba.KVConfig (Name, Value) values ('RoutinesChecksum', $1)"
                       " on conflict (Name) do update set Value = excluded.Value",
                       {checksum});
}

bool hasCompany(sql::Connection& connection) {
    return !connection.execute("select from dba.KVEntity union all select from sec.users limit 1").empty();
}

} // namespace

void install(const std::string& target, Company company) {
    sql::Connection connection(target);
    sql::Transaction transaction(connection);
    connection.execute("select pg_advisory_xact_lock(hashtext('kestrova install'))");
    // What the files name is bound now, in triggers' WHEN clauses and in views: never to a client's operator or type.
    connection.execute("set local search_path = pg_catalog, dba, pg_temp");
    migrate(connection);
    loadRoutines(connection);
    if (company == Company::SampleIfNone && !hasCompany(connection))
        connection.executeScript(textOf(filesOf("sample")));
    transaction.commit();
}

} // namespace kestrova::host
