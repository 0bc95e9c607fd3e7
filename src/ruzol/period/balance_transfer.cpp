/*
 * Transfers the balances of a period through a database routine when the user accepts the window.
 * The next period is checked on each acceptance, and depreciation already calculated there stops
 * the transfer before the routine is called.
 */
#include "ruzol/period/period_checks.h"
#include "ruzol/period/process.h"
#include "ruzol/windows/period_end.h"

namespace kestrova::ruzol {

void FFATRANSFERBALANCE() {
    TransferBalanceWindow w;
    Process process("fFATransferBalance", w);
    process.OnAccepted(w.process, [&] {
        if (Blocked(NextPeriodHasDepreciation(process.period),
                    "Cannot transfer balance because depreciation in the next period have been calculated. "
                    "Depreciation in the next period must be cancelled first."))
            return Level::Stop;
        return process.Conclude(sql::format("NORESULTCALL DBA.FA_TransferBalance({})", process.period), OnError::Stop(),
                                "Process completed", "Transfer Balances");
    });
    process.Run();
}

} // namespace kestrova::ruzol
