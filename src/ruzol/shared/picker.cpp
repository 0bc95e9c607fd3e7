/*
 * Builds a list window without update buttons from the settings in a Picker, then gives the list
 * its relations, filter and sort choices before the procedure runs on the picker's table.
 */
#include "ruzol/shared/picker.h"

namespace kestrova::ruzol {

void RunPicker(const Picker& picker) {
    ListWindow w(picker.title, picker.columns,
                 {.search = picker.search, .sort = picker.sort, .update = UpdateButtons::Hidden, .exit = picker.exit});
    ListProcedure procedure(picker.procedureName, w, picker.table, picker.locate);
    for (const Relation& relation : picker.relations)
        procedure.list.AddRelation(relation);
    procedure.list.SetGlobalFilter(picker.filter);
    procedure.SetSortChoices(SortChoicesOf(w.list));
    procedure.Run();
}

} // namespace kestrova::ruzol
