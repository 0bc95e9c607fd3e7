#include "ruzol/shared/print_report.h"

#include "ruzol/shared/pass_through.h"

namespace kestrova::ruzol {

void PrintTransaction(const std::string&, const std::string&) {}

void PrintValueList(const std::string&, const std::string&) {}

std::string PrintLabel(const std::string& labelId) {
    SqlPassThrough(DUM.ResultText, sql::format("Select DBA.KV_LabelReportID({})", labelId), OnError::FileError());
    return DUM.ResultText;
}

} // namespace kestrova::ruzol
