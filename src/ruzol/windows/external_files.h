/*
 * Lists the files attached to an asset, with a preview and a button to execute, and edits one such
 * entry. The list takes its file columns from FAE but the item's ID and description from FAI; the
 * form takes the item ID from FAE itself.
 */
#pragma once

#include "ruzol/windows/list_window.h"

namespace kestrova::ruzol {

struct ExternalFileListWindow : ListWindow {
    Display itemId{FAI.FA_ID, "Item ID :", "@s30", {.promptName = "?ITEMID"}};
    Display itemDescription{FAI.Description, "", "@s255", {.width = 40}};
    Image preview{"?IMAGE1"};
    Button execute{"?EXECUTE_BUTTON", "Execute"};

    ExternalFileListWindow()
        : ListWindow("Browse Records...",
                     {{.header = "No_", .picture = "@n-14", .source = FAE.No_, .fixed = true},
                      {.header = "Path_", .picture = "@s255", .source = FAE.Path_, .fixed = true}},
                     {.search = false, .update = UpdateButtons::Hidden}) {
        // Leaves out header(), which other lists here place on top; this list also turns search
        // off.
        arrange(column(list, row(itemId, itemDescription, stretch()), preview, buttonBar(execute)));
    }
};

struct ExternalFileFormWindow : FormWindow {
    Display itemId{FAE.FA_ID, "Item ID:", "@s30", {.promptName = "?STRING2"}};
    Entry number{FAE.No_, "No:", "@n-14", {.promptName = "?INX:NO_:PROMPT"}};
    Check picture{FAE.Picture_, "Picture"};
    Entry path{FAE.Path_, "Path", "@s255", {.promptName = "?STRING4", .width = 50}};
    LookupButton choosePath{path, {.name = "?LOOKUPFILE"}};
    Check useProgram{FAE.UseExe_, "UseExe"};
    Entry program{FAE.ExeName, "EXE Name:", "@s255", {.promptName = "?STRING3", .width = 50}};
    LookupButton chooseProgram{program, {.name = "?LOOKUPFILE:2"}};
    Image preview{"?IMAGE1"};

    // Calls arrange() and not arrangeGeneral(), so it has to place ok and cancel itself.
    ExternalFileFormWindow() {
        arrange(column(form(itemId, number, picture, row(path, choosePath), useProgram, row(program, chooseProgram)),
                       preview, buttons(ok, cancel)));
    }
};

} // namespace kestrova::ruzol
