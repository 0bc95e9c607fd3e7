#include "host/private_database.h"

#include "runtime/text.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include <fcntl.h>
#include <fmt/format.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <thread>

namespace kestrova::host {

namespace fs = std::filesystem;

namespace {

constexpr const char* ServerUser = "postgres";
constexpr const char* UsersLock = "users.lock";

/// The version that made the data, since no other can read it; for new data the latest.
QString toolFolder(const fs::path& data) {
    QFile stamp(QString::fromStdString(data / "PG_VERSION"));
    QStringList versions = stamp.open(QFile::ReadOnly) ? QStringList{stamp.readAll().trimmed()}
                                                       : QDir("/usr/lib/postgresql").entryList({"[0-9]*"});
    std::sort(versions.begin(), versions.end(), [](auto& a, auto& b) { return a.toDouble() > b.toDouble(); });
    for (const QString& version : versions)
        if (QString folder = "/usr/lib/postgresql/" + version + "/bin/"; QFile::exists(folder + "pg_ctl"))
            return folder;
    throw std::runtime_error(fmt::format("PostgreSQL {} is not installed.", versions.value(0).toStdString()));
}

fs::path madePrivate(const fs::path& folder) {
    fs::create_directories(folder);
    // It is about to be shut to everybody else, and may change its owner.
    if (!fs::is_empty(folder) && !fs::exists(folder / UsersLock) && !fs::exists(folder / "data/PG_VERSION"))
        throw std::runtime_error(
            fmt::format("{} holds other files.|The private database needs a folder of its own.", folder.string()));
    fs::permissions(folder, fs::perms::owner_all);
    if (geteuid() == 0) {
        const passwd* owner = getpwnam(ServerUser);
        if (owner == nullptr || chown(folder.c_str(), owner->pw_uid, owner->pw_gid) != 0)
            throw std::runtime_error(fmt::format("{} cannot be given to the user {}.", folder.string(), ServerUser));
    }
    return fs::absolute(folder);
}

/// As a string of postgresql.conf that holds a list with one folder in it, whatever its name.
QString configuredFolder(QString folder) {
    folder = '"' + folder.replace('"', "\"\"") + '"';
    return '\'' + folder.replace('\\', "\\\\").replace('\'', "''").replace('\n', "\\n") + '\'';
}

void rewrite(const QString& file, const QString& text) {
    // In place, so that the file keeps its owner.
    QFile out(file);
    if (!out.open(QFile::ReadWrite) || !out.resize(0) || out.write(text.toUtf8()) != text.toUtf8().size())
        throw std::runtime_error(fmt::format("{} cannot be written.", file.toStdString()));
}

} // namespace

PrivateDatabase::FileLock::FileLock(const fs::path& file)
    : descriptor_(open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC | O_NOFOLLOW, 0600)) {
    if (descriptor_ < 0)
        throw fs::filesystem_error("cannot open the lock", file, {errno, std::generic_category()});
}

PrivateDatabase::FileLock::~FileLock() {
    close(descriptor_);
}

bool PrivateDatabase::FileLock::take(int operation) const {
    return flock(descriptor_, operation) == 0;
}

fs::path PrivateDatabase::defaultFolder() {
    if (const QString chosen = qEnvironmentVariable("KESTROVA_HOME"); !chosen.isEmpty())
        return chosen.toStdString();
    if (geteuid() == 0)
        return "/var/lib/kestrova";
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() + "/kestrova";
}

PrivateDatabase::PrivateDatabase(const fs::path& folder) : folder_(madePrivate(folder)), users_(folder_ / UsersLock) {
    const FileLock turn(folder_ / "turn.lock");
    turn.take(LOCK_EX);
    users_.take(LOCK_SH);
    if (!fs::exists(folder_ / "data"))
        create();
    start();
}

PrivateDatabase::~PrivateDatabase() {
    try {
        const FileLock turn(folder_ / "turn.lock");
        turn.take(LOCK_EX);
        if (users_.take(LOCK_EX | LOCK_NB))
            runTool("pg_ctl", {"stop", "-w", "-m", "fast", "-D", path("data")});
        users_.take(LOCK_UN);
    } catch (const std::exception&) {
        // The next start takes over a server that is still running.
    }
}

std::string PrivateDatabase::target() const {
    const std::string host = runtime::replaceAll(runtime::replaceAll(folder_.string(), '\\', "\\\\"), '\'', "\\'");
    return fmt::format("host='{}' port=5432 user=kestrova dbname=postgres", host);
}

/// Under another name until it is whole, so that a crash cannot leave half a database behind.
void PrivateDatabase::create() const {
    fs::remove_all(folder_ / "data.new");
    QString output;
    if (runTool("initdb", {"-D", path("data.new"), "-U", "kestrova", "-A", "trust", "-E", "UTF8", "--locale=C.UTF-8"},
                &output) != 0)
        throw std::runtime_error("The private database cannot be created:|" + output.toStdString());
    fs::rename(folder_ / "data.new", folder_ / "data");
}

void PrivateDatabase::startAgain() {
    const std::scoped_lock lock(starting_);
    const FileLock turn(folder_ / "turn.lock");
    turn.take(LOCK_EX);
    try {
        // Fewer tries than at the program's start, since the user waits for the statement; the next one tries again.
        start(4);
    } catch (const std::runtime_error&) {
        throw std::runtime_error("The private database has stopped, and it does not start again. The reason is in|" +
                                 path("server.log").toStdString());
    }
}

/// initdb's own configuration also listens on localhost and trusts everybody there, so that the folder, started by
/// hand for a backup, would be open to every local user. However it is started, it keeps to its socket.
void PrivateDatabase::lockDown() const {
    constexpr const char* Mark = "# Kept by the program, whatever is set above:";
    rewrite(path("data/pg_hba.conf"), "# Only through the socket, in a folder that only its owner can enter.\n"
                                      "local all all trust\n");
    QFile settings(path("data/postgresql.conf"));
    if (!settings.open(QFile::ReadOnly))
        throw std::runtime_error(fmt::format("{} cannot be read.", settings.fileName().toStdString()));
    QString before = QString::fromUtf8(settings.readAll());
    settings.close();
    before.truncate(before.indexOf(Mark) < 0 ? before.size() : before.indexOf(Mark));
    if (!before.isEmpty() && !before.endsWith('\n'))
        before += '\n';
    rewrite(settings.fileName(), before + Mark + "\nlisten_addresses = ''\nport = 5432\nunix_socket_directories = " +
                                     configuredFolder(path("")) + "\n");
}

/// After a crash the server may be running still, or recovering, or waiting for its old processes to end.
void PrivateDatabase::start(int attempts) const {
    lockDown();
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (runTool("pg_isready", {"-d", QString::fromStdString(target())}) == 0 ||
            runTool("pg_ctl", {"start", "-w", "-t", "600", "-D", path("data"), "-l", path("server.log"), "-o",
                               R"(-h '' -p 5432 -k "\"$KESTROVA_SOCKETS\"")"}) == 0)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    throw std::runtime_error("The private database does not start. The reason is in|" +
                             path("server.log").toStdString());
}

int PrivateDatabase::runTool(const QString& tool, const QStringList& arguments, QString* output) const {
    QStringList command = QStringList{toolFolder(folder_ / "data") + tool} + arguments;
    if (geteuid() == 0)
        command = QStringList{"/sbin/runuser", "-u", ServerUser, "--"} + command;

    // pg_ctl hands its options to a shell, so the folder's name goes by way of the environment.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("KESTROVA_SOCKETS", path(""));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory("/");
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(command.front(), command.mid(1));
    const bool ran = process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit;
    if (output != nullptr)
        *output = ran ? QString(process.readAll()) : process.errorString();
    return ran ? process.exitCode() : -1;
}

QString PrivateDatabase::path(const char* name) const {
    return QString::fromStdString(folder_ / name);
}

} // namespace kestrova::host
