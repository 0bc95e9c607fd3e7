/*
 * Loads a report, renders it over a connection of its own and shows it in a preview. Load and
 * LogOn must come before Run, which needs both the report and the connection; Close lets go of
 * both. A failed run is told to the user, and then no preview opens.
 */
#include "wemba/report_engine.h"

#include "runtime/chain.h"
#include "runtime/message.h"
#include "sql/literal.h"
#include "sql/session.h"

namespace kestrova::wemba {

using namespace runtime;

thread_local ReportEngineClass REPORTENGINE;

bool ReportEngineClass::Load(const std::string& fileName) {
    try {
        // An earlier report is dropped before the new one is built, so a failed load leaves none,
        // and has_value below tells the outcome.
        report_.emplace(Folder, fileName);
    } catch (const report::Error& error) {
        fmt::print(stderr, "The report \"{}\" does not load: {}\n", fileName, error.what());
    }
    return report_.has_value();
}

void ReportEngineClass::LogOn(const std::string& dataSource, const std::string& user, const std::string& password) {
    connection_.emplace(dataSource).logOnAs(user, password);
}

void ReportEngineClass::Close() {
    report_.reset();
    connection_.reset();
}

namespace {

std::optional<std::string> RunOrTellWhyNot(ReportEngineClass& engine, const std::string& title) {
    try {
        return engine.Run();
    } catch (const std::runtime_error& error) {
        Message(fmt::format("The report cannot be shown.|{}", error.what()), title, IconError);
        return std::nullopt;
    }
}

} // namespace

void KV_PREVIEWPRINT(ReportEngineClass& engine, std::uint8_t, const std::string& title, const std::string& application,
                     const std::string& siteId, int sys, int permission) {
    const std::optional<std::string> html = RunOrTellWhyNot(engine, title);
    const bool printed = html && Chain::current().preview({title, *html, permission != 0});
    // The count stays at 32767, the largest smallint, once it gets there. The update goes through
    // sql::run and not through the engine's connection.
    if (printed && application == "FA")
        sql::run(sql::format(
            "update DBA.FA_Trans set Printed = least(Printed + 1, 32767) where SiteID = {} and Sys = {}", siteId, sys));
}

} // namespace kestrova::wemba
