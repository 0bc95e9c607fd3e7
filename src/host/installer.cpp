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
    migrate(connection);
    loadRoutines(connection);
    if (company == Company::SampleIfNone && !hasCompany(connection))
        connection.executeScript(textOf(filesOf("sample")));
    transaction.commit();
}

} // namespace kestrova::host
