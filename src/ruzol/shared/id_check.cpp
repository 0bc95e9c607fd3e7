#include "ruzol/shared/id_check.h"

#include "ruzol/shared/pass_through.h"

#include <optional>

namespace kestrova::ruzol {

using namespace wemba;

namespace {

/// Nothing when the database could not tell, which the user has been shown.
std::optional<bool> HasPunctuation(const std::string& id) {
    if (id.find('\'') != std::string::npos)
        return true;
    if (!SqlPassThrough(DUM.ResultDecimal, sql::format("select DBA.KV_CheckPunctuation({})", id), OnError::FileError()))
        return std::nullopt;
    return DUM.ResultDecimal == 1;
}

} // namespace

Level CheckIdPunctuation(WindowManager& manager, Entry& id, const std::string& caption) {
    const std::optional<bool> punctuated = HasPunctuation(id.variable().value().text());
    // An id that could not be checked does not pass, and stays as typed.
    if (!punctuated)
        return manager.StopAt(id);
    if (!*punctuated)
        return Level::Proceed;
    Message("Cannot contain any of the following characters:', \"[space]", caption, IconWarning);
    id.variable().clear();
    return manager.StopAt(id);
}

} // namespace kestrova::ruzol
