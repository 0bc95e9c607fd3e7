/*
 * Carries approvals and unapprovals of the transaction in the FAT buffer. What the user saw is
 * kept as SeenFigures: an SQL condition over the stored row and a digest of a transfer's lines.
 * ApproveAsSeen tests the right, the number, the kind's own conditions and the turn, then writes
 * the approver's row under lock_books if the condition still holds. Unapproval goes through
 * MayUnapproveInTurn and WriteUnapproval, without a test of figures. SeenInBuffer must be called
 * while FAT still holds what was shown, since it writes the buffer's values into the condition.
 */
#include "ruzol/transactions/approval.h"

#include "ruzol/shared/rights.h"
#include "ruzol/windows/structure.h"
#include "sql/session.h"
#include "wemba/services.h"

namespace kestrova::ruzol {
namespace {

/// What an approver whose turn it is not is told, by how the rule counts turns.
struct TurnRefusal {
    const char* toApprove;
    const char* toUnapprove;
    const char* caption;
};

TurnRefusal RefusalOfTurn(const ApprovalRule& rule) {
    if (rule.byGroup)
        return {"Access denied !|Another group must approve first.",
                "Access denied !|Another group must unapprove first.", "Warning"};
    return {"Access denied !|Another user must approve first.", "Access denied !|Another user must unapprove first.",
            "Error"};
}

/// The approval date is the database's: the date_approval trigger sets it and clears it.
std::string ApproverWrite(const Approver& approver, bool approved) {
    return sql::format(
        "update DBA.FA_TransApproval set Approved = {} where SiteID = {} and Sys = {} and ApproverNo = {}",
        approved ? 1 : 0, FAT.SiteID, FAT.Sys, approver.number);
}

/// What an approval is of: every column whose change changes what approving does to the books, which leaves out the
/// stamps and the remarks. A blank reference stands for a null one.
std::vector<std::reference_wrapper<const Variable>> ApprovedFigures() {
    // The comparison in SeenInBuffer and the digest of FiguresDigestQuery are both built from this
    // list, so a column added here counts in both. The wrappers refer to the live FAT fields and
    // hold no copies.
    return {FAT.TrType,      FAT.TrDate,        FAT.PeriodID,      FAT.EntityID, FAT.XRPeriod,       FAT.XRPeriodTax,
            FAT.FA_ID,       FAT.Qty,           FAT.CurrencyID,    FAT.NetAmt,   FAT.NetAmt1,        FAT.NetAmt2,
            FAT.NetAmt1Tax,  FAT.NetAmt2Tax,    FAT.Date_Acquired, FAT.AccDepr1, FAT.AccDepr2,       FAT.AccDeprTax1,
            FAT.AccDeprTax2, FAT.CounterCOAID,  FAT.XferDept_,     FAT.XferLoc_, FAT.XferCaretaker_, FAT.NewFADept,
            FAT.NewFALoc,    FAT.NewCaretakerID};
}

std::string ColumnOf(const Variable& field) {
    // "FAT:Qty" becomes "FAT.Qty". For a name without a colon find gives npos, which plus 1 wraps
    // to 0, so the whole name is kept.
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
        // Two nulls count as equal here, where a plain = would give null and make an unchanged
        // blank date look changed.
        return sql::format("{} is not distinct from {}", column, field);
    }
}

/// Of the transfer whose key stands in the columns of the alias FAT.
constexpr const char* LinesDigest = "(select md5(isnull(string_agg(d.FA_ID || ' ' || d.Qty, ',' order by d.LineNo),"
                                    " '')) from DBA.FA_TransDtl d where d.SiteID = FAT.SiteID and d.Sys = FAT.Sys)";

bool RefuseChangedFigures() {
    return Refuse("This transaction has been changed since it was shown, and is shown again as it is now.|"
                  "Please look at it again before you approve it.",
                  "Warning", IconWarning);
}

/// Writes the approver's row, under the books' lock and in one database transaction with the test that the stored
/// transaction still has the figures that were seen. When it has not, tells the approver to look again.
void WriteApprovalAsSeen(const Approver& approver, const SeenFigures& seen) {
    // An empty digest stands for a transaction that had no lines to watch, and then none may exist
    // now. A transfer without lines differs: its digest is the md5 of the empty text, which is not
    // itself empty.
    const std::string stillSeen =
        sql::format("select 1 from DBA.FA_Trans FAT where FAT.SiteID = {} and FAT.Sys = {} and ", FAT.SiteID, FAT.Sys) +
        seen.figures +
        (seen.lines.empty()
             ? " and not exists (select 1 from DBA.FA_TransDtl d where d.SiteID = FAT.SiteID and d.Sys = FAT.Sys)"
             : sql::format(" and {} = {}", sql::Fragment{LinesDigest}, seen.lines));
    try {
        if (!RunIfStillSeen(stillSeen, ApproverWrite(approver, true)))
            RefuseChangedFigures();
    } catch (const sql::Error& error) {
        DefaultErrors().Throw(error);
    }
}

/// The database checks every earlier turn, and so does this.
bool IsTurnToApprove(const Turn& turn, const OnError& onError) {
    const Answer allowed = Probe(sql::format("select DBA.KV_AllowedToApprove({}, {}, 'FA', {}, {})", FAT.SiteID,
                                             FAT.Sys, turn.approver.number, turn.approver.group),
                                 onError);
    const TurnRefusal refusal = RefusalOfTurn(turn.rule);
    // Probe has already reported a failed query in the way onError asks, so a failure gives false
    // without a refusal on top.
    return allowed == Answer::Yes || (allowed == Answer::No && Refuse(refusal.toApprove, refusal.caption));
}

int NumberAt(const sql::Result& rows, int column) {
    return rows.isNull(0, column) ? 0 : std::stoi(rows.text(0, column));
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

std::optional<Approver> OwnApprover() {
    // Where the user stands in more than one row, the lowest ApproverNo is used: with 2 and 5 it
    // is 2.
    const auto rows = SqlRows(sql::format("select ApproverNo, GroupNo, Approved, ApproverID from DBA.FA_TransApproval"
                                          " where SiteID = {} and Sys = {} and ApproverID = {} order by ApproverNo",
                                          FAT.SiteID, FAT.Sys, GLO.CURRENTLOGIN),
                              OnError::FileError());
    if (!rows || rows->empty())
        return std::nullopt;
    return Approver{NumberAt(*rows, 0), NumberAt(*rows, 1), rows->text(0, 3), NumberAt(*rows, 2) == 1};
}

bool RefuseChangedApprovers() {
    return Refuse("Approval list changed, Please approve again!", "Information", IconInfo);
}

std::optional<ApprovalRule> ReadApprovalRule(const OnError& onError) {
    // The chosen key is selected by itself and left-joined, so there is a row even without a rule,
    // with a null PK. That gives an empty ApprovalRule, whereas nothing at all means that the
    // query failed.
    const auto rows = SqlRows(sql::format("select r.PK, r.Sequential, r.Group_, r.Partial, r.Minimal, s.Description"
                                          " from (select DBA.GetPK_Approval({}, {}, 'FA') as PK) as chosen"
                                          " left join DBA.KVApprovalSetDtl r on r.PK = chosen.PK"
                                          " left join DBA.KVApprovalSet s on s.AppSetID = r.AppSetID",
                                          FAT.SiteID, FAT.Sys),
                              onError);
    if (!rows)
        return std::nullopt;
    if (rows->empty() || rows->isNull(0, 0))
        return ApprovalRule{};
    return ApprovalRule{NumberAt(*rows, 0),      rows->text(0, 5),        NumberAt(*rows, 1) == 1,
                        NumberAt(*rows, 2) != 0, NumberAt(*rows, 3) == 1, NumberAt(*rows, 4)};
}

// Nothing comes back both for a user who is not an approver and for a failed query, so a caller
// cannot tell these apart by the result.
std::optional<Turn> OwnTurn(const OnError& ruleError) {
    const auto approver = OwnApprover();
    if (!approver)
        return std::nullopt;
    const auto rule = ReadApprovalRule(ruleError);
    return rule ? std::optional(Turn{*approver, *rule}) : std::nullopt;
}

bool ApproveAsSeen(const TransactionKind& kind, const SeenFigures& seen, const ApprovalSteps& steps) {
    if (!HoldsApproveRight(kind) || !HasFinalNumber() || !steps.kindTests())
        return false;
    const auto turn = steps.turn();
    if (!turn || !IsTurnToApprove(*turn, steps.turnError) || !steps.inTurn())
        return false;
    // The outcome of the write is told to the user inside, so true means that it was attempted,
    // not that the approval stands.
    WriteApprovalAsSeen(turn->approver, seen);
    return true;
}

bool MayUnapproveInTurn(const Turn& turn, const OnError& onError) {
    const Answer later = Probe(sql::format("select 1 where DBA.later_turn_approved({}, {}, {}, {})", FAT.SiteID,
                                           FAT.Sys, turn.approver.number, turn.approver.group),
                               onError);
    const TurnRefusal refusal = RefusalOfTurn(turn.rule);
    return RefuseIf(later, refusal.toUnapprove, refusal.caption);
}

std::string StoredLinesDigest() {
    // Other kinds give an empty digest without a query. After a failure the digest is empty too,
    // and WriteApprovalAsSeen then refuses a transfer with lines as changed.
    if (FAT.TransCode != Transfer.code)
        return {};
    Var<std::string> digest;
    SqlPassThrough(
        digest,
        std::string("select ") + LinesDigest +
            sql::format(" from DBA.FA_Trans FAT where FAT.SiteID = {} and FAT.Sys = {}", FAT.SiteID, FAT.Sys),
        OnError::FileError());
    return digest;
}

SeenFigures SeenInBuffer(const std::string& linesDigest) {
    // Starting from "true" lets every column be added with " and ": a number field Qty that holds
    // 3 adds isnull(FAT.Qty, 0) = 3. The values are fixed in the text, so later changes to the
    // buffer do not alter what was seen.
    std::string figures = "true";
    for (const Variable& field : ApprovedFigures())
        figures += " and " + StoredAsShown(field);
    return {figures, linesDigest};
}

std::string FiguresDigestQuery(const std::string& condition) {
    // Every column keeps its place, a null one too, so that no value can pass for its neighbour's.
    std::string columns = "FAT.SiteID, '|', FAT.Sys";
    // Without the '|' the values 1 and 23 would run together like 12 and 3, and the digest would
    // miss the change.
    for (const Variable& field : ApprovedFigures())
        columns += ", '|', " + ColumnOf(field);
    // The condition goes in as raw SQL, so its values must already be formatted as literals. No
    // matching rows give the digest of the empty text rather than null, so two empty selections
    // compare equal.
    return fmt::format("select md5(isnull(string_agg(concat({}, '|', {}), ';' order by FAT.SiteID, FAT.Sys), ''))"
                       " from DBA.FA_Trans FAT where {}",
                       columns, LinesDigest, condition);
}

bool RunIfStillSeen(const std::string& stillSeen, const std::string& statement) {
    sql::Transaction transaction(sql::session());
    // The lock comes ahead of the test, or the row could change between the test and the write. On
    // false or an exception the transaction is left without a commit.
    sql::run("NORESULTCALL DBA.lock_books()");
    if (sql::run(stillSeen).empty())
        return false;
    sql::run(statement);
    transaction.commit();
    return true;
}

bool WriteUnapproval(const Approver& approver) {
    try {
        sql::run(ApproverWrite(approver, false));
    } catch (const sql::Error& error) {
        DefaultErrors().Throw(error);
        return false;
    }
    // The log follows a write that succeeded. A failure to log is shown in a box but leaves the
    // result true, as the unapproval is already done.
    if (approver.login != GLO.CURRENTLOGIN.get())
        SupervisorUnapproveLog();
    return true;
}

} // namespace kestrova::ruzol
