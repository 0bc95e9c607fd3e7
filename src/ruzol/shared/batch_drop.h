#pragma once

#include "ruzol/windows/structure.h"
#include "wemba/file_drop.h"

namespace kestrova::ruzol {

/// Offers the ledger's batches that the login may use.
class BatchDrop : public FileDropClass {
public:
    BatchDrop(WindowManager& manager, Drop& drop)
        : FileDropClass(manager, drop, GLB2, GLB2.Description, GLB2.BatchID, "GLBU:LoginID = Glo:CurrentLogin") {
        AddRelation({GLBU, {GLB2.BatchID}});
    }
};

} // namespace kestrova::ruzol
