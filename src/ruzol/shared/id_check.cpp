#include "ruzol/shared/id_check.h"

#include "ruzol/shared/pass_through.h"

namespace kestrova::ruzol {

using namespace wemba;

namespace {

bool HasPunctuation(const std::string& id) {
    if (id.find('\'') != std::string::npos)
        return true;
    SqlPassThrough(DUM.ResultDecimal, sql::format("select DBA.KV_CheckPunctuation({})", id), OnError::FileError());
    return DUM.ResultDecimal == 1;
}

} // namespace

Level CheckIdPunctuation(WindowManager& manager, Entry& id, const std::string& caption) {
    if (!HasPunctuation(id.variable().value().text()))
        return Level::Proceed;
    Message("Cannot contain any of the following characters:', \"[space]", caption, IconWarning);
    id.variable().clear();
    return manager.StopAt(id);
}

} // namespace kestrova::ruzol
