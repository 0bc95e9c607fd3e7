/*
 * Prints a report by its id: the database translates the id into the name that REPORTENGINE loads,
 * the engine is logged on, the report's parameters are set from its KVPBP rows, and
 * KV_PREVIEWPRINT takes over. Transactions and value lists share this path and differ in the type
 * of computed parameters and in the arguments of the preview. The global buffers FAT, GLO, KVP,
 * KVPBP and DUM carry the data, so FAT must hold the transaction before its printing starts.
 */
#include "ruzol/shared/print_report.h"

#include "ruzol/shared/pass_through.h"
#include "wemba/globals.h"
#include "wemba/report_engine.h"
#include "wemba/tables.h"

#include "runtime/expression.h"

namespace kestrova::ruzol {

using namespace wemba;

namespace {

enum class Variant { ValueList, Transaction };

std::optional<Value> DateOfCurrentPeriod(const DateField& date) {
    // The fetch must come first, since the date refers to a field of the KVP buffer that it fills.
    // Without a row for the period the parameter is left unset.
    return KVP.Fetch(GLO.CURRENTPERIOD) ? std::optional(date.value()) : std::nullopt;
}

std::optional<Value> SignOnValue(const std::string& name) {
    if (name == "CurrentSite")
        return GLO.CURRENTSITEID.value();
    if (name == "CurrentLogin")
        return GLO.CURRENTLOGIN.value();
    if (name == "CurrentPeriod")
        return GLO.CURRENTPERIOD.value();
    if (name == "CurrentEntity")
        return GLO.CURRENTENTITYID.value();
    if (name == "StartDate")
        return DateOfCurrentPeriod(KVP.StartDate);
    if (name == "EndDate")
        return DateOfCurrentPeriod(KVP.EndDate);
    if (name == "Today")
        return Date::today();
    return std::nullopt;
}

/// What the row in the KVPBP buffer gives its parameter, if anything.
std::optional<Value> ParameterValue(Variant variant) {
    const bool isDate = KVPBP.ParamType == "Date";
    if (KVPBP.ParamKind == "S")
        return SignOnValue(KVPBP.ParamValue);
    if (KVPBP.ParamKind == "U")
        return KVPBP.ParamValue.value().as(isDate ? Value::Kind::Date : Value::Kind::Text);
    if (KVPBP.ParamKind != "E")
        return std::nullopt;

    // An expression that cannot be evaluated counts as a blank value, so the parameter is still
    // set. A type that is neither Date nor String becomes a number for a transaction but text for
    // a value list.
    const Value result = evaluate(KVPBP.ParamValue.get(), ValueOfName).value_or(Value());
    const bool isText = variant == Variant::ValueList || KVPBP.ParamType == "String";
    return result.as(isDate ? Value::Kind::Date : (isText ? Value::Kind::Text : Value::Kind::Number));
}

void SetParameters(const std::string& reportId, Variant variant) {
    KVPBP.ReportID = reportId;
    for (const RecordImage& row : KVPBP.FetchAll({KVPBP.ReportID})) {
        // ParameterValue reads the KVPBP buffer, so every row is put back there before its turn.
        KVPBP.Restore(row);
        if (const std::optional<Value> value = ParameterValue(variant))
            REPORTENGINE.SetParameter(KVPBP.ParamName, *value);
    }
}

int PermissionForTransaction(const std::string& reportId) {
    SqlPassThrough(DUM.ResultLong, sql::format("Select DBA.KV_PermissionReportID({},{},'FA',2)", reportId, FAT.TrNo),
                   OnError::FileError());
    // Reads as 0 after a failure, because the field was cleared before the query.
    return DUM.ResultLong;
}

/// However a print ends, it leaves no report behind for the next.
struct ClosingEngine {
    ~ClosingEngine() { REPORTENGINE.Close(); }
};

void PrintReport(const std::string& reportId, const std::string& title, Variant variant) {
    SqlPassThrough(DUM.ResultText, sql::format("Select DBA.KV_CallReportID({})", reportId), OnError::FileError());
    // Declared ahead of Load, so that the engine is closed on the early return too.
    const ClosingEngine closing;
    if (!REPORTENGINE.Load(DUM.ResultText))
        return;
    REPORTENGINE.LogOn(GLO.DSN, GLO.UID, GLO.PWD);
    SetParameters(reportId, variant);
    if (variant == Variant::Transaction)
        KV_PREVIEWPRINT(REPORTENGINE, 0, title, "FA", FAT.SiteID, FAT.Sys, PermissionForTransaction(reportId));
    else
        KV_PREVIEWPRINT(REPORTENGINE, 0, title, "None", "0", 0, 1);
}

} // namespace

void PrintTransaction(const std::string& reportId, const std::string& title) {
    PrintReport(reportId, title, Variant::Transaction);
}

void PrintValueList(const std::string& reportId, const std::string& title) {
    PrintReport(reportId, title, Variant::ValueList);
}

std::optional<std::string> PrintLabel(const std::string& labelId) {
    if (!SqlPassThrough(DUM.ResultText, sql::format("Select DBA.KV_LabelReportID({})", labelId), OnError::FileError()))
        return std::nullopt;
    return DUM.ResultText;
}

} // namespace kestrova::ruzol
