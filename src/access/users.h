#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Users, their passwords and their rights, as they are stored. Everything here throws sql::Error.
namespace kestrova::access {

constexpr int SupervisorLevel = 3;

struct User {
    std::string login{};
    std::string firstName{};
    std::string surname{};
    int level = 1;
    /// -1 marks a group of users, which cannot sign on.
    int userGroup = 0;
    std::string siteId1{};
    std::string siteId2{};
    std::string entity1{};
    std::string entity2{};
    /// What holds for a window whose rights were never set for this user: all of them, or none.
    bool allRights = false;

    std::string name() const;
    bool isSupervisor() const { return level == SupervisorLevel; }
};

void setSchema(const std::string& schema);

std::vector<User> allUsers();
/// Whatever the case of its letters.
std::optional<User> findUser(const std::string& login);
/// The answer to a sign-on: the user, or else how long the login waits before its password is checked again.
struct SignOnAnswer {
    std::optional<User> user{};
    int secondsToWait = 0;
    /// Another try of the login is being checked on some desk: this one is to be made again in a moment.
    bool busy = false;
};

/// No user for an unknown login or a wrong password, after the same work for either; no user and the seconds to wait
/// while the login waits after wrong passwords, on any desk. A user without a password signs on with a blank one. The
/// database checks the password, counts and logs each failure, and forgets them at a success; a login that no user has
/// is logged without its text and waits on this desk alone. The user is exactly the one whose password was checked.
SignOnAnswer authenticate(const std::string& login, const std::string& password);
bool hasPassword(const std::string& login);

void addUser(const User& user);
void changeUser(const User& user);
/// Only a digest of its Argon2id hash is stored, by the database's owner.
void setPassword(const std::string& login, const std::string& password);
/// The same for a user who has none; false when somebody has set one in the meantime.
bool setFirstPassword(const std::string& login, const std::string& password);

std::uint32_t rightsOf(const std::string& login, const std::string& accessKey);
void setRights(const std::string& login, const std::string& accessKey, std::uint32_t mask);

} // namespace kestrova::access
