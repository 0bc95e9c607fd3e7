/*
 * Shows fixed-asset balances in two ways: as a grid fed from VFA and as a form fed from FAB. The
 * grid carries the first-currency amounts of the commercial and tax books, book value included,
 * while the form sets both currencies side by side and gives the tax book a tab of its own. The
 * form's constructor calls commercialBook() and taxBook(), which build their amount lines through
 * amounts(), so those entries come into being during layout. The form's entries are all read-only.
 */
#pragma once

#include "ruzol/windows/list_window.h"

namespace kestrova::ruzol {

struct BalanceListWindow : ListWindow {
    // Commercial and tax columns alternate, except for the adjustments, where the commercial debit
    // and credit come before the two tax ones.
    BalanceListWindow()
        : ListWindow("Fixed Assets Balance", {{"FA ID", "@s30", VFA.FA_ID},
                                              {"Period ID", "@n-14", VFA.PeriodID},
                                              {"Begin Value1", "@n-21.2", VFA.BeginValue1},
                                              {"Begin Value Tax1", "@n-21.2", VFA.BeginValueTax1},
                                              {"Acc Depreciation1", "@n-21.2", VFA.AccDepr1},
                                              {"Acc Depr Tax1", "@n-21.2", VFA.AccDeprTax1},
                                              {"Addition1", "@n-21.2", VFA.Addition1},
                                              {"Addition Tax1", "@n-21.2", VFA.AdditionTax1},
                                              {"Depreciation1", "@n-21.2", VFA.Depr1},
                                              {"Depr Tax1", "@n-21.2", VFA.DeprTax1},
                                              {"Adjust DB1", "@n-21.2", VFA.AdjDB1},
                                              {"Adjust CR1", "@n-21.2", VFA.AdjCR1},
                                              {"Adjust DB Tax1", "@n-21.2", VFA.AdjDBTax1},
                                              {"Adjust CR Tax1", "@n-21.2", VFA.AdjCRTax1},
                                              {"Disposal1", "@n-21.2", VFA.Disposal1},
                                              {"Disposal Tax1", "@n-21.2", VFA.DisposalTax1},
                                              {"Book Value1", "@n-21.2", VFA.NetBookValue1},
                                              {"Book Value Tax1", "@n-21.2", VFA.NetBookValueTax1}}) {}
};

struct BalanceFormWindow : FormWindow {
    Entry id{FAB.FA_ID, "FA_ID:", "@s30", {.readOnly = true}};
    Entry period{FAB.PeriodID, "Period ID:", "@n-14", {.readOnly = true}};
    Display currency1{GLO.CCY1, "", "@s3"};
    Display currency2{GLO.CCY2, "", "@s3"};

    Tab taxTab{"?TAB:2", "Tax"};
    // GLO.CCY1 is already shown by currency1 on the first tab, so this second control gets an
    // explicit name of its own.
    Display taxCurrency1{GLO.CCY1, "", "@s3", {.name = "?GLO:CCY1:2"}};
    Display taxCurrency2{GLO.CCY2, "", "@s3", {.name = "?GLO:CCY2:2"}};

    BalanceFormWindow() : FormWindow("Update the FA_Balance File") {
        general.setCaption("Commercial");
        // Belongs in the constructor body because both helpers fill amounts_, which has to be
        // constructed first. Seven lines a book with two entries each make 28 entries.
        arrange(column(sheet(general(commercialBook()), taxTab(taxBook())), buttons(ok, cancel)));
    }

private:
    Item commercialBook() {
        return form(
            id, period, cells(currency1, currency2), //
            amounts("Begin Value:", FAB.BeginValue1, FAB.BeginValue2),
            amounts("Acc Depreciation:", FAB.AccDepr1, FAB.AccDepr2),
            amounts("Addition:", FAB.Addition1, FAB.Addition2), //
            amounts("Depreciation:", FAB.Depr1, FAB.Depr2), amounts("Debet Adjustment:", FAB.AdjDB1, FAB.AdjDB2),
            amounts("Credit Adjustment:", FAB.AdjCR1, FAB.AdjCR2), amounts("Disposal:", FAB.Disposal1, FAB.Disposal2));
    }

    Item taxBook() {
        return form(cells(taxCurrency1, taxCurrency2),
                    amounts("Begin Value Tax:", FAB.BeginValueTax1, FAB.BeginValueTax2),
                    amounts("Acc Depreciation Tax:", FAB.AccDeprTax1, FAB.AccDeprTax2),
                    amounts("Addition Tax:", FAB.AdditionTax1, FAB.AdditionTax2),
                    amounts("Depreciation Tax:", FAB.DeprTax1, FAB.DeprTax2),
                    amounts("Debet Adjustment Tax:", FAB.AdjDBTax1, FAB.AdjDBTax2),
                    amounts("Credit Adjustment Tax:", FAB.AdjCRTax1, FAB.AdjCRTax2),
                    amounts("Disposal Tax:", FAB.DisposalTax1, FAB.DisposalTax2));
    }

    /// A line with one value in both company currencies.
    Item amounts(const std::string& prompt, Variable& first, Variable& second) {
        const Options readOnly{.readOnly = true};
        // The reference from one emplace_back must survive the other, as cells() receives both.
        // C++ does not fix which argument is evaluated first, so the second currency may be stored
        // ahead of the first: do not rely on positions in amounts_.
        return cells(amounts_.emplace_back(first, prompt, "@n-21.2", readOnly),
                     amounts_.emplace_back(second, "", "@n-21.2", readOnly));
    }

    // Owns the entries made by amounts(). A deque keeps references to its elements valid while it
    // grows at the end; a vector could move them.
    std::deque<Entry> amounts_;
};

} // namespace kestrova::ruzol
