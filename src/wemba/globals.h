#pragma once

#include "access/access.h"
#include "sql/connection.h"
#include "wemba/wemba.h"

namespace kestrova::wemba {

enum RequestCode { RequestNone, RequestInsert, RequestChange, RequestDelete, RequestSelect, RequestView = 6 };
enum ResponseCode { ResponseNone, ResponseCompleted, ResponseCancelled };

/// Set right before a procedure is called, and read right after.
extern thread_local RequestCode GlobalRequest;
extern thread_local ResponseCode GlobalResponse;

// The values of GLO.FAIDNUMBERING.
constexpr int TypedIds = 1;
constexpr int AutomaticIds = 2;

struct Globals {
    // The sign-on context, which the host sets while no window is open.
    SharedVar<std::string> CURRENTLOGIN{"GLO:CURRENTLOGIN", characters(12)};
    SharedVar<std::string> CURRENTENTITYID{"GLO:CURRENTENTITYID", characters(10)};
    SharedVar<std::string> CURRENTSITEID{"GLO:CURRENTSITEID", characters(10)};
    SharedVar<int> CURRENTPERIOD{"GLO:CURRENTPERIOD"};
    SharedVar<std::string> SITEID1{"GLO:SITEID1", characters(10)};
    SharedVar<std::string> SITEID2{"GLO:SITEID2", characters(10)};
    SharedVar<std::string> ENTITY1{"GLO:ENTITY1", characters(10)};
    SharedVar<std::string> ENTITY2{"GLO:ENTITY2", characters(10)};
    SharedVar<std::string> CCY1{"GLO:CCY1", characters(3)};
    SharedVar<std::string> CCY2{"GLO:CCY2", characters(3)};
    SharedVar<int> DEPRECIATEFROMLEGACY{"GLO:DEPRECIATEFROMLEGACY"};
    SharedVar<int> FAIDNUMBERING{"GLO:FAIDNUMBERING"};

    // The log-on of the report engine. DSN is a target as libpq takes it, and may itself hold a password.
    SharedVar<std::string> DSN{"GLO:DSN"};
    SharedVar<std::string> UID{"GLO:UID"};
    SharedVar<std::string> PWD{"GLO:PWD"};

    // The user's settings.
    SharedVar<int> FAIMMEDIATEAPPROVE{"GLO:FAIMMEDIATEAPPROVE"};
    SharedVar<int> FAFILTERFALOCATIONBYSITEID{"GLO:FAFILTERFALOCATIONBYSITEID"};

    // What a form hands to the forms that it opens. Per thread, so that two open forms cannot mix up their records.
    static thread_local Var<std::string> FAID;
    static thread_local Var<std::string> SITEID;
    static thread_local Var<int> SYS;
    static thread_local Var<int> LINENO;
    static thread_local Var<std::string> APP;
    static thread_local Var<int> TRANSCODE;
};

extern Globals GLO;
extern access::Application AppNumQueue;
extern SharedVar<std::string> AppNameDesc;

/// Makes a database the program's. Every new connection to it clears away the drafts of connections that are gone.
/// `revive` is tried when the server cannot be reached.
void UseDatabase(const std::string& target, sql::Connection::Revive revive = {});

/// Sets the sign-on context, with the company's own values from its configuration.
void SetSignOn(const access::User& user, const std::string& entity, const std::string& site, int period);

/// For expressions: a global or a field of one of this thread's tables, by its name in any case. The log-on is secret.
std::optional<Value> ValueOfName(const std::string& name);

} // namespace kestrova::wemba
