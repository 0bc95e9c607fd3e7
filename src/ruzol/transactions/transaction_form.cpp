// How a transaction form opens and what it locks. Its writes are in transaction_saving.cpp.
#include "ruzol/transactions/transaction_form.h"

#include <utility>

namespace kestrova::ruzol {

// The members are built in the order of their declaration: `rights_` before the tabs that take it,
// and `header_` before a kind's constructor adds handlers, so that the header's own checks come
// first.
TransactionForm::TransactionForm(const TransactionKind& kind, TransactionWindow& w, int system)
    : FormProcedure(kind.form.accessKey, w, FAT), kind_(kind), rights_(*this, kind.form.accessKey, kind.form.rights),
      w_(w), system_(system), header_(*this, w, kind, system), extraFields_(*this, w.extraFields, rights_, kind),
      remarks_(*this, w.remarks, rights_, RemarksList::OfTransaction), approval_(*this, w.approval, kind, *this) {
    SetTitles(fmt::format("New {}", kind.name), fmt::format("Change {}", kind.name));
    GuardByRights();

    // Not the rate ID's entry, which the type and the lookup fill: unlocking must not open it for typing.
    const Controls header{w.date, w.time, w.rate.lookup, w.taxRate.id, w.taxRate.lookup, w.otherRef};
    // The header controls go under both locks. The manual reference and the extra fields go under
    // the approval lock only, so they stay open on a system transaction until it is approved.
    LockWhenSystemGenerated(header);
    LockWhenApproved(header);
    LockWhenApproved({w.manualRef});
    LockWhenApproved(extraFields_.Editable());

    // A remark hangs on the transaction's key, so its row must be in the database first.
    // RowIsThere also replaces a draft that was lost with its connection.
    OnAccepted(w.remarks.update.insert, [this] { return ProceedIf(RowIsThere()); });
    // Approving stores what was typed without the pass of OK.
    OnAccepted(w.approval.approve, [this] { return FAT.Changed() ? header_.CheckRates() : Level::Proceed; });
    OnOk([this] { return CheckBeforeSaving(); });
}

void TransactionForm::GuardByRights() {
    rights_.Hides("Immediate", w_.immediate);
    rights_.MakesReadOnly(kind_.form.dateRight, w_.date);
    rights_.Disables("Tax", w_.taxGroup);
    rights_.Hides("Remarks", w_.remarksTab);
}

void TransactionForm::RereadRightsOn(Control& control) {
    for (const Event::Kind event : {Event::Selected, Event::Accepted, Event::NewSelection})
        On(event, control, [this] { rights_.ReadRights(); });
}

// A draft is begun only after the parent has let the insert proceed, so a stopped insert leaves
// none behind.
Level TransactionForm::PrimeUpdate() {
    if (Request == RequestDelete && (FAT.Posted == 1 || ApprovalLock()))
        return ProceedIf(Refuse("Cannot delete approved transaction", "Error", kind_.lockedIcon));
    const Level level = FormProcedure::PrimeUpdate();
    return level == Level::Proceed && Request == RequestInsert ? ProceedIf(draft_.Begin()) : level;
}

void TransactionForm::PrimeFields() {
    FAT.SiteID = GLO.CURRENTSITEID;
    FAT.PeriodID = GLO.CURRENTPERIOD;
    FAT.TransCode = kind_.code;
    GLO.TRANSCODE = kind_.code;
    FAT.TrTime = ServerTime(OnError::Box(kind_.form.prefixes.serverTime));
    FAT.ChangeUser = GLO.CURRENTLOGIN;
    // The list has left the type of its selected row there.
    FAT2.Clear();
}

Level TransactionForm::Init() {
    KVP.Fetch(GLO.CURRENTPERIOD);
    // Offered only for a new transaction, and then ticked from the start. TakeCompleted reads the
    // tick after the save.
    const bool offersImmediate = Request == RequestInsert && GLO.FAIMMEDIATEAPPROVE != 0 && MayApproveKind(kind_);
    w_.immediate.value = offersImmediate ? 1 : 0;
    w_.immediate.enable(offersImmediate);
    if (Request == RequestInsert)
        header_.TellWhenNoTypeHasTheLogin();
    if (Request == RequestChange) {
        ShowRecord();
        // Needed although SetApprovalLock does the same: `locked_` starts as false, so for a
        // transaction that is still open FollowApprovalLock sees no change and never gets there.
        if (system_ == 1)
            disable(systemLocked_);
        FollowApprovalLock();
        w_.ok.enable(KVP.FA_Status == 0);
    }
    return Level::Proceed;
}

void TransactionForm::ShowRecord() {
    header_.ShowRecord();
    approval_.TakeSeenLines();
}

// Replaces what was typed with the stored row. StoreWith calls it when a save has failed because
// the transaction is now approved.
void TransactionForm::ShowStored() {
    if (FAT.Fetch()) {
        ShowRecord();
        extraFields_.ShowRecord();
        FollowApprovalLock();
    }
    Reset();
}

// Only collects the controls. They change when the lock next does, so a kind has to add its own
// before Init.
void TransactionForm::LockWhenApproved(const Controls& controls) {
    approvalLocked_.insert(approvalLocked_.end(), controls.begin(), controls.end());
}

void TransactionForm::LockWhenSystemGenerated(const Controls& controls) {
    systemLocked_.insert(systemLocked_.end(), controls.begin(), controls.end());
}

void TransactionForm::FollowApprovalLock() {
    // A void transaction is as final as an approved one.
    const bool locked = ApprovalLock() || FAT.Void_ == 1;
    // Stores the new state and compares it with the old one. Going from false to true sets the
    // lock once; a second call that finds true again does nothing, so overrides of SetApprovalLock
    // run only on a change.
    if (std::exchange(locked_, locked) != locked)
        SetApprovalLock(locked);
}

void TransactionForm::SetApprovalLock(bool locked) {
    // The order matters: enabling the approval controls also opens the header ones, which must be
    // closed again on a system transaction.
    enable(approvalLocked_, !locked);
    if (system_ == 1)
        disable(systemLocked_);
}

Level TransactionForm::CheckBeforeSaving() {
    // A blank number is normal under automatic numbering, as LeaveDraft fetches it during the
    // save.
    return ManualNumbering() && FAT.TrNo.blank() ? StopAt(w_.number) : Level::Proceed;
}

bool TransactionForm::HasChanges() const {
    // A new transaction counts as changed once its draft is written or has details, even if the
    // fields look untouched, because closing would lose them.
    return FormProcedure::HasChanges() || (Request == RequestInsert && (draft_.Written() || HasDetails()));
}

void TransactionForm::Kill() {
    // A completed save has already turned the draft into a real transaction, which must stay.
    if (Response != ResponseCompleted)
        draft_.Discard();
}

} // namespace kestrova::ruzol
