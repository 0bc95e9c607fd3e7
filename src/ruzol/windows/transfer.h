/*
 * Builds the form for a transfer and the form for one of its lines. TransferWindow adds a tab of
 * old and new values and a list of lines to the common transaction form. Its three moves are made
 * of the same controls, one set for the old value and one for the new. The line columns are a
 * function because the pending approvals window uses them too.
 */
#pragma once

#include "ruzol/windows/transaction_form.h"

namespace kestrova::ruzol {

// Defined in a header, so it must stay inline for several source files to include it.
inline std::vector<Column> TransferLineColumns(const std::string& descriptionHeader) {
    return {{"No", "@n-14", FAT4.LineNo},
            {"FA ID", "@s30", FAT4.FA_ID},
            {descriptionHeader, "@s255", FAI.Description},
            {"Qty", "@n10.2", FAT4.Qty},
            {"Unit ID", "@s10", FAI.UnitID}};
}

/// The old or the new department, location or caretaker.
struct MoveValueControls {
    // `description` is a variable of the window's own, named by the caller, and `descriptionShown`
    // displays it. It must be declared before that display, as `id` must be before `lookup`.
    MoveValueControls(Variable& field, const std::string& prompt, const std::string& descriptionName)
        : id(field, prompt, "@s10"), description(descriptionName, characters(50)) {}

    Item line() { return row(id, lookup, descriptionShown); }

    Entry id;
    LookupButton lookup{id};
    Var<std::string> description;
    Display descriptionShown{description, "", "@s50"};
};

// The three fields must come as tick, old and new. "Location" with "LOC" gives the prompt "Old
// Location:" and the description name "LOC:OLDLOCDESC".
struct MoveControls {
    /// The abbreviation is the one in the use-names of the descriptions.
    MoveControls(const std::string& what, const std::string& abbreviation, const Fields& tickedFromTo)
        : box(tickedFromTo[0], "Transfer " + what),
          from(tickedFromTo[1], "Old " + what + ":", "LOC:OLD" + abbreviation + "DESC"),
          to(tickedFromTo[2], "New " + what + ":", "LOC:NEW" + abbreviation + "DESC") {}

    std::vector<Item> lines() { return {box, from.line(), to.line()}; }

    Check box;
    MoveValueControls from;
    MoveValueControls to;
};

struct TransferWindow : TransactionWindow {
    Tab oldNewTab{"?OLDNEW:TAB", "Old and New"};
    MoveControls department{"Department", "DEPT", {FAT.XferDept_, FAT.OldFADept, FAT.NewFADept}};
    MoveControls location{"Location", "LOC", {FAT.XferLoc_, FAT.OldFALoc, FAT.NewFALoc}};
    MoveControls caretaker{"Caretaker", "CARE", {FAT.XferCaretaker_, FAT.OldCaretakerID, FAT.NewCaretakerID}};

    List lines{"?LIST:2", TransferLineColumns("FA Description")};
    // The inherited remarks pane already has a "?LIST" and a set of update buttons, so the list of
    // lines and its buttons carry ":2".
    UpdateButtons lineButtons{UpdateButtons::Icons, ":2"};

    TransferWindow() : TransactionWindow(Transfer) {
        // The list of lines and its three buttons start out disabled and have to be enabled before
        // lines can be entered.
        disable({lines, lineButtons.insert, lineButtons.change, lineButtons.remove});
        arrangeTransaction(
            {generalPage(), oldNewTab(form(department.lines(), location.lines(), caretaker.lines())), ratesPage()},
            column(lines, row(lineButtons.items(), stretch())));
    }
};

struct TransferLineWindow : FormWindow {
    // Used in place of the inherited `sheet`, as `generalTab` is in place of `general`; those two
    // are not arranged in this window.
    Sheet tabs{"?SHEET1"};
    Tab generalTab{"?TAB1", "General"};
    Entry asset{FAT4.FA_ID, "FA ID:", "@s30"};
    LookupButton assetLookup{asset};
    Local<Entry> description{"?LOC:FA_DESC", "Description:", "@s50", {.disabled = true}};
    Entry quantity{FAT4.Qty, "Qty:", "@n10.2", {.disabled = true}};
    Local<Display> unit{"?LOC:UNITID", "", "@s5"};
    Entry remark{FAT4.Remarks, "Remarks:", "@s25"};

    Tab remarksTab{"?TAB2", "Additional Remarks"};
    // Bound to KVAD, while the transaction's own remarks use KVAR, so the two lists do not share
    // variables.
    RemarksPane remarks{KVAD.Number, KVAD.Remarks};

    TransferLineWindow() : FormWindow("Update Records...") {
        arrange(column(tabs(generalTab(form(row(asset, assetLookup), description, row(quantity, unit), remark)),
                            remarksTab(remarks.contents())),
                       buttons(ok, cancel)));
    }
};

} // namespace kestrova::ruzol
