#pragma once

#include "wemba/tables/ledger.h"
#include "wemba/tables/reference.h"
#include "wemba/tables/register.h"
#include "wemba/tables/suite.h"
#include "wemba/tables/transactions.h"

// Each table is reached by its record prefix: FAT.TrDate, FAT.Fetch(). Every thread has buffers of its own.
namespace kestrova::wemba {

std::vector<FileManager*> ThreadTables();

} // namespace kestrova::wemba
