#pragma once

#include "access/users.h"

#include <cstdint>
#include <mutex>

// What windows ask of access control. A window's rights are one text of names joined by '|', "Access" first, and the
// right in place n has the bit 2^n of the mask. Whatever reads the database throws sql::Error.
namespace kestrova::access {

using RightsMask = std::uint32_t;

/// The application's handle: who is signed on. Any thread may use it.
class Application {
public:
    void signOn(const User& user);
    User user() const;

private:
    mutable std::mutex mutex_;
    User user_;
};

RightsMask ds_Allowed(const Application& application, const std::string& accessKey);
/// Opens the rights editor, in which only a supervisor can change anything.
void ds_SetAccess(const Application& application, const std::string& accessKey, const std::string& rightsList);
void ds_AccessMessage(const std::string& name);
int ds_CurrentLevel(const Application& application);
std::string ds_CurrentName(const Application& application);
void ds_UsersEx(const Application& application, std::vector<User>& queue);

/// Names the schema that holds users and rights.
void ds_SetPath(const std::string& path);
/// Has no effect: the dialogs are in the desktop's font, like every other window.
void ds_SetDefaultFont(const std::string& name, int size, int weight);
/// Has no effect: the tables are read over each thread's connection, which closes with its thread.
void ds_CloseTables();

} // namespace kestrova::access
