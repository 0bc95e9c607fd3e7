#pragma once

#include "ruzol/shared/pass_through.h"

// What has become of an asset, as far as that keeps it from being changed or deleted.
namespace kestrova::ruzol {

/// In any period, book or currency.
inline Answer ItemIsDepreciated(const std::string& id) {
    return Probe(sql::format("select count(*) from DBA.FA_Balance where FA_ID = {}"
                             " and (DeprTax1 <> 0 or DeprTax2 <> 0 or Depr1 <> 0 or Depr2 <> 0)",
                             id),
                 OnError::Stop());
}

/// Void transactions count too.
inline Answer ItemIsInTransactions(const std::string& id) {
    return Probe(sql::format("select 1 from DBA.FA_Trans where FA_ID = {0}"
                             " union select 1 from DBA.FA_TransDtl where FA_ID = {0}",
                             id),
                 OnError::Stop());
}

} // namespace kestrova::ruzol
