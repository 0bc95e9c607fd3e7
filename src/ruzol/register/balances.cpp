#include "ruzol/windows/balances.h"

#include "ruzol/frame/procedure.h"
#include "ruzol/shared/rights.h"

namespace kestrova::ruzol {

void TFABALANCE() {
    BalanceListWindow w;
    w.title = fmt::format("Balances for {} ({})", FAI.Description, FAI.FA_ID);
    ListProcedure procedure("TFABalance", w, VFA);
    // The list reads the view, and the form shows the table's row.
    procedure.list.AddRelation({FAB, {VFA.FA_ID, VFA.PeriodID}});
    procedure.list.SetGlobalFilter(sql::format(R"(VFA."FA_ID" = {})", FAI.FA_ID));
    procedure.SetForm(FTFABALANCE);
    Rights rights(procedure, "TFABalance");
    procedure.Run();
}

void FTFABALANCE() {
    BalanceFormWindow w;
    FormProcedure procedure("fTFABalance", w, FAB);
    procedure.SetTitles(w.title, "Record Will Be Changed", "View Balance");
    procedure.InsertAllowed = false;
    procedure.DeleteAllowed = false;
    procedure.Run();
}

} // namespace kestrova::ruzol
