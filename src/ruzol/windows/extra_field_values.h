/*
 * One list and one form serve several tables of the same shape: the caller passes the FAHeader
 * whose Blocked, ID and Description are to be bound. What varies, such as control names and
 * whether columns are fixed, arrives as constructor arguments.
 */
#pragma once

#include "ruzol/windows/list_window.h"

namespace kestrova::ruzol {

struct ValueListWindow : ListWindow {
    Button print{"?PRINT", "&Print"};

    ValueListWindow(FAHeader& values, bool fixedColumns)
        : ListWindow(
              "Browse Records...",
              {iconColumn("B", values.Blocked, "~wizcncl.ico"),
               {.header = "ID", .picture = "@s80", .source = values.ID, .fixed = fixedColumns},
               {.header = "Description", .picture = "@s255", .source = values.Description, .fixed = fixedColumns}},
              {.sort = true}) {
        arrange(column(header(), list, buttonBar(print)));
    }
};

/// What the four forms do not have in common.
struct ValueFormTexts {
    const char* idPromptName;
    const char* descriptionPromptName;
    // Applies when a caller gives just the two prompt names; a third value replaces it.
    const char* blocked = " Blocked";
};

struct ValueFormWindow : FormWindow {
    Entry id;
    Entry description;
    Check blocked;

    // The caption is whatever values.Table() returns, so it follows the table passed in.
    ValueFormWindow(FAHeader& values, const ValueFormTexts& texts)
        : FormWindow(values.Table()), id(values.ID, "ID:", "@s80", {.promptName = texts.idPromptName, .width = 30}),
          description(values.Description, "Description:", "@s255",
                      {.promptName = texts.descriptionPromptName, .width = 50}),
          blocked(values.Blocked, texts.blocked) {
        arrange(column(form(id, description, blocked), buttons(ok, cancel)));
    }
};

} // namespace kestrova::ruzol
