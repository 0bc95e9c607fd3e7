#include "ruzol/transactions/approval.h"

#include "ruzol/windows/structure.h"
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

bool WriteApproval(Approver approver) {
    return WriteApproverRow(approver, true);
}

bool WriteUnapproval(Approver approver) {
    if (!WriteApproverRow(approver, false))
        return false;
    if (FAT1.ApproverID != GLO.CURRENTLOGIN)
        SupervisorUnapproveLog();
    return true;
}

} // namespace kestrova::ruzol
