// Closing the current period, and reopening it.
#include "ruzol/period/period_checks.h"
#include "ruzol/period/process.h"
#include "ruzol/windows/period_end.h"

namespace kestrova::ruzol {
namespace {

// The statuses of a period.
constexpr int Opened = 0;
// These numbers are compared with FA_Status and handed to FACreate_ClosePeriod as they stand, so
// they must agree with what the database stores.
constexpr int Closed = 1;
constexpr int ClosedPermanently = 2;

/// Whether the query finds something, which is then refused in these words, or fails.
bool Finds(const std::string& query, const std::string& refusal) {
    // Blocked also gives true when the query fails, so a check that could not be asked stops the
    // closing instead of letting it through.
    return Blocked(Probe(query, OnError::Box()), refusal, "Failed", IconError);
}

/// What keeps a period from being closed. Each check shows its own refusal or failure, and then gives true.
class ClosingChecks {
public:
    // Closing asks the other statuses to be anything but 0, so 1 and 2 both pass. Closing
    // permanently asks for exactly 2, so a status of 1 that would do for an ordinary closing still
    // blocks. A wanted status other than Closed is treated as permanent.
    ClosingChecks(int period, int wanted)
        : period_(period),
          closed_(wanted == Closed ? "closed" : "closed permanently"), fallsShort_{wanted == Closed ? "= 0" : "<> 2"} {}

    bool WorkIsLeft() const {
        // The first check that blocks ends the chain, so the user gets one refusal at a time and
        // the order decides which. The two depreciation checks are skipped where the module's own
        // rules are switched off.
        return (UsesFAModule() && (LacksDepreciation() || DepreciationIsOutdated())) || HasUnapproved() ||
               HasUnposted() || InventoryIsOpen() || LacksNextPeriod() || PreviousPeriodIsOpen();
    }

    // Kept apart from WorkIsLeft so that ClosePeriod can put up its progress line in between.
    bool JournalsAreWrong() const { return LedgerDiffers() || LacksJournals(); }

private:
    bool LacksDepreciation() const {
        const Answer depreciated = PeriodHasDepreciation(period_, OnError::Box("Check depreciation in this period = "));
        if (depreciated == Answer::No)
            Message("FA module can't be closed.|Please calculate depreciation first!", "Warning", IconError);
        // Only a clear Yes passes. A failed query blocks as well, without the advice to calculate,
        // which would not fit.
        return depreciated != Answer::Yes;
    }

    // Compares the last logged calculation of this period with its newest transaction that is not
    // a draft. An entry made after the calculation is not covered by it, so the period has to be
    // calculated again.
    bool DepreciationIsOutdated() const {
        // As texts, which keep the fractions of a second.
        Var<std::string> lastRun;
        // Texts sort like times only while the database writes the largest unit first and with a
        // fixed width: "10:00:00.250" then comes before "10:00:00.500".
        Var<std::string> lastEntry;
        // If either query fails the period counts as outdated, and the second is not sent once the
        // first has failed.
        if (!SqlPassThrough(lastRun,
                            sql::format("select first EventDate from DBA.KVExceptionLog "
                                        "where submenu='Calculate Depreciation' and EventStatus=0 "
                                        "and DBA.KVLog_SubInt(EventStr,'period','(')={} order by sys desc",
                                        period_),
                            OnError::FileError()) ||
            !SqlPassThrough(lastEntry,
                            sql::format("select first EntryTime from DBA.FA_Trans as a "
                                        "where a.PeriodID={} and a.Draft=0 order by Entrytime desc",
                                        period_),
                            OnError::FileError()))
            return true;
        // Without transactions nothing can be outdated. The comparison is strict, so equal times
        // are refused, and so is a period with transactions but no logged run, because a blank
        // text is not greater than a time.
        if (lastEntry.blank() || lastRun > lastEntry)
            return false;
        Message(fmt::format("FA module can't be {} because last entry time transaction is greater than last "
                            "depreciation.|Please calculate depreciation again!",
                            closed_),
                "Warning", IconError);
        return true;
    }

    /// In the database's words, which name the first of them.
    bool HasUnapproved() const {
        Var<std::string> refusal;
        if (!SqlPassThrough(refusal, sql::format("select DBA.unapproved_refusal({})", period_), OnError::Box()))
            return true;
        // A blank answer means that nothing is waiting. A failed call never gets here, as it has
        // already returned true above.
        if (refusal.blank())
            return false;
        Message(refusal, "Failed", IconError);
        return true;
    }

    // Uses the same conditions and transaction codes as HasUnpostedTransactions in the
    // calculation. Drafts and voided rows hold up neither, and a code changed in one place only
    // would make the two disagree.
    bool HasUnposted() const {
        return Finds(sql::format("Select 1 from DBA.FA_Trans "
                                 "where PeriodID={} and Posted=0 and Void_=0 and Draft=0 and transcode in (1,3,5,6)",
                                 period_),
                     "There are some transactions that have not been posted.|"
                     "They should be posted before closing period");
    }

    // A period without a row gives no result and is not refused here.
    bool InventoryIsOpen() const {
        return Finds(sql::format("select 1 from DBA.KVPeriod where PeriodID={} and IN_Status {}", period_, fallsShort_),
                     fmt::format("Inventory application have not been {}.", closed_));
    }

    // Finds refuses when a row comes back, so the query turns the missing period into a row.
    // Period numbers are taken to be consecutive: closing 202 needs a row for 203.
    bool LacksNextPeriod() const {
        return Finds(
            sql::format("select 1 where not exists(select 1 from DBA.KVPeriod where PeriodID={})", period_ + 1),
            "Next Accounting Period has not been set.");
    }

    // Closing 202 looks at 201. Where 201 has no row, as for the first period, nothing is found
    // and the closing may go on.
    bool PreviousPeriodIsOpen() const {
        return Finds(
            sql::format("select 1 from DBA.KVPeriod where PeriodID={} and FA_Status {}", period_ - 1, fallsShort_),
            fmt::format("Previous period has not been {}.", closed_));
    }

    /// Both currencies and both sides of the depreciation journals, against the sums that the database keeps of the
    /// period's balances. The closing routine asks the same once more under the books' lock.
    bool LedgerDiffers() const {
        return Finds(
            sql::format("select 1 where DBA.depreciation_differs({})", period_),
            "Depreciation is not calculated properly, please cancel and calculate depreciation for this period");
    }

    /// A posted transaction whose journal is gone or has lost its lines.
    bool LacksJournals() const {
        // The function gives a number, and a single such posting is enough to refuse.
        return Finds(sql::format("select 1 where DBA.unjournalled_postings({}) > 0", period_),
                     "Some journals of posted FA Transaction is not created. Please cancel and create FA journals");
    }

    int period_;
    std::string closed_;
    /// What a status is when it is less closed than this period is to be.
    sql::Fragment fallsShort_;
};

// Both buttons run the same ClosePeriod and differ only in the status they pass. A button can be
// hidden by the user's rights and, separately, disabled by the status the period already has.
class Closing : public Process {
public:
    explicit Closing(ClosePeriodWindow& shown)
        : Process("FACreate_ClosePeriod", shown, "Access|Close|Close Permanent"), w(shown) {
        // The names are entries of the rights list given to Process above and must be spelled the
        // same.
        rights.Hides("Close", w.closeButton);
        rights.Hides("Close Permanent", w.permanent);
        OnAccepted(w.closeButton, [this] { return ClosePeriod(Closed); });
        OnAccepted(w.permanent, [this] { return ClosePeriod(ClosedPermanently); });
    }

private:
    Level Init() override {
        // Status 0 leaves both buttons usable, 1 leaves only the permanent closing, and 2 leaves
        // neither. Without a period row both stay as the window defines them.
        if (KVP.Fetch(period)) {
            w.closeButton.disable(KVP.FA_Status != Opened);
            w.permanent.disable(KVP.FA_Status == ClosedPermanently);
        }
        return Level::Proceed;
    }

    // The balance update runs only after both groups of checks have passed, and the closing
    // routine only after that update has succeeded. A failure at any step ends the window as
    // cancelled.
    Level ClosePeriod(int status) {
        const ClosingChecks checks(period, status);
        if (checks.WorkIsLeft())
            return GiveUp();

        // Created after the first checks, so their refusals appear without a progress line. Its
        // destructor restores the line on each return below.
        Progress progress(w, w.progress, "Checking FA journals is on progress...");
        if (checks.JournalsAreWrong())
            return GiveUp();

        progress.Show("Checking FA transactions is on progress...");
        if (!SqlPassThrough(sql::format("NoResultCall DBA.FA_UpdateBalanceB4Closing({})", period), OnError::Box()))
            return GiveUp();

        progress.Show("Closing FA is on progress...");
        return Conclude(
            sql::format(R"(NoResultCall "DBA".FACreate_ClosePeriod({},{},{}))", period, status, GLO.CURRENTLOGIN),
            OnError::Box(), fmt::format("Success : Closing Accounting Period {}", period), "Close Period");
    }

    ClosePeriodWindow& w;
};

class Reopening : public Process {
public:
    explicit Reopening(ReopenPeriodWindow& shown) : Process("FACreate_ReopenPeriod", shown), w(shown) {
        OnAccepted(w.ok, [this] { return Reopen(); });
    }

private:
    Level Init() override {
        // The status is looked at only if the row was read. The button works for status 1 alone
        // then, so a permanently closed period cannot be reopened from here.
        w.ok.disable(KVP.Fetch(period) && KVP.FA_Status != Closed);
        return Level::Proceed;
    }

    Level Reopen() {
        // Periods are reopened from the latest backwards: 202 stays closed while 203 has status 1
        // or 2. A following period that has no row is no hindrance.
        if (Finds(sql::format("select 1 from DBA.KVPeriod where PeriodID={} and FA_Status <> 0", period + 1),
                  "Next period has to be reopened first."))
            return GiveUp();
        // The suite hands this routine the period as a text.
        return Conclude(
            sql::format(R"(NoResultCall "DBA".FACreate_ReopenPeriod({},{}))", std::to_string(period), GLO.CURRENTLOGIN),
            OnError::Box(), fmt::format("Success : Re-opening Accounting Period {}", period), "Reopen Period");
    }

    ReopenPeriodWindow& w;
};

} // namespace

void FACREATE_CLOSEPERIOD() {
    // The window is declared first because the process keeps a reference to it.
    ClosePeriodWindow w;
    Closing(w).Run();
}

void FACREATE_REOPENPERIOD() {
    ReopenPeriodWindow w;
    Reopening(w).Run();
}

} // namespace kestrova::ruzol
