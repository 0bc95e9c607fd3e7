#pragma once

#include <string>

// The procedures of the global data library. One that cannot reach the database throws sql::Error, which the window's
// manager shows; the event in hand then goes no further.
namespace kestrova::wemba {

/// The company has one configuration, so the two scopes select nothing.
std::string GETCONFIG(const std::string& key, const std::string& scope, const std::string& subScope,
                      const std::string& fallback);

std::string GETPRESERVED(const std::string& application, const std::string& login, const std::string& name,
                         const std::string& fallback, const std::string& section);
void SETPRESERVED(const std::string& application, const std::string& login, const std::string& name,
                  const std::string& value, const std::string& section);

/// 1 as soon as one approver has approved the transaction.
int GETDETAILAPPROVED(const std::string& siteId, int sys, const std::string& application);

/// 1 when a window opens and 0 when it closes. A 0 from a thread that has opened none is ignored.
void SETCOUNTWINDOW(int opened);
void SETCOUNTPENDAPPROVAL(int opened);
/// 1 when the window with that access key opens, and 2 when it closes.
void MYACCESSECURITY(int action, const std::string& accessKey);

/// How many windows have said that they work on the current period.
int CountedWindows();

} // namespace kestrova::wemba
