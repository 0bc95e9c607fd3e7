/*
 * Gives the list and its rights the same procedure name, then has those rights guard the buttons
 * that open the form.
 */
#include "ruzol/shared/guarded_list.h"

namespace kestrova::ruzol {

GuardedList::GuardedList(const std::string& procedureName, ListWindow& listWindow, FileManager& table, Call form,
                         const std::string& rightsList)
    : ListProcedure(procedureName, listWindow, table), rights(*this, procedureName, rightsList) {
    SetForm(std::move(form));
    rights.GuardUpdates(listWindow.update);
}

} // namespace kestrova::ruzol
