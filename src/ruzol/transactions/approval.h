#pragma once

#include "ruzol/transactions/kinds.h"
#include "ruzol/transactions/refusals.h"

#include <functional>
#include <optional>
#include <string>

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

/// What an approver has before them of the transaction in FAT: its asset, quantity, amounts and moves, and the lines
/// of a transfer. An approval is of these, and is refused once the stored transaction no longer has them.
struct SeenFigures {
    /// A condition on FA_Trans under the alias FAT: the figures as the buffer FAT holds them.
    std::string figures;
    /// A digest of the lines, as they were read; blank for none.
    std::string lines;
};

/// An approver's row in the list of a transaction.
struct Approver {
    int number = 0;
    int group = 0;
    std::string login;
    bool approved = false;
};

/// The login's own approver row of the transaction in FAT. Nothing when it has none, or the database fails.
std::optional<Approver> OwnApprover();

/// Tells an approver that the approvers are no longer those on the screen, and gives false.
bool RefuseChangedApprovers();

struct ApprovalRule {
    /// 0 for a transaction without a rule, whose approvers may come in any order.
    int key = 0;
    /// The description of the rule's approval set.
    std::string setName;
    bool sequential = false;
    bool byGroup = false;
    bool partial = false;
    int minimal = 0;
};

/// The rule that the database chose the approvers of the transaction in FAT by. Nothing when the database fails.
std::optional<ApprovalRule> ReadApprovalRule(const OnError& onError);

/// Whose turn an approval is, and by which rule.
struct Turn {
    Approver approver;
    ApprovalRule rule;
};

/// The login's own row and the transaction's rule. Nothing when the login has no row, or when the rule cannot be read.
std::optional<Turn> OwnTurn(const OnError& ruleError);

/// What one way of approving adds to the common checks. Each step finds the transaction in FAT, and has said why when
/// it gives false or nothing.
struct ApprovalSteps {
    /// The kind's own tests. A form stores what was typed here.
    std::function<bool()> kindTests;
    /// The approver, as this way of approving knows them.
    std::function<std::optional<Turn>()> turn;
    /// The kind's tests that count only once it is the approver's turn.
    std::function<bool()> inTurn = [] { return true; };
    /// How a failure of the database's test of the turn is shown.
    OnError turnError = OnError::Box();
};

/// The one way to approve the transaction in FAT: the kind's Approve right, a final number, the kind's tests, the
/// approver, their turn as the database counts it (every earlier turn over), the kind's tests in turn, and the write of
/// what was seen. The ways differ only in their steps:
/// - the form's Approval tab: the selected row, while it still belongs to its login, since a save may have chosen the
///   approvers anew; the kind stores what was typed first;
/// - the form's immediate approval, on saving a new transaction: the login's own row, if it has one;
/// - a kind's list: the login's own row of the selected transaction;
/// - Pending Approvals: the login's own row, once the rule is still the one that was shown.
/// True once the database has been asked to write, whatever it answered, so that a form may show what it holds now.
bool ApproveAsSeen(const TransactionKind& kind, const SeenFigures& seen, const ApprovalSteps& steps);

/// Refuses to take back an approval while a later turn stands approved, as the database does.
bool MayUnapproveInTurn(const Turn& turn, const OnError& onError);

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

/// Taking back somebody else's approval is logged.
bool WriteUnapproval(const Approver& approver);

} // namespace kestrova::ruzol
