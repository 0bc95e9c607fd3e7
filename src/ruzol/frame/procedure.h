#pragma once

#include "ruzol/frame/library.h"
#include "ruzol/ruzol.h"
#include "ruzol/windows/list_window.h"
#include "sql/literal.h"
#include "wemba/form_manager.h"
#include "wemba/locator.h"

// What every window procedure of the library starts from.
namespace kestrova::ruzol {

/// A manager that reports through the library's error manager.
template <class Manager>
class Framed : public Manager {
public:
    template <class... Arguments>
    explicit Framed(std::string procedureName, Arguments&... arguments)
        : Manager(std::move(procedureName), arguments...) {
        this->Errors = ActiveErrors;
    }
};

/// Procedure(name, window)
using Procedure = Framed<WindowManager>;
/// FormProcedure(name, window, table)
using FormProcedure = Framed<FormManager>;

/// Runs a ListWindow: its list, locator, Select and Exit.
class ListProcedure : public Procedure {
public:
    /// In select mode the list opens on the caller's value of `locate`, by default the first column.
    ListProcedure(std::string procedureName, ListWindow& listWindow, FileManager& table, Variable* locate = nullptr);

    /// Has the update buttons open a form.
    void SetForm(Call form);
    /// For a window with a sort row.
    void SetSortChoices(const SortChoices& choices);

    QBRSQL1 list;
    QBRLOCMANAGER locator;

private:
    ListWindow& listWindow_;
};

} // namespace kestrova::ruzol
