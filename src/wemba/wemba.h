#pragma once

#include "runtime/message.h"
#include "runtime/text.h"
#include "runtime/window.h"

// The global data library and the windows that stand on it speak the runtime's words as their own.
namespace kestrova::wemba {

using namespace runtime;

using Fields = std::vector<std::reference_wrapper<Variable>>;

} // namespace kestrova::wemba
