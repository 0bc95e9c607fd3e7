#pragma once

#include "ruzol/frame/procedure.h"
#include "ruzol/shared/counted_window.h"
#include "ruzol/shared/rights.h"
#include "ruzol/transactions/approval.h"
#include "ruzol/windows/transaction_list.h"

#include <array>
#include <optional>

namespace kestrova::ruzol {

/// The list of one kind's transactions in the current period, with everything that can be done to the selected one.
/// A kind adds its own tests. They find the transaction in FAT, freshly read, and say why when they give false.
class TransactionBrowse : public ListProcedure {
public:
    TransactionBrowse(const TransactionKind& kind, TransactionListWindow& listWindow);

protected:
    virtual bool MayVoid() { return true; }
    virtual bool MayPost() { return true; }
    virtual bool MayUnpost() { return true; }
    /// The kind's own tests of an approval, which ApproveAsSeen runs before the approver's turn. FAT bears the login's
    /// stamp, which the kind may store.
    virtual bool MayApprove() = 0;
    /// After the turn.
    virtual bool MayApproveInTurn() { return true; }

    bool TabSystem() const { return w_.sheet.front() == &w_.systemTab; }

private:
    void GuardByRights();
    bool PrintAllowed() const { return rights_.Holds("Print") || IsSupervisor(); }
    bool ReprintAllowed() const { return rights_.Holds("Reprint") || IsSupervisor(); }
    void SetUpList();
    void FilterList();
    void RowButtonState();
    /// The Print button's, before and after the row has been printed.
    std::string PrintCaption(bool printed);

    void OpenForm();
    void Void();
    void Post();
    void Unpost();
    void Approve();

    const TransactionKind& kind_;
    TransactionListWindow& w_;
    Rights rights_;
    CountedWindow counted_;
    std::array<std::optional<std::string>, 2> printCaptions_;
    /// The selected row as it was shown.
    SeenFigures seen_;
};

/// Runs a kind's list, whose constructor takes the kind and the window.
template <std::derived_from<TransactionBrowse> Browse>
void RunTransactionList(const TransactionKind& kind) {
    TransactionListWindow w(kind);
    Browse(kind, w).Run();
}

} // namespace kestrova::ruzol
