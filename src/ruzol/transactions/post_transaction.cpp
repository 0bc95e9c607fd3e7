/*
 * Posts the transaction in FAT to the batch that the user picks, through the database procedure
 * FA_Post. The caller must have FAT on the right row, as nothing here loads it. Init lets the
 * window go on only when the period is known to have no depreciation, and the response at closing
 * tells the caller whether the posting went through.
 */
#include "ruzol/frame/procedure.h"
#include "ruzol/period/period_checks.h"
#include "ruzol/shared/batch_drop.h"
#include "ruzol/transactions/refusals.h"
#include "ruzol/windows/transaction_list.h"

namespace kestrova::ruzol {
namespace {

/// Posts the transaction in FAT to one of the login's batches.
class PostTransaction : public Procedure {
public:
    explicit PostTransaction(PostWindow& w) : Procedure("fFAPost", w), batches_(*this, w.batch) {
        OnAccepted(w.post, [this, &w] { return w.batch.blank() ? StopAt(w.batch) : Post(w.batch.value); });
    }

private:
    Level Init() override {
        const Answer depreciated =
            PeriodHasDepreciation(GLO.CURRENTPERIOD, OnError::Box("Check depreciation in this period = "));
        // A failed probe is neither Yes nor No, so mayPost is false and the window stops without a
        // second box.
        const bool mayPost = RefuseIf(depreciated,
                                      "Cannot post this transaction because this period already calculate "
                                      "depreciation. Depreciation in this period must be cancelled first.",
                                      "Warning", IconWarning);
        return mayPost ? Level::Proceed : Level::Stop;
    }

    Level Post(const std::string& batchId) {
        const bool posted = SqlPassThrough(sql::format("NORESULTCALL DBA.FA_Post({}, {}, {}, {},{})", FAT.SiteID,
                                                       FAT.Sys, GLO.CURRENTLOGIN, batchId, GLO.DEPRECIATEFROMLEGACY),
                                           OnError::Stop());
        // The window closes after a failed posting too; only the response differs.
        Close(posted ? ResponseCompleted : ResponseCancelled);
        return Level::Proceed;
    }

    BatchDrop batches_;
};

} // namespace

void FFAPOST() {
    PostWindow w;
    PostTransaction(w).Run();
}

} // namespace kestrova::ruzol
