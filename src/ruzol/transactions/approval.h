#pragma once

#include "ruzol/transactions/kinds.h"
#include "ruzol/transactions/refusals.h"

#include <optional>

// The approval workflow, for the transaction in FAT. The database chooses the approvers, and sets FAT:Approved when
// enough of them have approved.
namespace kestrova::ruzol {

/// From its first approval on, a transaction cannot be changed, voided or deleted.
bool ApprovalLock();

/// The number that a transaction has before it is given its own.
bool ProvisionalNumber();
/// Refuses to approve under such a number.
bool HasFinalNumber();

/// Whoever may approve a kind anywhere holds the Approve right of its list.
bool MayApproveKind(const TransactionKind& kind);
/// The same, telling the user when they may not.
bool HoldsApproveRight(const TransactionKind& kind);

/// An approver's place in the list of a transaction.
struct Approver {
    int number = 0;
    int group = 0;
};

/// Reads the login's own approver row into FAT1.
std::optional<Approver> FetchOwnApprover();

/// Tells an approver that the approvers are no longer those on the screen, and gives false.
bool RefuseChangedApprovers();

struct ApprovalRule {
    /// 0 for a transaction without a rule, whose approvers may come in any order.
    int key = 0;
    bool sequential = false;
    bool byGroup = false;
    bool partial = false;
    int minimal = 0;
};

/// Nothing when the database fails.
std::optional<ApprovalRule> ReadApprovalRule(const OnError& onError);

/// Refuse an approver whose turn it is not.
bool ApprovalSequenceCheck(const ApprovalRule& rule, Approver approver, const OnError& onError);
bool UnapproveSequenceCheck(const ApprovalRule& rule, Approver approver, const OnError& onError);

/// What an approver has before them of the transaction in FAT: its asset, quantity, amounts and moves, and the lines
/// of a transfer. An approval is of these, and is refused once the stored transaction no longer has them.
struct SeenFigures {
    /// A condition on FA_Trans under the alias FAT: the figures as the buffer FAT holds them.
    std::string figures;
    /// A digest of the lines, as they were read; blank for none.
    std::string lines;
};

/// The lines of the transfer in FAT as they are stored now. Blank for another kind, which has none, and when the
/// database fails.
std::string StoredLinesDigest();
/// The figures in FAT, with the lines that were read when they were shown.
SeenFigures SeenInBuffer(const std::string& linesDigest);
/// A digest of the figures of all the transactions that a condition on the alias FAT selects.
std::string FiguresDigestQuery(const std::string& condition);

/// Runs the statement under the books' lock, in one database transaction with a query whose row says that what was seen
/// still stands; false, with nothing written, when it does not. A failure throws sql::Error once the transaction has
/// ended, so that no box holds the lock.
bool RunIfStillSeen(const std::string& stillSeen, const std::string& statement);

/// Write the approver's row, under the books' lock and in one database transaction with the test that the stored
/// transaction still has the figures that were seen, and read it into FAT1. When it has not, tells the approver to
/// look again.
bool WriteApprovalAsSeen(Approver approver, const SeenFigures& seen);
/// Taking back somebody else's approval is logged.
bool WriteUnapproval(Approver approver);

} // namespace kestrova::ruzol
