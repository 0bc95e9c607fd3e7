#pragma once

#include "wemba/tables.h"
#include "wemba/window_manager.h"

namespace kestrova::ruzol {

/// One of the six accounts that a GL group has in each entity.
struct GroupAccount {
    wemba::IntField& id;
    /// Its column in the detail list, and the buffer of the chart that is joined for it there.
    std::string header;
    wemba::GLCOA& listChart;
    /// Its prompt in the detail form, and the names of the two variables that show it.
    std::string prompt;
    std::string codeName;
    std::string descriptionName;
    /// Its picker, and the buffer in which that leaves the account.
    wemba::Call picker;
    wemba::GLCOA& pickerChart;
};

/// In the order in which every window shows them.
std::vector<GroupAccount> GroupAccounts();

/// Whether the account in the buffer may serve the detail row in FAG1: an asset account of its entity, not blocked.
bool SuitsDetailRow(const wemba::GLCOA& chart);
/// The same as a filter for a list of the chart.
std::string DetailRowFilter(const wemba::GLCOA& chart);

} // namespace kestrova::ruzol
