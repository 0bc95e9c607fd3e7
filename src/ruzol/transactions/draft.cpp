/*
 * Keeps a new transaction as a row marked Draft = 1: Begin inserts it and notes its SiteID and
 * Sys, Write updates it, and Discard deletes by those noted keys, so it does nothing until a Begin
 * has succeeded.
 */
#include "ruzol/transactions/draft.h"

#include "ruzol/shared/pass_through.h"

namespace kestrova::ruzol {

bool Draft::Begin() {
    const RecordImage typed = FAT.Save();
    const std::string number = FAT.TrNo;
    for (Variable& given : Fields{FAT.Sys, FAT.TrNo, FAT.EntryTime_DATE, FAT.EntryTime_TIME})
        given.clear();
    FAT.Draft = 1;
    if (!FAT.Insert()) {
        // The fields were cleared only for the insert, so a failure gives back what was typed.
        FAT.Restore(typed);
        return false;
    }
    FAT.TrNo = number;
    siteId_ = FAT.SiteID;
    sys_ = FAT.Sys;
    return true;
}

bool Draft::Write() {
    const bool unnumbered = FAT.TrNo.blank();
    if (!FAT.Update())
        return false;
    if (unnumbered)
        FAT.TrNo.clear();
    written_ = FAT.Draft == 1;
    return true;
}

void Draft::Discard() const {
    // If the connection has failed, the draft is an orphan and the next connection removes it.
    if (sys_ != 0)
        SqlPassThrough(
            sql::format("delete from DBA.FA_Trans where SiteID = {} and Sys = {} and Draft = 1", siteId_, sys_),
            OnError::Ignore());
}

} // namespace kestrova::ruzol
