/*
 * Answers what windows ask about the signed-on user, by taking a copy of that user from the
 * Application and handing its login to the functions that read users and rights.
 */
#include "access/access.h"

#include "runtime/message.h"
#include "runtime/text.h"

namespace kestrova::access {

void Application::signOn(const User& user) {
    const std::scoped_lock lock(mutex_);
    user_ = user;
}

// Returns a copy, so the lock is released before the caller goes on to query the database, and a
// later signOn cannot change what the caller holds.
User Application::user() const {
    const std::scoped_lock lock(mutex_);
    return user_;
}

RightsMask ds_Allowed(const Application& application, const std::string& accessKey) {
    return rightsOf(application.user().login, accessKey);
}

// One name is replaced by a full sentence; another text is shown as it was passed.
void ds_AccessMessage(const std::string& name) {
    const bool restricted = name == "AccessRestricted";
    runtime::Message(restricted ? "You do not have access to this window.|A supervisor can grant it." : name,
                     "Access Restricted", runtime::IconWarning);
}

int ds_CurrentLevel(const Application& application) {
    return application.user().level;
}

std::string ds_CurrentName(const Application& application) {
    return runtime::clip(runtime::left(application.user().name(), 20));
}

void ds_UsersEx(const Application&, std::vector<User>& queue) {
    queue = allUsers();
}

void ds_SetPath(const std::string& path) {
    setSchema(runtime::lower(path));
}

void ds_SetDefaultFont(const std::string&, int, int) {}

void ds_CloseTables() {}

} // namespace kestrova::access
