#pragma once

#include "ruzol/shared/rights.h"
#include "ruzol/windows/remarks.h"
#include "wemba/sql_list.h"

namespace kestrova::ruzol {

/// The remarks of the transaction in FAT, or of the transfer line in FAT4, on a tab of its form. The list follows the
/// key in that buffer, and hands it to the remark form in the context globals.
///
/// The form loads the current period into KVP in its Init, and has the rights "Insert Remarks", "Change Remarks" and
/// "Delete Remarks".
class RemarksList : public QBRSQL1 {
public:
    enum Owner { OfTransaction, OfTransferLine };

    RemarksList(WindowManager& manager, RemarksPane& pane, Rights& rights, Owner owner);

private:
    void Open() override;
    void AfterEvent() override { FollowOwner(); }
    bool CallUpdate(RequestCode request) override;

    void FollowOwner();

    RemarksPane& pane_;
    Owner owner_;
    std::string filter_;
};

} // namespace kestrova::ruzol
