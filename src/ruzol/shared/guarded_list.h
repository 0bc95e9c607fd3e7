#pragma once

#include "ruzol/frame/procedure.h"
#include "ruzol/shared/rights.h"

namespace kestrova::ruzol {

/// A list whose update buttons open its form, guarded by the rights that it keeps under its own name: by default
/// those to insert, change and delete.
class GuardedList : public ListProcedure {
public:
    GuardedList(const std::string& procedureName, ListWindow& listWindow, FileManager& table, Call form,
                const std::string& rightsList = "Access|Insert|Change|Delete");

    Rights rights;
};

} // namespace kestrova::ruzol
