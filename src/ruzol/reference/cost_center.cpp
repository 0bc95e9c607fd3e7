/*
 * Fills a cost center drop from the dimension named in the setup row, and warns if that dimension
 * is empty.
 */
#include "ruzol/reference/cost_center.h"

#include "ruzol/shared/pass_through.h"

namespace kestrova::ruzol {

// The filter holds the field's name, not its value, so it follows the setup row in the buffer.
CostCenterDrop::CostCenterDrop(WindowManager& form, Drop& drop, const IntField& dimension, IntField& ccNo)
    : FileDropClass(form, drop, GLC8, GLC8.Description, GLC8.CC_ID,
                    fmt::format("GLC8:CC_No = {} and GLC8:Closed = 0", dimension.name())),
      dimension_(dimension) {
    AddUpdateField(GLC8.CC_No, ccNo);
}

void CostCenterDrop::Open() {
    // Must come first, because it reads the setup row that the filter depends on.
    CostCenterSetupCheck();
    FileDropClass::Open();
}

void CostCenterDrop::CostCenterSetupCheck() const {
    if (!FAS.Fetch(1) || Probe(sql::format("select first 1 from DBA.GLCostCenter where CC_No = {}", dimension_),
                               OnError::Ignore()) != Answer::Yes)
        Message("Calculate depreciation is incomplete,|because some records don't have cost centerID");
}

} // namespace kestrova::ruzol
