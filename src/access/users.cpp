/*
 * Keeps users, passwords and rights in one schema of the database. Statements go through execute,
 * which puts the schema's name into them and passes values as parameters. Signing on first asks
 * for any wait, then hashes the typed password here under the setting that the database gives for
 * the login, and leaves the comparison to the database. Logins that belong to nobody are made to
 * wait in memory instead. Rights are one mask for each login and window, with the user's allrights
 * standing in where none is stored.
 */
#include "access/users.h"

#include "runtime/text.h"
#include "sql/session.h"

#include <fmt/format.h>
#include <sodium.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>

namespace kestrova::access {
namespace {

using runtime::clip;

// Read at each statement, so setSchema has to come before the first query that is meant for
// another schema.
std::string& schemaName() {
    static std::string name = "sec";
    return name;
}

/// {0} in the statement stands for the schema.
sql::Result execute(std::string_view statement, const sql::Parameters& parameters = {}) {
    // The statement is a format string, so a literal brace in it must be doubled.
    return sql::session().execute(fmt::format(fmt::runtime(statement), schemaName()), parameters);
}

// This order is relied on in three places: the column numbers in usersWhere, the list in
// columnsOf, and the parameters $1 to $10 in addUser and changeUser. A new column must be added to
// each of them.
constexpr std::string_view Columns =
    "login, firstname, surname, level, usergroup, siteid1, siteid2, entity1, entity2, allrights";

std::vector<User> usersWhere(std::string_view condition, const sql::Parameters& parameters) {
    // Formatted twice: here the columns and the condition go in while {{0}} becomes {0}, and
    // execute then replaces that by the schema. The condition must therefore be free of braces,
    // and typed values belong in the parameters.
    const sql::Result rows =
        execute(fmt::format("select {} from {{0}}.users where {}", Columns, condition), parameters);
    std::vector<User> users;
    for (int row = 0; row < rows.rows(); ++row) {
        const auto text = [&](int column) { return clip(rows.text(row, column)); };
        users.push_back({text(0), text(1), text(2), std::stoi(text(3)), std::stoi(text(4)), text(5), text(6), text(7),
                         text(8), text(9) == "1"});
    }
    return users;
}

sql::Parameters columnsOf(const User& user) {
    return {user.login,
            user.firstName,
            user.surname,
            std::to_string(user.level),
            std::to_string(user.userGroup),
            user.siteId1,
            user.siteId2,
            user.entity1,
            user.entity2,
            user.allRights ? "1" : "0"};
}

void startSodium() {
    // sodium_init gives 1 when it has run before, so calling this ahead of each hash does no harm;
    // a negative result alone is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error("Passwords cannot be checked on this computer.");
}

/// The parts of an Argon2id hash as libsodium writes it: $argon2id$v=19$m=<KiB>,t=<passes>,p=1$<salt>$<hash>.
/// Within what the program writes, as the database holds, so that no stored setting hashes for ever.
constexpr std::size_t LeastMemoryKiB = 8192;
// This is 1 GiB, against 8 MiB for the least.
constexpr std::size_t MostMemoryKiB = 1048576;
constexpr unsigned long long MostPasses = 10;

struct HashSetting {
    std::string text{};
    unsigned long long passes = 0;
    std::size_t memoryKiB = 0;
    std::vector<unsigned char> salt{};
};

// Gives nothing for text of another form, for a salt of the wrong length and for costs outside the
// limits, so that a caller can hash with whatever it does return.
std::optional<HashSetting> parse(const std::string& setting) {
    HashSetting parsed{.text = setting};
    std::array<char, 64> salt{};
    // The width of 63 leaves room for the closing null in the 64 characters. The result is 3 only
    // if memory, passes and salt were all read.
    if (std::sscanf(setting.c_str(), "$argon2id$v=19$m=%zu,t=%llu,p=1$%63[A-Za-z0-9+/]", &parsed.memoryKiB,
                    &parsed.passes, salt.data()) != 3)
        return std::nullopt;
    parsed.salt.resize(crypto_pwhash_SALTBYTES);
    std::size_t length = 0;
    // The salt must decode to exactly the length that crypto_pwhash reads: its 16 bytes are 22
    // characters in base64 without padding.
    if (sodium_base642bin(parsed.salt.data(), parsed.salt.size(), salt.data(), std::strlen(salt.data()), nullptr,
                          &length, nullptr, sodium_base64_VARIANT_ORIGINAL_NO_PADDING) != 0 ||
        length != parsed.salt.size())
        return std::nullopt;
    // A setting of m=65536,t=2 passes, while m=4096 is refused for its memory and t=11 for its
    // passes.
    if (parsed.memoryKiB < LeastMemoryKiB || parsed.memoryKiB > MostMemoryKiB || parsed.passes < 1 ||
        parsed.passes > MostPasses)
        return std::nullopt;
    return parsed;
}

/// The hash of the typed password under the login's own setting, whose digest the database compares with the stored
/// one: what is stored never leaves the database.
std::string typedHash(const std::string& login, const std::string& password) {
    const std::string setting = execute("select {0}.password_setting($1)", {login}).first();
    const auto parsed = parse(setting);
    // An unusable setting gives an empty text, without any hashing.
    if (!parsed)
        return {};
    startSodium();
    std::array<unsigned char, 32> hash{};
    // The setting counts memory in KiB and libsodium in bytes, so 65,536 becomes 67,108,864. Salt,
    // costs and algorithm must equal those of the stored hash, or the same password would give
    // another result.
    if (crypto_pwhash(hash.data(), hash.size(), password.data(), password.size(), parsed->salt.data(), parsed->passes,
                      parsed->memoryKiB * 1024, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("There is not enough memory to check the password.");
    std::array<char, sodium_base64_ENCODED_LEN(32, sodium_base64_VARIANT_ORIGINAL_NO_PADDING)> encoded{};
    sodium_bin2base64(encoded.data(), encoded.size(), hash.data(), hash.size(),
                      sodium_base64_VARIANT_ORIGINAL_NO_PADDING);
    // The setting ends with the salt, so a dollar sign and the encoded hash complete the same
    // layout that hashOf produces.
    return parsed->text + "$" + encoded.data();
}

/// The database counts wrong passwords of real logins alone, so that no table grows with whatever is typed. A login
/// that no user has waits here instead, on this desk, as long as the database makes a real one wait, so that its
/// answer looks the same.
class UnknownLogins {
public:
    void fail(const std::string& login) {
        const std::scoped_lock lock(mutex);
        // Upper case makes "bob" and "BOB" share one count, as findUser ignores case too.
        Failures& failures = byLogin[runtime::upper(login)];
        // The count rises by one up to 31 and stays there, since 31 is first cut to 30; so the
        // number given to wait_after is bounded.
        failures.count = std::min(failures.count, 30) + 1;
        failures.nextTry = Clock::now() + waitAfter(failures.count);
    }

    int secondsBeforeNextTry(const std::string& login) {
        const std::scoped_lock lock(mutex);
        const auto found = byLogin.find(runtime::upper(login));
        if (found == byLogin.end())
            return 0;
        // Rounded up, so that 0.2 seconds left counts as 1 and not as no wait. A wait that is over
        // gives a negative number, which becomes 0.
        const auto left = std::chrono::ceil<std::chrono::seconds>(found->second.nextTry - Clock::now()).count();
        return static_cast<int>(std::max<decltype(left)>(left, 0));
    }

private:
    using Clock = std::chrono::steady_clock;
    struct Failures {
        int count = 0;
        Clock::time_point nextTry{};
    };

    // Asks the database for the length, so that the rule for waits is kept in one place for real
    // and unknown logins.
    static std::chrono::seconds waitAfter(int failures) {
        return std::chrono::seconds(std::stoi(
            execute("select extract(epoch from {0}.wait_after($1))::integer", {std::to_string(failures)}).first()));
    }

    std::mutex mutex;
    std::map<std::string, Failures> byLogin;
};

/// The state in which the database refuses a try while another of the same login holds it.
constexpr std::string_view BusySignOn = "55P03";

// One object for the whole process, so the counts last from one attempt to sign on to the next.
UnknownLogins& unknownLogins() {
    static UnknownLogins logins;
    return logins;
}

std::string hashOf(const std::string& password) {
    startSodium();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    // libsodium writes a random salt and both costs into the text. These costs must stay within
    // the limits that parse accepts, or a password stored with them could not be checked
    // afterwards.
    if (crypto_pwhash_str_alg(hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("There is not enough memory to store the password.");
    return hash.data();
}

} // namespace

std::string User::name() const {
    return runtime::trim(firstName + " " + surname);
}

void setSchema(const std::string& schema) {
    schemaName() = schema;
}

std::vector<User> allUsers() {
    return usersWhere("true order by login", {});
}

std::optional<User> findUser(const std::string& login) {
    // Several logins may differ in case alone. False sorts before true, so the one spelled exactly
    // as asked comes first: "anna" finds "anna" even if "ANNA" exists.
    const auto users = usersWhere("login = $1 or upper(login) = upper($1) order by login <> $1", {login});
    return users.empty() ? std::nullopt : std::optional(users.front());
}

/// The try is counted first, and committed, so that no rollback of the compare lifts its wait.
SignOnAnswer authenticate(const std::string& login, const std::string& password) try {
    // Checked before the database is asked, so an unknown login that still has to wait costs no
    // query and no hash.
    if (const int wait = unknownLogins().secondsBeforeNextTry(login); wait > 0)
        return {.secondsToWait = wait};
    // A wait from the database ends the attempt before the costly hash is worked out.
    if (const int wait = std::stoi(execute("select {0}.charge_sign_on($1)", {login}).first()); wait > 0)
        return {.secondsToWait = wait};
    const sql::Result checked = execute("select {0}.sign_on($1, $2)", {login, typedHash(login, password)});
    // Null means refused. Otherwise the result is the login to sign on, which is why it is looked
    // up by exact match and not by what was typed.
    if (!checked.isNull(0, 0)) {
        const auto users = usersWhere("login = $1", {checked.first()});
        return {.user = users.empty() ? std::nullopt : std::optional(users.front())};
    }
    // A failure of a real login has been counted by charge_sign_on already, so it must not be
    // counted here again.
    if (!findUser(login))
        unknownLogins().fail(login);
    // The same empty answer for a wrong password and for an unknown login.
    return {};
} catch (const sql::Error& error) {
    // Busy is an answer that the caller can act on by trying again; other database errors go on to
    // the caller.
    if (error.state == BusySignOn)
        return {.busy = true};
    throw;
}

bool hasPassword(const std::string& login) {
    return execute("select {0}.has_password($1)", {login}).first() == "t";
}

void addUser(const User& user) {
    execute(fmt::format("insert into {{0}}.users ({}) values ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10)", Columns),
            columnsOf(user));
}

void changeUser(const User& user) {
    // Login is set to itself so that the same column list and parameters serve as for inserting;
    // $1 then only finds the row.
    execute(fmt::format("update {{0}}.users set ({}) = (login, $2, $3, $4, $5, $6, $7, $8, $9, $10) where login = $1",
                        Columns),
            columnsOf(user));
}

void setPassword(const std::string& login, const std::string& password) {
    execute("select {0}.set_password($1, $2, false)", {login, hashOf(password)});
}

bool setFirstPassword(const std::string& login, const std::string& password) {
    // The last argument, true here and false in setPassword, asks that a password be set only
    // where there is none; the answer tells whether it was.
    return execute("select {0}.set_password($1, $2, true)", {login, hashOf(password)}).first() == "t";
}

std::uint32_t rightsOf(const std::string& login, const std::string& accessKey) {
    // A stored mask counts even when it is 0. Without one, allrights of 1 becomes -1, which as an
    // unsigned number has all 32 bits set, and 0 stays 0. A login that no user has gives no row,
    // and so no rights.
    const sql::Result mask = execute("select coalesce(r.mask, -u.allrights) from {0}.users u left join {0}.rights r"
                                     " on (r.login, r.accesskey) = (u.login, $2) where u.login = $1",
                                     {login, accessKey});
    return mask.empty() ? 0 : static_cast<std::uint32_t>(std::stoi(mask.first()));
}

void setRights(const std::string& login, const std::string& accessKey, std::uint32_t mask) {
    // Written as a signed number, the form in which rightsOf reads it: the top bit alone,
    // 2147483648, is stored as -2147483648 and comes back unchanged.
    execute("insert into {0}.rights values ($1, $2, $3) on conflict (login, accesskey) do update set mask = $3",
            {login, accessKey, std::to_string(static_cast<std::int32_t>(mask))});
}

} // namespace kestrova::access
