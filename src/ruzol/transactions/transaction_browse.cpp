/*
 * Runs the list of one kind's transactions and the actions on its selected row. The constructor
 * wires everything up; after that, handlers do the work and share the row through the FAT buffer.
 * Selecting a row notes its figures in `seen_`, which Approve hands on later, and sets the buttons
 * to match the row's state. Changing the tab rebuilds the filter. The actions test the row again
 * themselves, since it may have changed after its buttons were set.
 */
#include "ruzol/transactions/transaction_browse.h"

#include "ruzol/shared/print_report.h"
#include "ruzol/transactions/approval.h"

namespace kestrova::ruzol {
namespace {

// Compared as well as shown: the constructor chooses between Post and Unpost by this text, and
// RowButtonState sets it.
constexpr const char* PostCaption = "&Post";

// Update writes the whole buffer, so a field changed beforehand is stored with the stamp, as Void
// relies on. A failed write gives Stop.
Level StampRow() {
    FAT.ChangeUser = GLO.CURRENTLOGIN;
    return FAT.Update() ? Level::Proceed : Level::Stop;
}

// Takes the keys from FAT, so it must run before another row is read into that buffer.
void LogDelete() {
    SqlPassThrough(sql::format("NORESULTCALL DBA.KV_EditDeleteLog('FA', {}, {}, {}, {})", FAT.TransCode, FAT.TrType,
                               FAT.TrNo, GLO.CURRENTLOGIN),
                   OnError::Box("KV_EditDeleteLog : "));
}

} // namespace

// The kind is held by reference, here and in the handlers, and must outlive the list. `rights_`
// has to be ready before GuardByRights uses it.
TransactionBrowse::TransactionBrowse(const TransactionKind& kind, TransactionListWindow& listWindow)
    : ListProcedure(kind.list.procedureName, listWindow, FAT), kind_(kind), w_(listWindow),
      rights_(*this, kind.list.accessKey, kind.list.rights),
      counted_(*this, [&kind](bool open) { MYACCESSECURITY(open ? 1 : 2, kind.list.accessKey); }) {
    GuardByRights();
    SetUpList();
    SetForm([this] { OpenForm(); });
    OnAccepted(w_.update.remove, StampRow);
    list.OnRowAction(w_.voidButton, [this] { Void(); });
    // By the caption, so that a press of Post never unposts what somebody else has just posted.
    list.OnRowAction(w_.post, [this] { w_.post.caption() == PostCaption ? Post() : Unpost(); });
    list.OnRowAction(w_.print, [&kind] { PrintTransaction(kind.reportId, kind.printTitle); });
    list.OnRowAction(w_.approve, [this] { Approve(); });
}

void TransactionBrowse::GuardByRights() {
    rights_.GuardUpdates(w_.update);
    rights_.Hides("Void", w_.voidButton);
    // For other kinds no right hides Post, and RowButtonState alone rules it.
    if (kind_.ofOneAsset)
        rights_.Hides("Post", w_.post);
    rights_.Hides("Approve", w_.approve);
    rights_.Hides("Reprint", w_.reprintGroup);
    // One button serves printing and reprinting, so its group stays for a login with either right.
    // With "Print" alone, the button shows on a row whose Printed is 0 and is hidden on one
    // already printed. A supervisor passes both tests.
    rights_.Derive(Off::Hide, w_.printGroup, [this] { return PrintAllowed() || ReprintAllowed(); });
    rights_.Derive(Off::Hide, w_.print, [this] { return FAT.Printed != 0 ? ReprintAllowed() : PrintAllowed(); });
}

void TransactionBrowse::SetUpList() {
    list.AddRelation({FAI, {FAT.FA_ID}});
    // FilterList may test FAT2.System_, which needs the type joined to the row.
    list.AddRelation({FAT2, {FAT.TrType}});
    FilterList();
    On(Event::NewSelection, w_.sheet, [this] { FilterList(); });
    list.OnSelection([this] {
        // Taken at selection and not when Approve is pressed, so that it tells what the user was
        // looking at.
        seen_ = SeenInBuffer(StoredLinesDigest());
        RowButtonState();
    });
    SetSortChoices({{"Site ID", FAT.SiteID},
                    {kind_.list.entitySortText, FAT.EntityID},
                    {"Date", FAT.TrDate},
                    {"Type", FAT.TrType},
                    {"No", FAT.TrNo},
                    {"Rate ID", FAT.XRPeriod},
                    {"Other Ref.", FAT.TrManualRef2}});
}

void TransactionBrowse::FilterList() {
    // Draft = 0 keeps out new transactions whose form has not been completed yet.
    std::string filter = sql::format(
        "FAT.SiteID between {} and {} and FAT.PeriodID = {} and FAT.EntityID between {} and {} and FAT.Transcode = {}"
        " and DBA.KV_CheckTrType('FA', {}, {}, FAT.TrType) > 0 and FAT.Draft = 0",
        GLO.SITEID1, GLO.SITEID2, GLO.CURRENTPERIOD, GLO.ENTITY1, GLO.ENTITY2, kind_.code, kind_.code,
        GLO.CURRENTLOGIN);
    // The system tab asks for System_ = 1 and the other for 0. A kind that mixes them skips the
    // condition.
    if (!kind_.list.mixesSystemTypes)
        filter += sql::format(" and FAT2.System_ = {}", TabSystem() ? 1 : 0);
    list.SetGlobalFilter(filter);
    enable({w_.update.insert, w_.update.remove}, !TabSystem());
}

void TransactionBrowse::RowButtonState() {
    if (!KVP.Fetch(GLO.CURRENTPERIOD))
        return;
    // With a status other than 0 the period takes no changes, so the buttons that would change a
    // row go off, whatever the row is.
    if (KVP.FA_Status != 0)
        return disable({w_.voidButton, w_.post, w_.approve, w_.update.insert, w_.update.remove});

    const bool live = list.HasRow() && FAT.Void_ != 1;
    const bool posted = FAT.Posted == 1;
    enable({w_.update.insert, w_.update.remove}, !TabSystem());
    w_.voidButton.enable(live && !posted && !ApprovalLock());
    // The button works both ways. A posted row can be unposted whatever its Approved says, while
    // an unposted one needs Approved = 1. A void row allows neither.
    w_.post.enable(live && (posted || FAT.Approved == 1));
    w_.post.setCaption(posted ? "&Unpost" : PostCaption);
    const auto own = OwnApprover();
    // Off when OwnApprover finds nothing for the login, and when the login has approved already.
    w_.approve.enable(live && !posted && own && !own->approved);
    w_.print.enable(live);
    w_.print.setCaption(PrintCaption(FAT.Printed != 0));
}

std::string TransactionBrowse::PrintCaption(bool printed) {
    // A report's captions are settings, read once a window rather than at every row.
    std::optional<std::string>& caption = printCaptions_.at(printed ? 1 : 0);
    // Slot 0 is for rows not yet printed and slot 1 for printed ones, whose setting has an "R"
    // after the report's ID. A slot that stays empty is asked for again next time.
    if (!caption)
        caption = PrintLabel(kind_.reportId + std::string(printed ? "R" : ""));
    return caption.value_or("");
}

void TransactionBrowse::OpenForm() {
    // Noted before the form runs, because the global may have changed by the time it returns.
    const bool deleting = GlobalRequest == RequestDelete;
    kind_.form.procedure(TabSystem() ? 1 : 0);
    if (deleting && GlobalResponse == ResponseCompleted)
        LogDelete();
}

void TransactionBrowse::Void() {
    // Tested again here, as the row may have been approved since the button was enabled.
    if (ApprovalLock())
        return Message("Cannot void approved transaction", "Error", kind_.lockedIcon);
    // The kind's tests come before the question, so nobody confirms what is then refused. The row
    // is read again after it, so that the update does not write back values that went stale while
    // the box was open.
    if (MayVoid() && Confirm("Are you sure want to void this record?|Voided record cannot be restored", "Void") &&
        FAT.Fetch()) {
        FAT.Void_ = 1;
        StampRow();
    }
}

void TransactionBrowse::Post() {
    if (MayPost())
        FFAPOST();
}

void TransactionBrowse::Unpost() {
    // Without an entry in GLT6 under this number nothing happens, and no message is shown.
    if (!MayUnpost() || !GLT6.Fetch(FAT.TrNo))
        return;
    // Once that entry is itself posted, the transaction has to stay posted.
    if (GLT6.Posted == 1)
        return Message("Cannot unpost transaction", "Unpost Transaction", IconError);
    SqlPassThrough(sql::format("NORESULTCALL DBA.FA_UNPost({}, {}, {})", FAT.SiteID, FAT.Sys, GLO.CURRENTLOGIN),
                   OnError::Stop());
}

void TransactionBrowse::Approve() {
    ApproveAsSeen(kind_, seen_,
                  {.kindTests =
                       [this] {
                           FAT.ChangeUser = GLO.CURRENTLOGIN;
                           return MayApprove();
                       },
                   .turn = [] { return OwnTurn(OnError::Stop()); },
                   .inTurn = [this] { return MayApproveInTurn(); }});
}

} // namespace kestrova::ruzol
