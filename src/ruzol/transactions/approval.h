#pragma once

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

/// Read the approver's row into FAT1 and write it. False when it is gone or the database refuses.
bool WriteApproval(Approver approver);
/// Taking back somebody else's approval is logged.
bool WriteUnapproval(Approver approver);

} // namespace kestrova::ruzol
