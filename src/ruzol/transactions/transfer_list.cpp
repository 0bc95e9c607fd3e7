/*
 * Runs the list of transfers on the shared transaction browse, putting the transfer's own tests in
 * front of voiding and approving.
 */
#include "ruzol/transactions/transaction_browse.h"
#include "ruzol/transactions/transfer_checks.h"

namespace kestrova::ruzol {
namespace {

class TransferList : public TransactionBrowse {
public:
    using TransactionBrowse::TransactionBrowse;

private:
    bool MayVoid() override { return TransferMayBeVoided(); }
    bool MayApprove() override { return TransferLineTests(); }
};

} // namespace

void TFATRANSFER() {
    RunTransactionList<TransferList>(Transfer);
}

} // namespace kestrova::ruzol
