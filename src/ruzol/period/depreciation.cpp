// Calculating the current period's depreciation, and cancelling it.
#include "ruzol/period/period_checks.h"
#include "ruzol/period/process.h"
#include "ruzol/period/rate_picker.h"
#include "ruzol/shared/batch_drop.h"
#include "ruzol/windows/period_end.h"

#include <algorithm>

namespace kestrova::ruzol {
namespace {

/// Does not open in a closed period.
class DepreciationProcess : public Process {
public:
    using Process::Process;

private:
    // The question is asked only where the module's own rules are on. A check that fails also
    // stops the procedure, since Blocked counts it as an obstacle.
    Level Prepare() override {
        const bool refused = UsesFAModule() && Blocked(IsClosed(), "Cannot calculate depreciation in closed period");
        return refused ? Level::Stop : Level::Proceed;
    }

    Answer IsClosed() const {
        // Both closings count, the ordinary one (1) and the permanent one (2).
        return Probe(sql::format("select 1 where exists(select * from DBA.KVPeriod "
                                 "where FA_Status in (1,2) and PeriodID = {})",
                                 period),
                     OnError::Box("Check period = "));
    }
};

// The accepted date goes into JournalDate, which decides the rate proposed for a journal type and
// the rates the picker offers. Process then checks the fields and the period's transactions and
// journals before it hands everything to one stored routine.
class Calculation : public DepreciationProcess {
public:
    explicit Calculation(CalculateDepreciationWindow& shown)
        : DepreciationProcess("fFACalculateDepr", shown), w(shown) {
        // The filter of the drop tests GLJU:LoginID, so GLJU has to be joined to the journal types
        // through their key.
        journalTypes_.AddRelation({GLJU, {GLJ.JournalType}});
        OnAccepted(w.date, [this] { return TakeDate(); });
        OnAccepted(w.journalType, [this] { ProposeRateId(); });
        // Typed entry and lookup button share FABROWSEKVPERIOD, whose filter reads JournalDate.
        // Init sets that date before the user can reach either.
        OnEdited(w.rateId, [this] { return LookupUnknown(w.rateId, KVX3, KVX3.XRPeriod, FABROWSEKVPERIOD); });
        AddLookup(w.rateLookup, KVX3.XRPeriod, FABROWSEKVPERIOD);
        OnAccepted(w.process, [this] { return Calculate(); });
    }

private:
    Level Init() override {
        KVP.Fetch(period);
        // Proposes today, moved to the nearest end of the period if it lies outside. For a period
        // from 1 to 31 March, 15 April gives 31 March, 10 February gives 1 March and 20 March
        // stays. KVP must have been fetched first, as InPeriod relies on it too.
        w.date.value = std::min(std::max(Date::today(), KVP.StartDate.get()), KVP.EndDate.get());
        JournalDate = w.date.value;
        return Level::Proceed;
    }

    Level TakeDate() {
        if (!InPeriod(w.date.value)) {
            // Emptying the field also keeps Calculate from running on a refused date, because
            // FilledIn requires it. JournalDate keeps the last date that was accepted.
            w.date.value.clear();
            return StopAt(w.date);
        }
        JournalDate = w.date.value;
        return Level::Proceed;
    }

    // Takes the exchange rate type from the GLJ buffer of the chosen journal type. If several
    // rates cover the date, the lowest ID wins: on 20 March, rate 7 for 1 to 31 March comes before
    // rate 9 for 15 March to 15 April.
    void ProposeRateId() {
        const std::string query = sql::format("select first XRPeriod from DBA.KVXRPeriod "
                                              "where XRType = {} and {} between Date1 and Date2 order by XRPeriod",
                                              GLJ.XRType, JournalDate);
        if (!SqlPassThrough(DUM.ResultLong, query, OnError::FileError()))
            return;
        // Neither a failed query nor an empty result touches the rate ID that is already in the
        // field.
        if (DUM.ResultLong.blank())
            Message("There is no appropriate Rate ID for this TrType.", "Warning", IconInfo);
        else
            w.rateId.value = DUM.ResultLong;
    }

    Level Calculate() {
        // The rate ID is not among the required fields, so it can reach the routine blank.
        if (!FilledIn({w.date, w.journalType, w.batch}))
            return Level::Stop;
        const Progress progress(w, w.progress, "Processing... Please Wait...");
        // Returns Stop without closing the window, so the entries are kept. Posted journals,
        // checked next, end the window through GiveUp.
        if (Blocked(HasUnpostedTransactions(),
                    "Cannot calculate depreciation for this period because one or more transactions are not posted"))
            return Level::Stop;
        if (Blocked(HasPostedJournals(), "Cannot calculate depreciation for this period because depreciation journals "
                                         "have been posted. Depreciation journals must be unposted first."))
            return GiveUp();
        // The arguments are matched by position, so their order has to follow the routine's
        // parameters.
        return Conclude(sql::format("NORESULTCALL DBA.FA_CalculateDepr({}, {}, {}, {}, {}, {}, {}, {})",
                                    GLO.CURRENTSITEID, period, w.date.value, w.journalType.value, w.batch.value,
                                    w.rateId.value, GLO.CURRENTLOGIN, GLO.DEPRECIATEFROMLEGACY),
                        OnError::Box("Calculate Depreciation = "), "Process completed", "Calculate Depreciations");
    }

    Answer HasUnpostedTransactions() const {
        return Probe(sql::format("select first 1 from DBA.FA_Trans where PeriodID = {} and Void_ = 0 "
                                 "and Draft = 0 and Transcode in (1,3,5,6) and Posted = 0 order by 1",
                                 period),
                     OnError::Box("Check unposted transaction = "));
    }

    /// Only the entities that have an asset to depreciate count: one that is not disposed of before a later month.
    Answer HasPostedJournals() const {
        // A day number less its day of the month is the last day of the month before, so the
        // comparison goes by whole months. With a calculation date of 20 March, an asset disposed
        // of on 31 March gives the end of February on both sides and does not count, while one
        // disposed of on 1 April gives 31 March and does.
        return Probe(
            sql::format("select first 1 from DBA.GLTRHdr where PeriodID = {0} "
                        "and Remarks = '*FA-Depreciation' and Posted = 1 and EntityID in ("
                        "select distinct a.EntityID from DBA.FA_Item as a "
                        "join DBA.FA_GLGroupDtl as b on a.GLGroupID = b.ID and a.EntityID = b.EntityID "
                        "where a.Added = 1 and (a.Disposed = 0 or (a.Disposed = 1 and "
                        "(days(a.date_disposed)-datepart(Day,a.date_disposed)) > (days({1})-datepart(Day,{1})))) "
                        "and a.UnderCons = 0 and a.Depreciate = 1) order by 1",
                        period, w.date.value),
            OnError::Box("Check depreciation journals = "));
    }

    // Stands before the two drops because their initialisers use it, and members are initialised
    // in the order of declaration.
    CalculateDepreciationWindow& w;
    FileDropClass journalTypes_{
        *this,
        w.journalType,
        GLJ,
        GLJ.Description,
        GLJ.JournalType,
        "GLJU:LoginID = Glo:CurrentLogin AND GLJ:System_ = 0 AND GLJ:Numbering <> 1 AND GLJ:Budget_ = 0"};
    BatchDrop batches_{*this, w.batch};
};

// Inherits the refusal to open in a closed period, and adds that the depreciation of later periods
// has to be cancelled first.
class Cancellation : public DepreciationProcess {
public:
    explicit Cancellation(CancelDepreciationWindow& shown) : DepreciationProcess("fFACancelDepr", shown), w(shown) {
        OnAccepted(w.process, [this] { return Cancel(); });
    }

private:
    Level Cancel() {
        // The journals are asked about only if the next period raises no obstacle, so one refusal
        // is shown at most. Either one ends the window before the routine is called.
        if (Prevents(NextPeriodHasDepreciation(period), "depreciation in the next period have been calculated. "
                                                        "Depreciation in the next period must be cancelled first.") ||
            Prevents(HasPostedJournals(), "depreciation journal already posted"))
            return GiveUp();
        const Progress progress(w, w.progress, "Processing... Please wait...");
        return Conclude(sql::format("NORESULTCALL DBA.FA_CancelDepr({})", period),
                        OnError::Box("Cancel Depreciation = "), "Process Done", "Cancel Depreciation");
    }

    // Supplies the opening of the sentence, so each reason has to read on from "because". A failed
    // question prevents the cancelling as well.
    static bool Prevents(Answer obstacle, const std::string& reason) {
        return Blocked(obstacle, "Cannot cancel depreciation for this period because " + reason, "Cancel Depreciation");
    }

    // Looks at the journals of all entities, whereas the check in Calculation leaves out those
    // without an asset to depreciate.
    Answer HasPostedJournals() const {
        return Probe(sql::format("select count(*) from DBA.GLTrHdr "
                                 "where PeriodID = {} and Remarks = '*FA-Depreciation' and Posted = 1",
                                 period),
                     OnError::Box("Check depreciation journal = "));
    }

    CancelDepreciationWindow& w;
};

} // namespace

void FFACALCULATEDEPR() {
    CalculateDepreciationWindow w;
    Calculation(w).Run();
}

void FFACANCELDEPR() {
    CancelDepreciationWindow w;
    Cancellation(w).Run();
}

} // namespace kestrova::ruzol
