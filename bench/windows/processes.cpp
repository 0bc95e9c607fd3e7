// What the checks of each process window add to the routines that they guard.
#include "measuring.h"
#include "sql/session.h"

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

struct Times {
    /// From the press of the button to the box that tells of success.
    double window = 0;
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
    Times times{seconds([&] { user.press(step.button); })};
    if (const Box box = user.answer(); box.icon != IconInfo || box.text.starts_with("0 "))
        throw std::runtime_error(step.name + ": " + box.text);
    for (const auto& call : statements.containing(": call "))
        times.routines += call.seconds;
    return times;
}

void measure(const Step& step, const std::string& circumstance = {}) {
    const Times times = take(step);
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
    measure(Reopen);
    measure(Close, " after the transfer");
    GLO.CURRENTPERIOD = 3;
    measure(Transfer);
}

} // namespace kestrova::bench
