/*
 * Turns the command line into Arguments, which either end the program at once with an exit code or
 * go on to run. There the main window gets a function that picks the database, has it installed or
 * upgraded and hands it to wemba. The window calls it behind the splash, and the exit code tells
 * whether it got to its end.
 */
#include "host/installer.h"
#include "host/main_window.h"
#include "host/private_database.h"
#include "host/sign_on.h"
#include "ruzol/ruzol.h"
#include "wemba/globals.h"

#include <QApplication>

#include <getopt.h>

#include <csignal>

namespace kestrova::host {
namespace {

constexpr const char* Usage = R"(Usage: kestrova [--database URI] [--sample | --empty]

  --database URI  Use a shared PostgreSQL server, such as postgresql://anna@server/assets.
                  Without it, the program keeps a private database in your data folder.
  --sample        Put the sample company into a database that has no company yet,
                  or say why not. A private database gets it unasked, a shared one never.
  --empty         Leave a new private database without the sample company.
  --help          Show this text.
)";

constexpr const char* NoDisplay = R"(Kestrova is a desktop program, and there is no display.
Start it from a desktop, log in with "ssh -X", or give it a virtual one with "xvfb-run ./run".
)";

struct Arguments {
    std::optional<std::string> database;
    std::optional<Company> company;
    /// Set when there is nothing left to do.
    std::optional<int> exitCode;
};

Arguments parse(int count, char** words) {
    // Four options in five places: the last stays zeroed, which is the end mark that getopt_long
    // looks for.
    const std::array<option, 5> options{{{"database", required_argument, nullptr, 'd'},
                                         {"sample", no_argument, nullptr, 's'},
                                         {"empty", no_argument, nullptr, 'e'},
                                         {"help", no_argument, nullptr, 'h'}}};
    Arguments arguments;
    // A later word overrides an earlier one: --sample --empty gives AsItIs, and --help after an
    // unknown option gives 0.
    for (int found = 0; (found = getopt_long(count, words, "h", options.data(), nullptr)) != -1;) {
        if (found == 'd')
            arguments.database = optarg;
        else if (found == 's' || found == 'e')
            arguments.company = found == 's' ? Company::Sample : Company::AsItIs;
        else
            arguments.exitCode = found == 'h' ? 0 : 2;
    }
    // Words that are no options end up from optind on: for "kestrova assets" count is 2 and optind
    // 1, so the exit code is 2, even after --help.
    if (optind < count)
        arguments.exitCode = 2;
    if (arguments.exitCode)
        std::fputs(Usage, arguments.exitCode == 0 ? stdout : stderr);
    return arguments;
}

// Asked before QApplication is made, which aborts the process when it can reach no display.
// QT_QPA_PLATFORM counts too, since it can name a platform that needs none.
bool hasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

/// So that Ctrl+C and logging out stop the private database too.
void exitOnSignals(QApplication& application) {
    static std::atomic<bool> signalled = false;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, [](int) { signalled = true; });
    // A signal handler may do little more than set a flag, so this timer looks at it four times a
    // second and ends the event loop; run then returns and destroys its locals.
    auto* poll = new QTimer(&application);
    QObject::connect(poll, &QTimer::timeout, [] { signalled ? QApplication::exit() : void(); });
    poll->start(250);
}

int run(const Arguments& arguments) {
    // Only its owner's account can reach the private one.
    requirePasswords(arguments.database.has_value());
    // Declared before the window and so destroyed after it: procedures that end in the window's
    // destructor still have their database.
    std::optional<PrivateDatabase> privateDatabase;
    MainWindow window([&] {
        if (!arguments.database)
            privateDatabase.emplace(PrivateDatabase::defaultFolder());
        const std::string target = arguments.database ? *arguments.database : privateDatabase->target();
        // Without --sample or --empty, a shared database is left as it is, and a private one gets
        // the sample if it has neither company nor users.
        installAndTell(target,
                       arguments.company.value_or(arguments.database ? Company::AsItIs : Company::SampleIfNone));
        wemba::UseDatabase(target,
                           privateDatabase ? sql::Connection::Revive([&] { privateDatabase->startAgain(); }) : nullptr);
    });
    window.show();
    QApplication::exec();
    return window.failedToStart() ? 1 : 0;
}

} // namespace
} // namespace kestrova::host

int main(int count, char** words) {
    using namespace kestrova;
    const host::Arguments arguments = host::parse(count, words);
    if (arguments.exitCode)
        return *arguments.exitCode;
    if (!host::hasDisplay()) {
        std::fputs(host::NoDisplay, stderr);
        return 1;
    }

    QApplication application(count, words);
    QApplication::setStyle("Fusion");
    host::exitOnSignals(application);
    ruzol::RUZOL_INIT(nullptr, nullptr);
    const int exitCode = host::run(arguments);
    ruzol::RUZOL_KILL();
    return exitCode;
}
