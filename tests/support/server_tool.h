#pragma once

#include <QDir>

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace kestrova::test {

/// Runs one of PostgreSQL's programs by hand, the latest version of them, as the user that servers run as.
inline int serverTool(const std::string& commandLine) {
    const QString version = QDir("/usr/lib/postgresql").entryList({"[0-9]*"}, QDir::Dirs, QDir::Name).last();
    const std::string asServer = geteuid() == 0 ? "runuser -u postgres -- " : "";
    return std::system(("cd / && " + asServer + "/usr/lib/postgresql/" + version.toStdString() + "/bin/" + commandLine +
                        " >/dev/null 2>&1")
                           .c_str());
}

} // namespace kestrova::test
