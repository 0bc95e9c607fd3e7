#pragma once

#include <QStringList>

#include <filesystem>
#include <mutex>

namespace kestrova::host {

/// A PostgreSQL of the user's own, reached only through a socket in a private folder. It is made and started on
/// demand, shared by all running copies of the program, and stopped by the last of them.
class PrivateDatabase {
public:
    /// In $KESTROVA_HOME if that is set, and otherwise in the user's data folder. PostgreSQL refuses to run as root,
    /// so root's runs as the user postgres, in /var/lib/kestrova.
    static std::filesystem::path defaultFolder();

    /// Throws std::runtime_error with a message for the user.
    explicit PrivateDatabase(const std::filesystem::path& folder);
    PrivateDatabase(const PrivateDatabase&) = delete;
    PrivateDatabase& operator=(const PrivateDatabase&) = delete;
    ~PrivateDatabase();

    /// For libpq.
    std::string target() const;

    /// After the server has stopped while the program runs. Throws std::runtime_error with a message for the user.
    void startAgain();

private:
    /// The system lets go of it however the program ends.
    class FileLock {
    public:
        explicit FileLock(const std::filesystem::path& file);
        FileLock(const FileLock&) = delete;
        FileLock& operator=(const FileLock&) = delete;
        ~FileLock();

        bool take(int operation) const;

    private:
        int descriptor_;
    };

    void create() const;
    void start(int attempts = 20) const;
    void lockDown() const;
    /// Runs one of PostgreSQL's programs and gives its exit code.
    int runTool(const QString& tool, const QStringList& arguments, QString* output = nullptr) const;
    QString path(const char* name) const;

    std::filesystem::path folder_;
    /// Held, shared, by every copy that uses the server.
    FileLock users_;
    /// Between the threads that find the server gone at the same time.
    std::mutex starting_;
};

} // namespace kestrova::host
