#include "ruzol/transactions/conversion.h"
#include "ruzol/transactions/transaction_form.h"
#include "ruzol/transactions/transfer_checks.h"
#include "ruzol/transactions/transfer_lines.h"
#include "ruzol/transactions/transfer_moves.h"
#include "wemba/services.h"

#include <algorithm>

namespace kestrova::ruzol {
namespace {

/// The lines are chosen by the old values, so something must move and each move must have its own.
bool HasSource() {
    const auto moves = Moves();
    return std::ranges::any_of(moves, [](const Move& move) { return move.ticked == 1; }) &&
           std::ranges::none_of(moves, &Move::lacksOld);
}

/// Asks the database, since another window may have approved or voided the transfer.
bool StoredFlagIsSet(const sql::Fragment& flag) {
    return Probe(sql::format(
                     "select 1 where exists (select * from DBA.FA_Trans where SiteID = {} and Sys = {} and {} = 1)",
                     FAT.SiteID, FAT.Sys, flag),
                 OnError::FileError()) == Answer::Yes;
}

bool LinesAreOpenTo(const char* action) {
    const bool approved = StoredFlagIsSet({"approved"}) || GETDETAILAPPROVED(FAT.SiteID, FAT.Sys, "FA") == 1;
    if (!approved && !StoredFlagIsSet({"void_"}))
        return true;
    Message(fmt::format("Cannot {} {} transaction detail", action, approved ? "approved" : "voided"));
    return false;
}

bool HasLines() {
    return Probe(sql::format("select 1 where exists(select * from DBA.FA_TransDtl where SiteID={} and Sys={})",
                             FAT.SiteID, FAT.Sys),
                 OnError::FileError()) != Answer::No;
}

class TransferForm : public TransactionForm {
public:
    explicit TransferForm(TransferWindow& w)
        : TransactionForm(Transfer, w), w_(w), moves_(*this, w, [this] { LineButtonState(); }), lines_(*this, w.lines) {
        LockWhenApproved(moves_.NewValues());
        LockWhenApproved({w.lineButtons.insert, w.lineButtons.remove});
        OnEdited(w.date, [this] { LineButtonState(); });
        OnEdited(w.type, [this] {
            LineButtonState();
            moves_.CaretakerEntityCheck();
        });
        OnAccepted(w.rate.id, [] { return ProceedIf(AmountConversion(Transfer)); });
        SetUpLines();
    }

private:
    void SetUpLines() {
        UpdateButtons& buttons = w_.lineButtons;
        rights_.GuardUpdates(buttons, {}, Off::Hide);
        RereadRightsOn(w_.lines);
        lines_.InitUpdate(buttons.insert, buttons.change, buttons.remove, [this] {
            FTTRANSFERDTL();
            FollowLines();
        });
        OnAccepted(buttons.insert, [this] { return BeforeInsertingLine(); });
        OnAccepted(buttons.change, [this] { return ProceedIf(StoreChanges()); });
        OnAccepted(buttons.remove, [this] { return ProceedIf(LinesAreOpenTo("delete") && StoreChanges()); });
    }

    Level Init() override {
        // First, since an approval and the state of the period overrule it.
        if (Request != RequestView)
            LineButtonState();
        moves_.ShowTicked();
        const Level level = TransactionForm::Init();
        if (Request == RequestChange)
            SetLinesLock(ApprovalLock() || HasLines());
        return level;
    }

    void ShowRecord() override {
        TransactionForm::ShowRecord();
        moves_.ShowTicked();
        moves_.ShowDescriptions();
    }

    void LineButtonState() {
        const bool ready = !FAT.TrDate.blank() && !FAT.TrType.blank() && FAT.XRPeriod != 0 && HasSource();
        enable({w_.lines, w_.lineButtons.insert, w_.lineButtons.change, w_.lineButtons.remove}, ready);
        w_.ok.enable(ready && (Request == RequestInsert || KVP.FA_Status == 0));
    }

    /// What the assets were chosen by stays as it is while there are lines.
    void SetLinesLock(bool locked) {
        enable(moves_.Boxes(), !locked);
        enable(moves_.OldValues(), !locked);
    }

    /// Only the lines lock gives the boxes back.
    void SetApprovalLock(bool locked) override {
        TransactionForm::SetApprovalLock(locked);
        if (locked)
            disable(moves_.Boxes());
    }

    /// Without a change nothing is written, so that a line of a closed period can still be looked at.
    bool StoreChanges() { return (Request == RequestChange && !FAT.Changed()) || Store(); }

    Level BeforeInsertingLine() {
        if (!LinesAreOpenTo("insert") || !StoreChanges())
            return Level::Stop;
        return Request == RequestInsert && !HasSource() ? StopAt(w_.department.box) : Level::Proceed;
    }

    /// After the line form, however it ended.
    void FollowLines() {
        KVP.Fetch(GLO.CURRENTPERIOD);
        if (KVP.FA_Status != 0 || FAT.Void_ != 0 || ApprovalLock())
            return;
        SetLinesLock(HasLines());
        // A row that is gone must not take what was typed with it.
        if (const RecordImage held = FAT.Save(); !FAT.Fetch())
            FAT.Restore(held);
        TakeSeenLines();
        if (ProvisionalNumber() && (ManualNumbering() || Request == RequestInsert)) {
            FAT.TrNo.clear();
            w_.number.enable(ManualNumbering());
        }
        RebuildApprovers();
    }

    Level CheckBeforeSaving() override {
        return ProceedIf(moves_.HasNewValues() && TransactionForm::CheckBeforeSaving() == Level::Proceed &&
                         (FAT.Approved == 1 || HasUndisposedLineAssetsToSave()));
    }

    bool HasDetails() const override { return TransactionForm::HasDetails() || lines_.HasRow(); }

    bool MayApprove(Approving how) override {
        return HasLineAssetsToApprove() && (how == Approving::Immediately || moves_.HasNewValues()) &&
               HasUndisposedLineAssetsToApprove();
    }

    bool MayApproveInTurn(Approving how) override { return how == Approving::Immediately || Store(); }
    bool MayUnapprove() override { return TransferMayBeUnapproved(); }
    bool MayUnapproveInTurn() override { return Store(); }

    TransferWindow& w_;
    TransferMoves moves_;
    TransferLines lines_;
};

} // namespace

void FTTRANSFER() {
    TransferWindow w;
    TransferForm(w).Run();
}

} // namespace kestrova::ruzol
