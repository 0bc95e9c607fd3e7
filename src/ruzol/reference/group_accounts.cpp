#include "ruzol/reference/group_accounts.h"

#include "ruzol/ruzol.h"
#include "sql/literal.h"

namespace kestrova::ruzol {

using namespace wemba;

namespace {

/// The system-account kind that the ledger gives the accounts of this module.
constexpr int AssetAccount = 7;

} // namespace

std::vector<GroupAccount> GroupAccounts() {
    return {
        {FAG1.FA_Acc, "FA Acc", GLC7, "FA Account:", "LOC:FAACC_CODE", "LOC:FAACCDESC", SELECTFAGLCOANEW, GLC7},
        {FAG1.AccDepr_Acc, "Acc Depr Acc", GLC, "Accumulation Depreciation Acc:", "LOC:FAACCDEPR_CODE", "LOC:FAACCDEPR",
         SELECTFAGLCOANEW4, GLC3},
        {FAG1.DeprExp_Acc, "Depr Exp Acc", GLC2, "Depreciation Expense Account:", "LOC:FADEPREXP_CODE", "LOC:FADEPREXP",
         SELECTFAGLCOANEW2, GLC},
        {FAG1.GainLoss_Acc, "Gain Loss Acc", GLC3, "FA Gain/Loss Account:", "LOC:FAGAINLOSS_CODE", "LOC:FAGAINLOSS",
         SELECTFAGLCOANEW6, GLC1},
        {FAG1.FA_Temp_Acc, "FA Temp Acc", GLC4, "FA Temporary Account:", "LOC:FATEMP_CODE", "LOC:FATEMP",
         SELECTFAGLCOANEW3, GLC2},
        {FAG1.FA_Sales_Acc, "FA Sales Acc", GLC1, "FA Sales Account:", "LOC:FASALES_CODE", "LOC:FASALES",
         SELECTFAGLCOANEW7, GLC11},
    };
}

bool SuitsDetailRow(const GLCOA& chart) {
    return chart.Blocked != 1 && chart.SystemAcc_ == AssetAccount && chart.EntityID == FAG1.EntityID;
}

std::string DetailRowFilter(const GLCOA& chart) {
    return sql::format(R"({0}."Blocked" <> 1 and {0}."SystemAcc_" = {1} and {0}."EntityID" = {2})",
                       sql::Fragment{chart.Alias()}, AssetAccount, FAG1.EntityID);
}

} // namespace kestrova::ruzol
