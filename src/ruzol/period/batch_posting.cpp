// Posting and unposting all transactions within ranges.
#include "ruzol/windows/batch_posting.h"

#include "ruzol/period/period_checks.h"
#include "ruzol/period/process.h"
#include "ruzol/shared/batch_drop.h"

namespace kestrova::ruzol {
namespace {

// For messages only; the queries take the date values themselves.
std::string Shown(const Variable& date) {
    return Picture("@d6-").format(date.value());
}

/// The ranges and their checks. The routines tell nothing, so what they did is found by counting before and after.
class BatchProcess : public Process {
protected:
    BatchProcess(const std::string& accessKey, BatchWindow& shown) : Process(accessKey, shown), w(shown) {
        // The conditions match those of ReadOutermostType, which fills in the first and last type
        // at the start.
        for (Drop* drop : {&w.fromType, &w.toType})
            drops_
                .emplace_back(*this, *drop, FAT2, FAT2.TrType, FAT2.TrType,
                              "FAT2:Transcode <> 20 AND FAT3:LoginID = Glo:CurrentLogin")
                .AddRelation({FAT3, {FAT2.TrType}});
        for (Drop* drop : {&w.fromEntity, &w.toEntity})
            drops_.emplace_back(*this, *drop, KVE, KVE.EntityID, KVE.EntityID,
                                "KVE:EntityID >= Glo:Entity1 and KVE:EntityID <= Glo:Entity2");
        // From Date is held against the period alone, To Date also against From Date as it stands
        // then. In a period from 1 to 31 March with From Date on the 10th, a To Date of the 5th
        // becomes the 31st.
        OnEdited(w.fromDate, [this] { return TakeDate(w.fromDate, "From Date", KVP.StartDate, KVP.StartDate); });
        OnEdited(w.toDate, [this] { return TakeDate(w.toDate, "To Date", w.fromDate.value, KVP.EndDate); });
        OnAccepted(w.ok, [this] { return TakeOk(); });
    }

    // Called by TakeOk once the checks have passed and the progress display is up; its result
    // becomes that of the OK button.
    virtual Level RunBatch() = 0;

    /// The arguments that both routines begin with.
    sql::Fragment RangesAndLogin() const {
        // The order is that of the routines' parameters. The entities are left out because posting
        // has two more arguments before them.
        return {sql::format("{}, {}, {}, {}, {}, {}, {}", w.fromDate.value, w.toDate.value, w.fromType.value,
                            w.toType.value, w.fromNo.value, w.toNo.value, GLO.CURRENTLOGIN)};
    }

    /// The login's transactions within the ranges that are in that state; nothing after a failure.
    std::optional<int> Count(const sql::Fragment& state, const OnError& onError) const {
        // The dates have been held against the period if it could be read. Naming it spares reading all the others.
        const sql::Fragment ofPeriod{KVP.Stored() ? sql::format("a.PeriodID = {}", period) : "true"};
        // The state is pasted into the condition and must name its columns through the alias a or
        // b. Both ends of each range are included. Drafts, code 20 and types that KV_CheckTrType
        // does not pass for this login are left out, so they appear in no figure of the report.
        const std::string query =
            sql::format("select count(*) from DBA.FA_Trans as a join DBA.FA_TRType as b on a.TrType = b.TrType "
                        "where a.TrDate between {} and {} and a.TrType between {} and {} and a.TrNo between {} and {} "
                        "and a.EntityID between {} and {} and {} and {} and a.Draft = 0 "
                        "and b.TransCode <> 20 and DBA.KV_CheckTrType('FA', b.TransCode, {}, b.TrType) = 1",
                        w.fromDate.value, w.toDate.value, w.fromType.value, w.toType.value, w.fromNo.value,
                        w.toNo.value, w.fromEntity.value, w.toEntity.value, ofPeriod, state, GLO.CURRENTLOGIN);
        // The number is copied out of the shared result field at once, so a second count does not
        // change the first.
        return SqlPassThrough(DUM.ResultLong, query, onError) ? std::optional(DUM.ResultLong.get()) : std::nullopt;
    }

    /// Calls the routine, and tells how many of the `waiting` transactions have left their state. Those that had
    /// `noChance` are among the failed.
    Level RunAndReport(const std::string& call, const OnError& onError, const sql::Fragment& state, int waiting,
                       int noChance, const std::string& done) {
        // The count holds after a failed call too, and a lost connection leaves no other way to know what was done.
        SqlPassThrough(call, onError);
        // Takes the same state as the count before the call, so that the two can be subtracted.
        // With 10 waiting, 3 left and 2 without a chance, the message tells of 7 done and 5
        // failed.
        const auto left = Count(state, OnError::FileError());
        if (!left)
            return GiveUp();
        Message(fmt::format("{1} Journal(s) {0} successfully.|{2} Journal(s) failed to be {0}.", done, waiting - *left,
                            noChance + *left),
                w.title, IconInfo);
        return Level::End;
    }

    BatchWindow& w;
    // TakeOk refuses while one of these is empty; a derived class may add its own. It is filled
    // from w, so w must stay declared before it.
    std::vector<std::reference_wrapper<BoundControl>> required{w.fromType, w.toType, w.fromNo, w.toNo};

private:
    Level Init() override {
        // Without a readable period the dates keep their values, and the later date checks let
        // them pass.
        if (KVP.Fetch(period)) {
            w.fromDate.value = KVP.StartDate;
            w.toDate.value = KVP.EndDate;
        }
        ReadOutermostType({"min"}, w.fromType.value);
        ReadOutermostType({"max"}, w.toType.value);
        ReadOutermostEntity({"min"}, w.fromEntity.value);
        ReadOutermostEntity({"max"}, w.toEntity.value);
        // Text bounds, compared as text: a number such as "A15" lies between them.
        w.fromNo.value = "0";
        w.toNo.value = "Z";
        return Level::Proceed;
    }

    // The end is the name of the SQL function, min or max, and goes in as a fragment because it is
    // not a value to be quoted.
    static void ReadOutermostType(const sql::Fragment& end, Variable& type) {
        SqlPassThrough(type,
                       sql::format("select {}(a.TRType) from DBA.FA_TRTypeUsers a join DBA.FA_TRType b "
                                   "on a.TRType=b.TRType where a.LoginID={} and b.Transcode<>20",
                                   end, GLO.CURRENTLOGIN),
                       OnError::FileError());
    }

    /// The bounds of the user's range need not be entities, and a drop list would show those as blank.
    static void ReadOutermostEntity(const sql::Fragment& end, Variable& entity) {
        SqlPassThrough(entity,
                       sql::format("select {}(EntityID) from DBA.KVEntity where EntityID between {} and {}", end,
                                   GLO.ENTITY1, GLO.ENTITY2),
                       OnError::FileError());
    }

    /// A date before `earliest` or after the period gives way to the `usual` one.
    Level TakeDate(Entry& entry, const std::string& name, const Variable& earliest, const Variable& usual) {
        Variable& date = entry.variable();
        // Fetch also loads the start and end dates that are compared and shown here, so it must
        // come first.
        if (!KVP.Fetch(period) || (date >= earliest && date <= KVP.EndDate))
            return Level::Proceed;
        Message(fmt::format("{} must be between {} and {}", name, Shown(earliest), Shown(KVP.EndDate)), "Warning",
                IconError);
        date.assign(usual.value());
        return StopAt(entry);
    }

    Level TakeOk() {
        // The checks stop at the first refusal, so the user gets one message at a time and the
        // focus lands on the field it is about.
        if (!DatesAreInPeriod() || !FilledIn(required) || !RangesAreInOrder())
            return Level::Stop;
        // Needs a name: a temporary would be gone before RunBatch starts.
        const Progress progress(w, w.progress, w.progress.caption());
        return RunBatch();
    }

    bool DatesAreInPeriod() {
        // Both dates are checked again on OK because TakeDate runs only for a date that is edited.
        if (!KVP.Fetch(period))
            return true;
        for (auto* date : {&w.fromDate, &w.toDate})
            if (!InPeriod(date->value))
                return RefuseAt(*date,
                                fmt::format("Date must be in {} until {} for this period", Shown(KVP.StartDate),
                                            Shown(KVP.EndDate)),
                                IconError);
        return true;
    }

    bool RangesAreInOrder() {
        // Equal bounds pass, so a range may be a single value. A refusal selects the upper bound.
        const auto inOrder = [this](const BoundControl& from, BoundControl& to, const std::string& refusal) {
            return from.variable() <= to.variable() || RefuseAt(to, refusal, IconWarning);
        };
        // TakeDate does not look at To Date when From Date changes. With To Date on the 10th,
        // moving From Date to the 20th is accepted there and refused here.
        return inOrder(w.fromDate, w.toDate, "To Date must be later than or equal with From Date") &&
               inOrder(w.fromType, w.toType, "To Type must be greater than or equal with From Type") &&
               inOrder(w.fromEntity, w.toEntity, "To Entity must be greater than or equal with From Entity") &&
               inOrder(w.fromNo, w.toNo, "To No must be greater than or equal with From No");
    }

    // Gives false in each case, so that a check can return it directly or put it after an "or".
    bool RefuseAt(Control& field, const std::string& refusal, MessageIcon icon) {
        Message(refusal, "Warning", icon);
        w.select(field);
        return false;
    }

    // A deque leaves its elements where they are as more are added, and does not need them to be
    // movable.
    std::deque<FileDropClass> drops_;
};

class BatchPost : public BatchProcess {
public:
    // The batch is held by reference, so RunBatch uses what the window contains when OK is
    // pressed. Only posting requires one.
    explicit BatchPost(BatchPostWindow& shown)
        : BatchProcess("fFABatchPost", shown), batch_(shown.batch.value), batches_(*this, shown.batch) {
        required.emplace_back(shown.batch);
    }

private:
    Level RunBatch() override {
        // Comes before the counts, so a blocked period costs no further queries and changes
        // nothing.
        if (Blocked(PeriodHasDepreciation(period, OnError::Box("Check depreciation in this period = ")),
                    "Cannot post because this period already calculate depreciation. "
                    "Depreciation in this period must be cancelled first."))
            return Level::Stop;
        const sql::Fragment unposted{"a.Void_ = 0 and a.Approved = 1 and a.Posted = 0"};
        const auto waiting = Count(unposted, OnError::Stop());
        // Unapproved transactions are not among the waiting, so they are counted apart and
        // reported as failed. The second count runs only after the first succeeded, so an empty
        // result here stands for a failure of either.
        const auto unapproved =
            waiting ? Count({"a.Void_ = 0 and a.Approved = 0 and a.Posted = 0"}, OnError::Stop()) : std::nullopt;
        if (!unapproved)
            return Level::Stop;
        return RunAndReport(sql::format("NORESULTCALL DBA.FA_BatchPost({}, {}, {}, {}, {})", RangesAndLogin(), batch_,
                                        GLO.DEPRECIATEFROMLEGACY, w.fromEntity.value, w.toEntity.value),
                            OnError::FileError(), unposted, *waiting, *unapproved, "posted");
    }

    const Variable& batch_;
    BatchDrop batches_;
};

class BatchUnpost : public BatchProcess {
public:
    explicit BatchUnpost(BatchUnpostWindow& shown) : BatchProcess("fFABatchUnpost", shown) {}

private:
    Level RunBatch() override {
        // Posted transactions are the ones waiting here, and those still posted afterwards count
        // as failed. No second group is counted, hence the 0 below.
        const sql::Fragment posted{"a.Approved = 1 and a.Posted = 1"};
        const auto waiting = Count(posted, OnError::FileError());
        if (!waiting)
            return Level::Stop;
        return RunAndReport(sql::format("NORESULTCALL DBA.FA_BatchUnpost({}, {}, {})", RangesAndLogin(),
                                        w.fromEntity.value, w.toEntity.value),
                            OnError::Stop(), posted, *waiting, 0, "unposted");
    }
};

} // namespace

void FFABATCHPOST() {
    // The window comes first because the process keeps references to its fields.
    BatchPostWindow w;
    BatchPost(w).Run();
}

void FFABATCHUNPOST() {
    BatchUnpostWindow w;
    BatchUnpost(w).Run();
}

} // namespace kestrova::ruzol
