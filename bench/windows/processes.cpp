// What the checks of each process window add to the routines that they guard, as the server spends its time on them.
#include "measuring.h"
#include "sql/session.h"

#include <algorithm>

namespace kestrova::bench {
namespace {

struct Step {
    std::string name;
    void (*procedure)();
    std::string button;
    /// Drop lists, and what is chosen in them.
    std::vector<std::pair<std::string, std::string>> choices{};
};

const Step Post{"batch posting", FFABATCHPOST, "?OK", {{"?BATCHDESC", "Asset transactions"}}};
const Step Unpost{"batch unposting", FFABATCHUNPOST, "?OK"};
const Step Calculate{"calculating depreciation",
                     FFACALCULATEDEPR,
                     "?PROCESS",
                     {{"?JOURNALTYPEDESC", "Depreciation journal"}, {"?BATCHDESC", "Depreciation"}}};
const Step Cancel{"cancelling depreciation", FFACANCELDEPR, "?PROCESS"};
const Step Transfer{"transferring balances", FFATRANSFERBALANCE, "?PROCESS"};
const Step Close{"closing", FACREATE_CLOSEPERIOD, "?CLOSE"};
const Step Reopen{"reopening", FACREATE_REOPENPERIOD, "?OK"};

/// What the server spent on the statements that the window sent between the press of its button and its box.
struct Times {
    double window = 0;
    /// On the calls of the routines alone.
    double routines = 0;
};

Times take(const Step& step) {
    // As the server would have done by itself in the meantime.
    sql::run("vacuum analyze FA_Balance, FA_Trans, GLTRHdr, GLTRDtl");
    User user;
    user.open(step.procedure);
    for (const auto& [drop, text] : step.choices)
        user.choose(drop, text);

    const Statements statements;
    user.press(step.button);
    const Times times{statements.secondsSpentOn(""), statements.secondsSpentOn("call ")};
    if (const Box box = user.answer(); box.icon != IconInfo || box.text.starts_with("0 "))
        throw std::runtime_error(step.name + ": " + box.text);
    return times;
}

/// A step that is quick to undo is taken five times, undone in between, and its least times count, as those of the
/// lists do: the machine's other work may disturb a single try by as much as the checks take.
void measure(const Step& step, const std::string& circumstance = {}, const std::string& undoing = {}) {
    Times times = take(step);
    for (int tries = 1; !undoing.empty() && tries < 5; ++tries) {
        sql::run(undoing);
        const Times again = take(step);
        times = {std::min(times.window, again.window), std::min(times.routines, again.routines)};
    }
    report(step.name + circumstance + " / routine", times.window, times.routines, 1.2);
}

} // namespace

void measureProcesses(const std::string& company) {
    workOn(company);
    measure(Post);
    measure(Unpost);
    take(Post);
    measure(Calculate);
    measure(Cancel);
    take(Calculate);
    measure(Close, ", which also transfers the balances");
    measure(Reopen, {}, "call dba.FACreate_ClosePeriod(2, 1, 'ADMIN')");
    measure(Close, " after the transfer", "call dba.FACreate_ReopenPeriod(2, 'ADMIN')");
    GLO.CURRENTPERIOD = 3;
    measure(Transfer);
}

} // namespace kestrova::bench
