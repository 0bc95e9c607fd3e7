// The transactions of all kinds that wait for the login's approval.
#include "ruzol/windows/pending_approvals.h"
#include "ruzol/frame/procedure.h"
#include "ruzol/shared/counted_window.h"
#include "ruzol/shared/extra_field_caption.h"
#include "ruzol/shared/rights.h"
#include "ruzol/transactions/approval.h"
#include "ruzol/transactions/asset_checks.h"
#include "ruzol/transactions/conversion.h"
#include "ruzol/transactions/transfer_checks.h"
#include "ruzol/transactions/transfer_lines.h"
#include "sql/session.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kestrova::ruzol {
namespace {

bool Is(const TransactionKind& kind) {
    return FAT.TransCode == kind.code;
}

constexpr std::array<const TransactionKind*, 5> Kinds{&Addition, &Disposal, &DebitAdjustment, &CreditAdjustment,
                                                      &Transfer};

// Null when TransCode matches none of the kinds. KindName then gives an empty string, and Approve
// does nothing.
const TransactionKind* KindOfRow() {
    const auto kind = std::ranges::find_if(Kinds, [](const TransactionKind* each) { return Is(*each); });
    return kind == Kinds.end() ? nullptr : *kind;
}

std::string KindName() {
    const TransactionKind* kind = KindOfRow();
    return kind != nullptr ? kind->name : "";
}

/// The codes of the kinds that the login may approve, joined by commas.
std::string ApprovableKinds() {
    // The codes follow the order of Kinds: a login that may approve additions and transfers gets
    // 1,20, and one that may approve nothing gets an empty string.
    std::vector<int> codes;
    for (const TransactionKind* kind : Kinds)
        if (MayApproveKind(*kind))
            codes.push_back(kind->code);
    return fmt::format("{}", fmt::join(codes, ","));
}

/// The approver row is asked for and not joined, so that a transaction is found again after its approvers have changed.
std::string WaitingForLogin() {
    // The list's filter and the digest for Approve All are both built from this condition. They
    // must go on sharing it, or the digest would cover other transactions than the list is drawn
    // from.
    return sql::format("FAT.PeriodID = {} and FAT.Void_ = 0 and FAT.Approved = 0 and exists (select 1 from"
                       " DBA.FA_TransApproval FAT1 where FAT1.SiteID = FAT.SiteID and FAT1.Sys = FAT.Sys"
                       " and FAT1.ApproverID = {} and FAT1.Approved = 0"
                       " and DBA.KV_AllowedToApprove(FAT1.SiteID, FAT1.Sys, 'FA', FAT1.ApproverNo, FAT1.GroupNo) = 1)",
                       GLO.CURRENTPERIOD, GLO.CURRENTLOGIN);
}

/// Of all that waits for the login, as Approve All would approve it.
std::string PendingDigest() {
    return FiguresDigestQuery(WaitingForLogin());
}

OnError RuleError() {
    return OnError::Box("GetPK_Approval=");
}

// The first test that fails ends the chain. Approve goes no further without a known kind, so what
// reaches the last line is a debit or credit adjustment.
bool PassesTestsOfKind() {
    if (Is(Transfer))
        return TransferLineTests();
    if (Is(Addition))
        return HasAssetToApprove() &&
               (FAI.Added != 1 || Refuse("Cannot approve because this item has been added by previous transaction"));
    if (Is(Disposal))
        return HasUndisposedAssetToApprove(DisposedByEarlierTransaction) && AssetHoldsQuantity(OnError::Stop());
    return HasUndisposedAssetToApprove(AdjustedAssetIsDisposed);
}

void ConvertAmount(Variable& result, const std::string& currency) {
    SqlPassThrough(result, ConversionQuery(FAT.XRPeriod, FAT.CurrencyID, currency, FAT.NetAmt), OnError::Stop());
}

/// Blank unless the text is a date written in full. Anything less matches all the dates that begin with it.
Date WholeDate(const std::string& text) {
    // Parsing is not enough: the date must also give back the very text that was typed, so a
    // shortened form that parse accepts still comes out blank.
    const auto date = Date::parse(text);
    return date && date->text() == text ? *date : Date();
}

/// What Approve All would approve, read each time just before the list is read anew. A change made in between is
/// taken for one that was not shown.
class PendingRowsSeen : public WindowComponent {
public:
    using WindowComponent::WindowComponent;

    const std::string& Digest() const { return digest_; }

private:
    void Open() override { Take(); }
    void Reset(bool) override { Take(); }

    void Take() {
        Var<std::string> digest;
        SqlPassThrough(digest, PendingDigest(), OnError::FileError());
        digest_ = digest;
    }

    std::string digest_;
};

// Selecting a row drives the window: FollowSelection notes the figures and the approver rule that
// go with the row, and lays out the window for its kind. Approve is later held against those
// notes, and Approve All against the digest of the whole waiting set.
class PendingApprovals : public Procedure {
public:
    explicit PendingApprovals(PendingApprovalWindow& w)
        : Procedure("TFAPendingApproval", w), w_(w), rights_(*this, "TFAPendingApproval", "Access|Approve|Approve All"),
          counted_(*this, [](bool open) { SETCOUNTPENDAPPROVAL(open ? 1 : 0); }), pendingSeen_(*this),
          pending_(*this, w.list, FAT), lines_(*this, w.lines),
          locator_(*this, w.search.locator, w.search.clear, pending_) {
        rights_.Hides("Approve", w.approve);
        rights_.Hides("Approve All", w.approveAll);
        locator_.AddList(lines_);
        pending_.AddRelation({FAT2, {FAT.TrType}});
        pending_.SetGlobalFilter(WaitingForLogin());
        pending_.OnSelection([this] { FollowSelection(); });
        pending_.OnRowAction(w.approve, [this] { Approve(); });
        OnAccepted(w.approveAll, [this] { ApproveAll(); });
        CloseResponse = Request == RequestSelect ? ResponseCancelled : ResponseCompleted;
        w.select(w.list);
    }

private:
    Level Init() override {
        w_.title =
            fmt::format("FA Pending Approval for User: {}/{}", GLO.CURRENTLOGIN, access::ds_CurrentName(AppNumQueue));
        if (FAS.Fetch(1)) {
            ApplyCaption(w_.string1, FAS.TransString1Caption);
            ApplyCaption(w_.string2, FAS.TransString2Caption);
            ApplyCaption(w_.string3, FAS.TransString3Caption);
            ApplyCaption(w_.string4, FAS.TransString4Caption);
            ApplyCaption(w_.numeric1, FAS.TransNumeric1Caption);
            ApplyCaption(w_.date1, FAS.TransDate1Caption);
        }
        return Level::Proceed;
    }

    void FollowSelection() {
        seen_ = SeenInBuffer(StoredLinesDigest());
        ShowLayoutOfKind();
        ShowRelatedRows();
        // The rule is read only when the number changes. A refresh that comes back to the same
        // transaction keeps the earlier key, which lets TurnUnderShownRule notice a rule that has
        // changed in the meantime.
        if (FAT.TrNo != keyedTrNo_) {
            keyedTrNo_ = FAT.TrNo;
            const auto rule = pending_.HasRow() ? ReadApprovalRule(RuleError()) : std::nullopt;
            selectedApprovalKey_ = rule ? rule->key : 0;
        }
    }

    void ShowLayoutOfKind() {
        const bool adjustment = Is(DebitAdjustment) || Is(CreditAdjustment);
        w_.kindName.value = KindName();
        show({w_.contraCode, w_.contraDescription}, adjustment);
        show({w_.oldNewTab, w_.lines}, Is(Transfer));
        w_.bookValueTab.show(Is(Disposal));
        w_.assetGroup.show(!Is(Transfer));
        w_.additionGroup.show(Is(Addition));
        w_.valueGroup.show(Is(Disposal) || adjustment);
        for (PendingMove& move : w_.moves)
            show({move.from, move.to}, !move.box.blank());
        // The group's visibility, set just above, decides this, so additions and transfers cost no
        // conversions.
        if (w_.valueGroup.visible()) {
            ConvertAmount(w_.value1.value, GLO.CCY1);
            ConvertAmount(w_.value2.value, GLO.CCY2);
        }
    }

    void ShowRelatedRows() {
        FAI.Fetch(FAT.FA_ID);
        w_.description.value = FAI.Description;
        w_.quantity.value = FAI.Qty;
        w_.unit.value = FAI.UnitID;
        w_.commercialRate.describe(FAT.XRPeriod);
        w_.taxRate.describe(FAT.XRPeriodTax);
        GLC7.Fetch(FAT.CounterCOAID);
        w_.contraCode.value = GLC7.Code;
        w_.contraDescription.value = GLC7.LongDesc;
    }

    void Approve() {
        // A row of an unknown kind is passed over without a message. The tests and the turn go
        // along as callbacks, with the figures noted when the row was last selected.
        const TransactionKind* kind = KindOfRow();
        if (kind != nullptr)
            ApproveAsSeen(*kind, seen_,
                          {.kindTests = PassesTestsOfKind, .turn = [this] { return TurnUnderShownRule(); }});
    }

    /// A change of the rule is told once: the next press approves under the new rule.
    std::optional<Turn> TurnUnderShownRule() {
        const auto turn = OwnTurn(RuleError());
        if (!turn)
            return std::nullopt;
        // The exchange stores the new key and gives back the shown one. If 7 was shown and the
        // rule is now 9, the change is refused, but 9 is stored, so the next press compares 9 with
        // 9 and goes on.
        const int shownKey = std::exchange(selectedApprovalKey_, turn->rule.key);
        return shownKey == turn->rule.key || RefuseChangedApprovers() ? turn : std::nullopt;
    }

    void ApproveAll() {
        const std::string& search = pending_.SearchText();
        // The search AB becomes AB%, while %AB stays as it is and an empty search stays empty.
        const std::string pattern = search.empty() || search.starts_with('%') ? search : search + "%";
        // The date comes from the search only when there is one and the list is sorted by its
        // first column; a partial date there passes a blank Date. In the other cases today's date
        // goes along.
        const Date date = !search.empty() && SortColumn() == 1 ? WholeDate(pending_.SearchPrefix()) : Date::today();
        const std::string approveAll =
            sql::format("NORESULTCALL DBA.FA_ApproveAll({}, {}, {}, {}, {}, {}, {}, {}, {}, {})", GLO.SITEID1,
                        GLO.SITEID2, GLO.ENTITY1, GLO.ENTITY2, GLO.CURRENTPERIOD, GLO.CURRENTLOGIN, date, pattern,
                        SortColumn(), ApprovableKinds());
        // Must be read before the run: what the log gains after this entry is what TellWhatWasLeft
        // counts.
        const auto logged = LastLogEntry();
        bool ran = false;
        try {
            // The condition works the digest out again and compares it with the one taken when the
            // list was read; the approval is to run only when the two agree. Fragment sets the
            // query in as SQL, while the digest goes in as a value.
            ran = RunIfStillSeen(
                sql::format("select 1 where ({}) = {}", sql::Fragment{PendingDigest()}, pendingSeen_.Digest()),
                approveAll);
            if (!ran)
                Refuse("Some of these transactions have been changed since they were shown, and are shown again as "
                       "they are now.|Please look at them again before you approve them all.",
                       "Warning", IconWarning);
        } catch (const sql::Error& error) {
            Stop(sql::explain(error));
        }
        // Needed after a refusal as much as after a run: the refusal's text promises fresh rows,
        // and an old digest would only be refused again at the next press.
        Reset();
        if (ran && logged)
            TellWhatWasLeft(*logged);
    }

    /// Approve All logs each transaction that it leaves, with the reason, after this entry of the log.
    static std::optional<int> LastLogEntry() {
        // An empty log counts as entry 0. No value means that the query failed, and ApproveAll
        // then leaves the report out instead of counting from a wrong entry.
        Var<int> last;
        if (!SqlPassThrough(last, "select isnull(max(Sys), 0) from DBA.KVExceptionLog", OnError::FileError()))
            return std::nullopt;
        return last.get();
    }

    static void TellWhatWasLeft(int lastLogEntry) {
        // The login is part of the test, so entries logged for other users during the run are not
        // counted.
        Var<int> left;
        SqlPassThrough(left,
                       sql::format("select count(*) from DBA.KVExceptionLog where Sys > {} and Submenu = 'Approve All'"
                                   " and LoginID = {}",
                                   lastLogEntry, GLO.CURRENTLOGIN),
                       OnError::FileError());
        if (left > 0)
            Message(fmt::format("{} not approved.|The Exception Log (Period > Exception Log) says why.",
                                left == 1 ? std::string("1 transaction was")
                                          : fmt::format("{} transactions were", left.get())),
                    "Approve All", IconWarning);
    }

    /// Counting from 1.
    int SortColumn() const {
        // Finds the column by the address of its field, not by its value. An offset of 2 gives 3,
        // and if no column shows the sort field, the result is one more than the number of
        // columns. Moving a column in the list changes the number that FA_ApproveAll gets.
        const auto& columns = w_.list.columns();
        const auto sorts = [this](const Column& column) { return &column.source.get() == &pending_.SortField(); };
        return static_cast<int>(std::ranges::find_if(columns, sorts) - columns.begin()) + 1;
    }

    PendingApprovalWindow& w_;
    Rights rights_;
    CountedWindow counted_;
    /// Before the list, so that it reads first.
    PendingRowsSeen pendingSeen_;
    QBRSQL1 pending_;
    TransferLines lines_;
    QBRLOCMANAGER locator_;
    std::string keyedTrNo_;
    int selectedApprovalKey_ = 0;
    /// The selected row as it was shown.
    SeenFigures seen_;
};

} // namespace

void TFAPENDINGAPPROVAL() {
    // Declared first so that it outlives the procedure, which keeps a reference to it.
    PendingApprovalWindow w;
    PendingApprovals(w).Run();
}

} // namespace kestrova::ruzol
