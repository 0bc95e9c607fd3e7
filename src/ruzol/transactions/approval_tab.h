#pragma once

#include "ruzol/transactions/approval.h"
#include "ruzol/windows/transaction_form.h"
#include "wemba/sql_list.h"

namespace kestrova::ruzol {

enum class Approving { OnTab, Immediately };

/// What the approval tab asks of its form: the kind's own tests, which ApproveAsSeen runs among the common ones. A test
/// finds the transaction in FAT, and says why when it gives false.
class ApprovalSubject {
public:
    virtual ~ApprovalSubject() = default;

    /// Before the approver and their turn are checked. This is where most kinds store what was typed.
    virtual bool MayApprove(Approving how) = 0;
    /// After them.
    virtual bool MayApproveInTurn(Approving) { return true; }
    /// Before the approver and their turn are checked.
    virtual bool MayUnapprove() { return true; }
    /// After them.
    virtual bool MayUnapproveInTurn() { return true; }
    /// The database has answered an approval or an unapproval, and the form is to show what it holds now.
    virtual void ShowStored() = 0;
};

/// A form's list of approvers, the rule that they were chosen by, and the button that approves or unapproves the
/// selected one. Handlers that are added to the button are its guards.
class ApprovalTab : public WindowComponent {
public:
    ApprovalTab(WindowManager& form, ApprovalPane& pane, const TransactionKind& kind, ApprovalSubject& subject);

    /// Shows the approvers from the first on, and their rule: on opening, and when they have been chosen anew.
    void ShowApprovers();
    /// Approves the login's own row, if it has one, of a transaction that has just been saved.
    void ImmediateApprove();
    /// Reads the lines that the form now shows, as those that an approval is of.
    void TakeSeenLines() { seenLines_ = StoredLinesDigest(); }

private:
    void Open() override;
    Level TakeEvent(const Event& event) override;

    /// What the button does to the selected row.
    enum class Mode { Approving, Unapproving };

    void ShowRule();
    void FollowSelection();
    bool MayActOnSelected() const;
    /// The selected approver and the rule, while the row still belongs to the same login.
    std::optional<Turn> SelectedTurn();
    void Approve();
    void Unapprove();

    ApprovalPane& pane_;
    const TransactionKind& kind_;
    const TransactionFormSettings& settings_;
    ApprovalSubject& subject_;
    QBRSQL1 approvers_;
    ApprovalRule rule_;
    Approver selected_;
    Mode mode_ = Mode::Approving;
    std::string seenLines_;
};

} // namespace kestrova::ruzol
