/*
 * Opens the account list under several procedure names, with the same columns and the same
 * restriction to the current detail row. Each entry point passes its own name and a chart buffer
 * to one builder.
 */
#include "ruzol/reference/group_accounts.h"
#include "ruzol/shared/picker.h"

namespace kestrova::ruzol {
namespace {

/// Offers the accounts that suit the detail row in the FAG1 buffer.
Picker AccountPicker(std::string procedureName, GLCOA& chart) {
    // The columns and the filter must use the same buffer. The filter is made from the detail row
    // as it is at this moment, so the row has to be filled before a picker is called.
    return {.procedureName = std::move(procedureName),
            .title = "Select Account Code",
            .table = chart,
            .columns = {{"Account Code", "@s100", chart.Code},
                        {"Entity ID", "@s10", chart.EntityID},
                        {"Description", "@s100", chart.LongDesc}},
            .filter = DetailRowFilter(chart),
            .sort = true};
}

} // namespace

void SELECTFAGLCOANEW() {
    RunPicker(AccountPicker("SelectFAGLCOANew", GLC7));
}

void SELECTFAGLCOANEW2() {
    RunPicker(AccountPicker("SelectFAGLCOANew2", GLC));
}

void SELECTFAGLCOANEW3() {
    RunPicker(AccountPicker("SelectFAGLCOANew3", GLC2));
}

void SELECTFAGLCOANEW4() {
    RunPicker(AccountPicker("SelectFAGLCOANew4", GLC3));
}

void SELECTFAGLCOANEW6() {
    RunPicker(AccountPicker("SelectFAGLCOANew6", GLC1));
}

void SELECTFAGLCOANEW7() {
    RunPicker(AccountPicker("SelectFAGLCOANew7", GLC11));
}

void FABROWSEGLCOA() {
    // Shares GLC7 with SELECTFAGLCOANEW, but locates by COAID, turns sorting off and has an exit
    // button.
    Picker picker = AccountPicker("FABrowseGLCOA", GLC7);
    picker.locate = &GLC7.COAID;
    picker.sort = false;
    picker.exit = "Exit";
    RunPicker(picker);
}

} // namespace kestrova::ruzol
