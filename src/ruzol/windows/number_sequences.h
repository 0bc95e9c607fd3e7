/*
 * Lays out the list of number sequences for a transaction type and the form that edits one
 * sequence.
 */
#pragma once

#include "ruzol/windows/list_window.h"

namespace kestrova::ruzol {

struct NumberSequenceListWindow : ListWindow {
    Display type{FAT2.TrType, "For Type :", "@s5"};

    NumberSequenceListWindow()
        : ListWindow("Sequaence Set", {{"Sequence", "@s4", FAN.SeqSet}, {"Next No", "@n-14", FAN.NextNo}}) {
        // Replaces the base layout: the type shown takes the place of `header()`, so the search
        // bar is not placed.
        arrange(column(row(type, stretch()), list, buttonBar()));
    }
};

struct NumberSequenceFormWindow : FormWindow {
    Entry sequenceSet{FAN.SeqSet, "Sequence Set:", "@s4"};
    Entry nextNo{FAN.NextNo, "Next No:", "@N06"};

    NumberSequenceFormWindow() : FormWindow("Numbering") { arrangeGeneral(form(sequenceSet, nextNo)); }
};

} // namespace kestrova::ruzol
