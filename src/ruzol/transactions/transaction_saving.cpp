// How a transaction form writes its row. The row, its approvers and its number are stored together or not at all.
#include "ruzol/transactions/transaction_form.h"

#include "sql/session.h"

namespace kestrova::ruzol {
namespace {

bool OpenToChange() {
    return FAT.Void_ == 0 && !ApprovalLock();
}

bool CreateApproval(Decimal amount, const std::string& errorPrefix) {
    return SqlPassThrough(
        sql::format("NORESULTCALL DBA.FA_CreateApproval({}, {}, {}, {})", FAT.SiteID, FAT.Sys, FAT.TrType, amount),
        OnError::Box(errorPrefix));
}

} // namespace

Level TransactionForm::TakeCompleted() {
    if (!Save() || FormProcedure::TakeCompleted() != Level::Proceed)
        return Level::Stop;
    if (GLO.FAIMMEDIATEAPPROVE == 1 && !w_.immediate.blank() && w_.immediate.visible())
        approval_.ImmediateApprove();
    return Level::Proceed;
}

bool TransactionForm::Save() {
    if (!OpenToChange())
        return Store();
    const auto amount = ApprovalAmount();
    return amount && StoreWith([&] {
               return CreateApproval(*amount, kind_.form.prefixes.createApprovalOnSave) &&
                      (FAT.Draft == 0 || LeaveDraft());
           });
}

bool TransactionForm::LeaveDraft() {
    const std::string newNumber = sql::format("select DBA.GetNewFANo({}, {})", FAT.TrType, GLO.CURRENTPERIOD);
    if (!ManualNumbering() && !SqlPassThrough(FAT.TrNo, newNumber, OnError::Box(kind_.form.prefixes.newNumber)))
        return false;
    FAT.Draft = 0;
    return FAT.Update();
}

bool TransactionForm::Store() {
    return StoreWith([] { return true; });
}

bool TransactionForm::RebuildApprovers() {
    if (Request != RequestChange || !FitToStoreEarly() || !OpenToChange())
        return true;
    const auto amount = ApprovalAmount();
    if (!amount || !StoreWith([&] { return CreateApproval(*amount, kind_.form.prefixes.createApprovalOnEdit); }))
        return false;
    approval_.ShowApprovers();
    return true;
}

bool TransactionForm::StoreWith(const std::function<bool()>& furtherSteps) {
    if (!RowIsThere())
        return false;
    const RecordImage typed = FAT.Save();
    FAT.ChangeUser = GLO.CURRENTLOGIN;
    try {
        // Only a failure shows a box here, and by then the server has let go of the transaction's locks.
        sql::Transaction transaction(sql::session());
        if (draft_.Write() && furtherSteps()) {
            transaction.commit();
            return true;
        }
    } catch (const sql::Error& error) {
        Errors->Throw(error);
    }
    FAT.Restore(typed);
    // What was typed stays for another try, unless an approval has put it beyond saving.
    if (ApprovalLock())
        ShowStored();
    return false;
}

bool TransactionForm::RowIsThere() {
    const Answer there = Probe(sql::format("select 1 from DBA.FA_Trans where SiteID = {} and Sys = {}"
                                           " and (Draft = 0 or DraftOwner = pg_backend_pid())",
                                           FAT.SiteID, FAT.Sys),
                               OnError::FileError());
    if (there != Answer::No)
        return there == Answer::Yes;
    if (FAT.Draft == 1)
        return ReplaceLostDraft();
    Errors->Throw(ErrorClass::RecordGone);
    return false;
}

/// A draft goes with its connection. The form still holds the row itself, but not what belonged to it.
bool TransactionForm::ReplaceLostDraft() {
    const bool hadDetails = HasDetails();
    if (!draft_.Begin())
        return false;
    if (!hadDetails)
        return true;
    Reset();
    return Refuse("The connection to the database was lost, and with it the remarks and lines of this new "
                  "transaction.|Please enter them again.",
                  "Warning", IconWarning);
}

} // namespace kestrova::ruzol
