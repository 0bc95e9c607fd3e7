#include "ruzol/transactions/contra_account.h"

#include "ruzol/ruzol.h"

namespace kestrova::ruzol {

ContraAccount::ContraAccount(WindowManager& form, AdjustmentWindow& w) : form_(form), w_(w) {
    form.OnAccepted(w.contraLookup, [this] { Pick(); });
    form.OnAccepted(w.contraCode,
                    [this] { return FAT.CounterCOAID == 0 ? form_.StopAt(w_.contraCode) : Level::Proceed; });
    form.OnEdited(w.contraCode, [this] { return TakeTypedCode(); });
}

void ContraAccount::ShowRecord() {
    if (GLC7.Fetch(FAT.CounterCOAID))
        TakeAccount();
    if (FAT.Posted == 1)
        disable({w_.contraCode, w_.contraLookup});
}

bool ContraAccount::Pick() {
    if (!form_.Lookup(w_.contraCode.value, GLC7.Code, FASELECTGLCOA))
        return false;
    TakeAccount();
    return true;
}

Level ContraAccount::TakeTypedCode() {
    // The entry is accepted after a pick too, and may then hold only the beginning of a long code.
    if (w_.contraCode.value == shownCode_)
        return Level::Proceed;
    GLC7.Code = w_.contraCode.value;
    const bool known = GLC7.FetchBy({GLC7.Code});
    const bool unknown = !known && !w_.contraCode.blank();
    if (!known || GLC7.Blocked == 1 || GLC7.SystemAcc_ != 0)
        GLC7.Clear();
    TakeAccount();
    // With its button locked there would be no other way back to an account.
    if (unknown && !w_.contraLookup.enabled() && !Pick())
        return form_.StopAt(w_.contraCode);
    return Level::Proceed;
}

void ContraAccount::TakeAccount() {
    FAT.CounterCOAID = GLC7.COAID;
    w_.contraCode.value = shownCode_ = left(GLC7.Code.get(), w_.contraCode.picture().width());
    w_.contraDescription.value = GLC7.LongDesc;
}

} // namespace kestrova::ruzol
