#include "access/access.h"

namespace kestrova::access {

void ds_SetAccess(const Application&, const std::string&, const std::string&) {}

} // namespace kestrova::access
