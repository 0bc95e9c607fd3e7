#pragma once

#include "ruzol/windows/list_window.h"

namespace kestrova::ruzol {

/// What stands on the tab that lists the remarks of an asset, a transaction or a transfer line.
struct RemarksPane {
    RemarksPane(Variable& number, Variable& text)
        : list("?LIST", {{"No", "@n-14", number}, {"Remarks", "@s255", text}}) {}

    Item contents() { return column(list, row(update.items(), stretch())); }

    List list;
    UpdateButtons update{UpdateButtons::Icons};
};

struct RemarkWindow : FormWindow {
    RemarkWindow(const std::string& file, Variable& text)
        : FormWindow("Update the " + file + " File"), remarks(text, "Remarks:", "@s1000", {.width = 60}) {
        arrangeGeneral(form(remarks));
    }

    TextBox remarks;
};

} // namespace kestrova::ruzol
