/*
 * Holds the program's global variables, fills them at sign-on and looks values up by name for
 * expressions such as the filter of a drop list. The variables marked thread_local have a separate
 * value in each thread, so what one thread sets there does not reach another. A lookup sees the
 * listed globals and the tables of the calling thread.
 */
#include "wemba/globals.h"

#include "sql/session.h"
#include "wemba/services.h"
#include "wemba/tables.h"

namespace kestrova::wemba {

thread_local RequestCode GlobalRequest = RequestNone;
thread_local ResponseCode GlobalResponse = ResponseNone;

thread_local Var<std::string> Globals::FAID{"GLO:FAID", characters(30)};
thread_local Var<std::string> Globals::SITEID{"GLO:SITEID", characters(19)};
thread_local Var<int> Globals::SYS{"GLO:SYS"};
thread_local Var<int> Globals::LINENO{"GLO:LINENO"};
thread_local Var<std::string> Globals::APP{"GLO:APP", characters(19)};
thread_local Var<int> Globals::TRANSCODE{"GLO:TRANSCODE"};

Globals GLO;
access::Application AppNumQueue;
SharedVar<std::string> AppNameDesc{"AppNameDesc", characters(20)};

void UseDatabase(const std::string& target, sql::Connection::Revive revive) {
    GLO.DSN = target;
    sql::setDatabase(target, "call dba.FA_RemoveOrphanDrafts()", std::move(revive));
}

void SetSignOn(const access::User& user, const std::string& entity, const std::string& site, int period) {
    AppNumQueue.signOn(user);
    GLO.CURRENTLOGIN = user.login;
    GLO.CURRENTENTITYID = entity;
    GLO.CURRENTSITEID = site;
    GLO.CURRENTPERIOD = period;
    GLO.SITEID1 = user.siteId1;
    GLO.SITEID2 = user.siteId2;
    GLO.ENTITY1 = user.entity1;
    GLO.ENTITY2 = user.entity2;
    GLO.CCY1 = GETCONFIG("CCY1", "G", "G", "");
    // CCY1 must be set before this line, which passes its value on in the request for CCY2.
    GLO.CCY2 = GETCONFIG("CCY2", "G", "G", GLO.CCY1);
    GLO.FAIDNUMBERING.assign(GETCONFIG("FAIDNumbering", "G", "G", "1"));
    GLO.DEPRECIATEFROMLEGACY.assign(GETCONFIG("DepreciateFromLegacy", "G", "G", "0"));
}

std::optional<Value> ValueOfName(const std::string& name) {
    Fields candidates{GLO.CURRENTLOGIN, GLO.CURRENTENTITYID, GLO.CURRENTSITEID, GLO.CURRENTPERIOD, GLO.SITEID1,
                      GLO.SITEID2,      GLO.ENTITY1,         GLO.ENTITY2,       GLO.CCY1,          GLO.CCY2};
    // A prefix that matches a table's alias replaces the globals with that table's fields: for
    // FAT:SITE, the fields of FAT are searched and nothing else. A name without a colon is
    // compared with the aliases whole.
    for (const FileManager* table : ThreadTables())
        if (equalIgnoringCase(table->Alias(), name.substr(0, name.find(':'))))
            candidates = table->AllFields();
    // Candidates are compared by full name, prefix included, without regard to case.
    for (const Variable& candidate : candidates)
        if (equalIgnoringCase(candidate.name(), name))
            return candidate.value();
    // An unknown name gives no value at all, which the caller can tell from a known field that is
    // blank.
    return std::nullopt;
}

} // namespace kestrova::wemba
