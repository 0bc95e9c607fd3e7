#pragma once

#include "report/folder.h"
#include "report/report.h"

namespace kestrova::wemba {

/// Holds one report from its loading to its closing, with a database connection of its own.
class ReportEngineClass {
public:
    /// False, with the reason on standard error, when the folder has no such file or it is wrongly written.
    bool Load(const std::string& fileName);
    /// Connects only when the report is run. A blank user or password is left to the data source.
    void LogOn(const std::string& dataSource, const std::string& user, const std::string& password);
    void SetParameter(const std::string& name, const runtime::Value& value) { report_.value().set(name, value); }
    /// The HTML of the report. Throws report::Error or sql::Error.
    std::string Run() { return report_.value().render(connection_.value()); }
    void Close();

    std::filesystem::path Folder = report::installedFolder();

private:
    std::optional<report::Report> report_;
    std::optional<sql::Connection> connection_;
};

/// One for each thread, so that two prints at once neither wait for each other nor mix their parameters.
extern thread_local ReportEngineClass REPORTENGINE;

/// Shows the loaded report, and returns when its preview is closed. Permission 0 allows the preview only. For the
/// application "FA" the site and the sequence number name the transaction whose Printed rises when the report has
/// really been printed or saved. The byte selects nothing.
void KV_PREVIEWPRINT(ReportEngineClass& engine, std::uint8_t, const std::string& title, const std::string& application,
                     const std::string& siteId, int sys, int permission);

} // namespace kestrova::wemba
