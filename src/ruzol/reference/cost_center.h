#pragma once

#include "ruzol/windows/structure.h"
#include "wemba/file_drop.h"

namespace kestrova::ruzol {

/// The cost center of a category, group, location or department: one of the open ones of the dimension that the setup
/// row gives that classification. As the form opens it warns when that dimension has none at all.
class CostCenterDrop : public FileDropClass {
public:
    /// `dimension` is the classification's field of FA_Setup. The drop is bound to the record's CCID.
    CostCenterDrop(WindowManager& form, Drop& drop, const IntField& dimension, IntField& ccNo);

private:
    void Open() override;
    void CostCenterSetupCheck() const;

    const IntField& dimension_;
};

} // namespace kestrova::ruzol
