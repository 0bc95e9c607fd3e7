#pragma once

#include "ruzol/frame/procedure.h"
#include "ruzol/transactions/approval_tab.h"
#include "ruzol/transactions/draft.h"
#include "ruzol/transactions/extra_fields.h"
#include "ruzol/transactions/remarks.h"
#include "ruzol/transactions/transaction_header.h"

namespace kestrova::ruzol {

inline Level ProceedIf(bool passed) {
    return passed ? Level::Proceed : Level::Stop;
}

/// The form that all kinds share: it brings the header and the tabs together, locks what is approved, and saves.
///
/// A kind adds handlers for its own controls in its constructor, overrides the tests of ApprovalSubject, and overrides
/// what it needs of the rest. An override calls its parent.
class TransactionForm : public FormProcedure, protected ApprovalSubject {
protected:
    /// `system` is 1 for a transaction that another module has generated, whose header is not the user's to change.
    TransactionForm(const TransactionKind& kind, TransactionWindow& w, int system = 0);

    void PrimeFields() override;
    /// Leaves the current period in KVP. In change mode it calls ShowRecord, and then sets the locks.
    Level Init() override;
    /// Fills the displays of a stored transaction: on opening it for change, and whenever it is read again.
    virtual void ShowRecord();
    /// Runs when the transaction is found to be approved, and when it no longer is.
    virtual void SetApprovalLock(bool locked);
    /// When OK is pressed, before the pass over all fields. Here it asks for a number where the user types those.
    virtual Level CheckBeforeSaving();
    /// The amount handed on with the approvers' choice, which the database works out again itself. Nothing, after
    /// showing why, stops the save.
    virtual std::optional<Decimal> ApprovalAmount() { return FAT.NetAmt1.get(); }
    /// Whether an edit may be stored before OK has checked the whole.
    virtual bool FitToStoreEarly() const { return true; }
    /// Whether rows other than its own belong to the transaction: here, remarks.
    virtual bool HasDetails() const { return remarks_.HasRow(); }

    void LockWhenApproved(const Controls& controls);
    void LockWhenSystemGenerated(const Controls& controls);
    void RereadRightsOn(Control& control);

    /// Stamps and writes what is in the form, and reads the row back. A new transaction stays a draft.
    bool Store();
    /// For an edit that may change who approves: a saved transaction that is still open to change is stored at once,
    /// with new approvers.
    bool RebuildApprovers();
    void ShowStored() final;
    /// After the lines have been changed here: they are read again as the form shows them.
    void TakeSeenLines() { approval_.TakeSeenLines(); }

    const TransactionKind& kind_;
    Rights rights_;

private:
    Level PrimeUpdate() final;
    Level TakeCompleted() final;
    bool HasChanges() const final;
    void Kill() final;

    void GuardByRights();
    void FollowApprovalLock();
    bool RowIsThere();
    bool ReplaceLostDraft();
    bool StoreWith(const std::function<bool()>& furtherSteps);
    bool Save();
    bool LeaveDraft();

    TransactionWindow& w_;
    int system_;
    Draft draft_;
    TransactionHeader header_;
    ExtraFields extraFields_;
    RemarksList remarks_;
    ApprovalTab approval_;
    Controls approvalLocked_;
    Controls systemLocked_;
    bool locked_ = false;
};

} // namespace kestrova::ruzol
