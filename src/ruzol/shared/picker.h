#pragma once

#include "ruzol/frame/procedure.h"

namespace kestrova::ruzol {

/// A plain picker: a list without a form and without rights, which leaves the chosen row in its table's buffer.
struct Picker {
    std::string procedureName;
    std::string title;
    FileManager& table;
    std::vector<Column> columns;
    std::vector<Relation> relations{};
    /// Built with sql::format.
    std::string filter{};
    /// The field that the caller has put its value in, where that is not the first column.
    Variable* locate = nullptr;
    bool search = true;
    /// With a sort row that offers every column under its header.
    bool sort = false;
    std::string exit = "E&xit";
};

void RunPicker(const Picker& picker);

} // namespace kestrova::ruzol
