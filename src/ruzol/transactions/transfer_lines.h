#pragma once

#include "ruzol/windows/structure.h"
#include "sql/literal.h"
#include "wemba/sql_list.h"

namespace kestrova::ruzol {

/// The lines of the transfer in FAT, with their assets. The list follows the key in that buffer.
class TransferLines : public QBRSQL1 {
public:
    TransferLines(WindowManager& manager, List& list) : QBRSQL1(manager, list, FAT4) {
        AddRelation({FAI, {FAT4.FA_ID}});
    }

private:
    void Open() override {
        FollowTransfer();
        QBRSQL1::Open();
    }

    void AfterEvent() override { FollowTransfer(); }

    void FollowTransfer() {
        const std::string filter = sql::format("FAT4.SiteID = {} and FAT4.Sys = {}", FAT.SiteID, FAT.Sys);
        if (filter == filter_)
            return;
        SetGlobalFilter(filter_ = filter);
        // A search that was meant for one transfer must not hide lines of the next.
        if (!SearchText().empty())
            Search({});
    }

    std::string filter_;
};

} // namespace kestrova::ruzol
