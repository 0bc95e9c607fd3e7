#pragma once

#include "ruzol/windows/list_window.h"

namespace kestrova::ruzol {

/// What stands on the tab that lists the remarks of a transaction, or of a transfer line.
struct RemarksPane {
    RemarksPane(Variable& number, Variable& text)
        : list("?LIST", {{"No", "@n-14", number}, {"Remarks", "@s255", text}}) {}

    Item contents() { return column(list, row(update.items(), stretch())); }

    List list;
    UpdateButtons update{UpdateButtons::Icons};
};

struct TransactionRemarkWindow : FormWindow {
    TransactionRemarkWindow(const FileManager& table, Variable& text)
        : FormWindow("Update the " + table.Table() + " File"), remarks(text, "Remarks:", "@s1000", {.width = 60}) {
        arrangeGeneral(form(remarks));
    }

    TextBox remarks;
};

} // namespace kestrova::ruzol
