/*
 * Lists the assets whose entity lies between GLO.ENTITY1 and GLO.ENTITY2, both ends included. The
 * asset in hand travels in the FAI buffer: the deletion check reads its id there, and so does the
 * history window. Filter, handlers and buttons are set up before Run, which lasts until the window
 * closes.
 */
#include "ruzol/windows/item_list.h"

#include "ruzol/frame/procedure.h"
#include "ruzol/register/item_state.h"
#include "ruzol/shared/guarded_list.h"

namespace kestrova::ruzol {
namespace {

Level GuardDelete() {
    const Answer depreciated = ItemIsDepreciated(FAI.FA_ID);
    // A probe that fails gives neither Yes nor No: the delete stops then too, but without this
    // message.
    if (depreciated == Answer::Yes)
        Message("Can't delete the item because this item has already been depreciated", "Change FA Item", IconError);
    return depreciated == Answer::No ? Level::Proceed : Level::Stop;
}

} // namespace

void TFAITEM() {
    ItemListWindow w;
    GuardedList procedure("TFAItem", w, FAI, FFAITEMS,
                          "Access|Insert|Change|Delete|BOM|Balance|External Files|History");
    procedure.list.AddRelation({FAG2, {FAI.GroupID}});
    procedure.list.AddRelation({FAD, {FAI.DeptID}});
    procedure.list.AddRelation({FAL, {FAI.LocationID}});
    procedure.list.AddRelation({FAC, {FAI.CategoryID}});
    procedure.list.SetGlobalFilter(
        sql::format(R"(FAI."EntityID" >= {} and FAI."EntityID" <= {})", GLO.ENTITY1, GLO.ENTITY2));
    procedure.OnAccepted(w.update.remove, GuardDelete);

    const auto offer = [&](const std::string& right, Button& button, void (*open)()) {
        procedure.rights.Hides(right, button);
        procedure.list.OnRowAction(button, open);
    };
    offer("BOM", w.bom, TFABOM);
    offer("Balance", w.balance, TFABALANCE);
    offer("External Files", w.externalFiles, TFAITEMEXTFILES);
    offer("History", w.history, TFAITEMHISTORY);
    procedure.Run();
}

} // namespace kestrova::ruzol
