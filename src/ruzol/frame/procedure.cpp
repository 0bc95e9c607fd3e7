/*
 * Ties the controls of a ListWindow to the list, its locator and the closing response. The
 * constructor wires what such windows share; a form and sort choices are added by separate calls
 * before Run().
 */
#include "ruzol/frame/procedure.h"

namespace kestrova::ruzol {

// The locator is built on the list, so list must stay declared before it.
ListProcedure::ListProcedure(std::string procedureName, ListWindow& listWindow, FileManager& table, Variable* locate)
    : Procedure(std::move(procedureName), listWindow), list(*this, listWindow.list, table),
      locator(*this, listWindow.search.locator, listWindow.search.clear, list), listWindow_(listWindow) {
    list.InitSelect(listWindow.selectButton, locate);
    CloseResponse = Request == RequestSelect ? ResponseCancelled : ResponseCompleted;
    window.select(listWindow.list);
}

void ListProcedure::SetForm(Call form) {
    UpdateButtons& update = listWindow_.update;
    list.InitUpdate(update.insert, update.change, update.remove, std::move(form));
}

void ListProcedure::SetSortChoices(const SortChoices& choices) {
    AddSortChoices(*this, list, listWindow_.sort.choice, listWindow_.sort.button, choices);
}

} // namespace kestrova::ruzol
