#include "ruzol/transactions/approval.h"

#include "ruzol/shared/rights.h"
#include "ruzol/windows/structure.h"
#include "sql/session.h"
#include "wemba/services.h"

namespace kestrova::ruzol {
namespace {

Answer ApproverStands(int number, int approved) {
    return Probe(sql::format("select 1 from DBA.FA_TransApproval"
                             " where SiteID = {} and Sys = {} and ApproverNo = {} and Approved = {}",
                             FAT.SiteID, FAT.Sys, number, approved),
                 OnError::FileError());
}

bool WriteApproverRow(Approver approver, bool approved) {
    if (!FAT1.Fetch(FAT.SiteID, FAT.Sys, approver.number))
        return false;
    FAT1.Approved = approved ? 1 : 0;
    FAT1.ApprovedDate = approved ? Date::today() : Date();
    return FAT1.Update();
}

/// What an approval is of: every column whose change changes what approving does to the books, which leaves out the
/// stamps and the remarks. A blank reference stands for a null one.
std::vector<std::reference_wrapper<const Variable>> ApprovedFigures() {
    return {FAT.TrType,      FAT.TrDate,        FAT.PeriodID,      FAT.EntityID, FAT.XRPeriod,       FAT.XRPeriodTax,
            FAT.FA_ID,       FAT.Qty,           FAT.CurrencyID,    FAT.NetAmt,   FAT.NetAmt1,        FAT.NetAmt2,
            FAT.NetAmt1Tax,  FAT.NetAmt2Tax,    FAT.Date_Acquired, FAT.AccDepr1, FAT.AccDepr2,       FAT.AccDeprTax1,
            FAT.AccDeprTax2, FAT.CounterCOAID,  FAT.XferDept_,     FAT.XferLoc_, FAT.XferCaretaker_, FAT.NewFADept,
            FAT.NewFALoc,    FAT.NewCaretakerID};
}

std::string ColumnOf(const Variable& field) {
    return "FAT." + field.name().substr(field.name().find(':') + 1);
}

/// A buffer holds a null as blank: text as '', a number as 0, and a date or a time as null.
std::string StoredAsShown(const Variable& field) {
    const sql::Fragment column{ColumnOf(field)};
    switch (field.kind()) {
    case Value::Kind::Text:
        return sql::format("isnull({}, '') = {}", column, field);
    case Value::Kind::Number:
        return sql::format("isnull({}, 0) = {}", column, field);
    default:
        return sql::format("{} is not distinct from {}", column, field);
    }
}

/// Of the transfer whose key stands in the columns of the alias FAT.
constexpr const char* LinesDigest = "(select md5(isnull(string_agg(d.FA_ID || ' ' || d.Qty, ',' order by d.LineNo),"
                                    " '')) from DBA.FA_TransDtl d where d.SiteID = FAT.SiteID and d.Sys = FAT.Sys)";

std::string ApproverWrite(Approver approver) {
    return sql::format("update DBA.FA_TransApproval set Approved = 1, ApprovedDate = {}"
                       " where SiteID = {} and Sys = {} and ApproverNo = {}",
                       Date::today(), FAT.SiteID, FAT.Sys, approver.number);
}

bool RefuseChangedFigures() {
    return Refuse("This transaction has been changed since it was shown, and is shown again as it is now.|"
                  "Please look at it again before you approve it.",
                  "Warning", IconWarning);
}

void SupervisorUnapproveLog() {
    const std::string event = fmt::format("Supervisor ({}) unapproves transaction no {}", GLO.CURRENTLOGIN, FAT.TrNo);
    SqlPassThrough(
        sql::format("NORESULTCALL DBA.KVInsert_KVExceptionLog(0, {}, 'FA', 'Transaction', 'Addition')", event),
        OnError::Box("KVInsert_KVExceptionLog = "));
}

} // namespace

bool ApprovalLock() {
    return FAT.Approved == 1 || GETDETAILAPPROVED(FAT.SiteID, FAT.Sys, "FA") == 1;
}

bool MayApproveKind(const TransactionKind& kind) {
    return HoldsRightOf(kind.list.accessKey, kind.list.rights, "Approve");
}

bool HoldsApproveRight(const TransactionKind& kind) {
    return MayApproveKind(kind) ||
           Refuse(fmt::format("Your rights to the {} list leave out Approve, so you cannot approve this transaction.",
                              kind.name),
                  "Access Restricted", IconWarning);
}

bool ProvisionalNumber() {
    return FAT.TrNo.get().starts_with(':');
}

bool HasFinalNumber() {
    return !ProvisionalNumber() || Refuse("Cannot approve transaction with malformed transaction number (:nnn...)");
}

std::optional<Approver> FetchOwnApprover() {
    FAT1.SiteID = FAT.SiteID;
    FAT1.Sys = FAT.Sys;
    FAT1.ApproverID = GLO.CURRENTLOGIN;
    if (!FAT1.FetchBy({FAT1.SiteID, FAT1.Sys, FAT1.ApproverID}))
        return std::nullopt;
    return Approver{FAT1.ApproverNo, FAT1.GroupNo};
}

bool RefuseChangedApprovers() {
    return Refuse("Approval list changed, Please approve again!", "Information", IconInfo);
}

std::optional<ApprovalRule> ReadApprovalRule(const OnError& onError) {
    if (!SqlPassThrough(DUM.ResultDecimal, sql::format("select DBA.GetPK_Approval({},{},'FA')", FAT.SiteID, FAT.Sys),
                        onError))
        return std::nullopt;
    if (DUM.ResultDecimal == 0 || !KVA2.Fetch(DUM.ResultDecimal))
        return ApprovalRule{};
    return ApprovalRule{KVA2.PK, KVA2.Sequential == 1, KVA2.Group_ != 0, KVA2.Partial == 1, KVA2.Minimal};
}

bool ApprovalSequenceCheck(const ApprovalRule& rule, Approver approver, const OnError& onError) {
    if (!rule.sequential)
        return true;
    if (!rule.byGroup)
        return RefuseIf(ApproverStands(approver.number - 1, 0), "Access denied !|Another user must approve first.");
    const std::string allowed = sql::format("select  DBA.KV_AllowedToApprove({},{}, 'FA',{},{})", FAT.SiteID, FAT.Sys,
                                            approver.number, approver.group);
    return Probe(allowed, onError) == Answer::Yes ||
           Refuse("Access denied !|Another group must approve first.", "Warning");
}

bool UnapproveSequenceCheck(const ApprovalRule& rule, Approver approver, const OnError& onError) {
    if (!rule.sequential)
        return true;
    if (!rule.byGroup)
        return RefuseIf(ApproverStands(approver.number + 1, 1), "Access denied !|Another user must unapprove first.");
    const std::string allowed =
        sql::format("select DBA.KV_AllowedToUnapprove({},{}, 'FA',{})", FAT.SiteID, FAT.Sys, approver.group);
    return Probe(allowed, onError) == Answer::Yes ||
           Refuse("Access denied !|Another group must unapprove first.", "Warning");
}

std::string StoredLinesDigest() {
    if (FAT.TransCode != Transfer.code)
        return {};
    SqlPassThrough(
        DUM.ResultText,
        std::string("select ") + LinesDigest +
            sql::format(" from DBA.FA_Trans FAT where FAT.SiteID = {} and FAT.Sys = {}", FAT.SiteID, FAT.Sys),
        OnError::FileError());
    return DUM.ResultText;
}

SeenFigures SeenInBuffer(const std::string& linesDigest) {
    std::string figures = "true";
    for (const Variable& field : ApprovedFigures())
        figures += " and " + StoredAsShown(field);
    return {figures, linesDigest};
}

std::string FiguresDigestQuery(const std::string& condition) {
    // Every column keeps its place, a null one too, so that no value can pass for its neighbour's.
    std::string columns = "FAT.SiteID, '|', FAT.Sys";
    for (const Variable& field : ApprovedFigures())
        columns += ", '|', " + ColumnOf(field);
    return fmt::format("select md5(isnull(string_agg(concat({}, '|', {}), ';' order by FAT.SiteID, FAT.Sys), ''))"
                       " from DBA.FA_Trans FAT where {}",
                       columns, LinesDigest, condition);
}

bool RunIfStillSeen(const std::string& stillSeen, const std::string& statement) {
    sql::Transaction transaction(sql::session());
    sql::run("NORESULTCALL DBA.lock_books()");
    if (sql::run(stillSeen).empty())
        return false;
    sql::run(statement);
    transaction.commit();
    return true;
}

bool WriteApprovalAsSeen(Approver approver, const SeenFigures& seen) {
    const std::string stillSeen =
        sql::format("select 1 from DBA.FA_Trans FAT where FAT.SiteID = {} and FAT.Sys = {} and ", FAT.SiteID, FAT.Sys) +
        seen.figures +
        (seen.lines.empty()
             ? " and not exists (select 1 from DBA.FA_TransDtl d where d.SiteID = FAT.SiteID and d.Sys = FAT.Sys)"
             : sql::format(" and {} = {}", sql::Fragment{LinesDigest}, seen.lines));
    try {
        if (!RunIfStillSeen(stillSeen, ApproverWrite(approver)))
            return RefuseChangedFigures();
    } catch (const sql::Error& error) {
        DefaultErrors().Throw(error);
        return false;
    }
    return FAT1.Fetch(FAT.SiteID, FAT.Sys, approver.number);
}

bool WriteUnapproval(Approver approver) {
    if (!WriteApproverRow(approver, false))
        return false;
    if (FAT1.ApproverID != GLO.CURRENTLOGIN)
        SupervisorUnapproveLog();
    return true;
}

} // namespace kestrova::ruzol
