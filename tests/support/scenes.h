#pragma once

#include "wemba/window_manager.h"

namespace kestrova::test {

/// How one exported procedure is opened on the sample company, with the buffers filled as its caller would.
struct Scene {
    std::string name;
    wemba::Call open;
    /// The requests that it serves. It looks fullest under the first.
    std::vector<wemba::RequestCode> requests;
};

/// One for each of the library's procedures.
const std::vector<Scene>& scenes();

/// The sample company has no rows for a few of the tables that the scenes show.
extern const char* const SceneRows;

} // namespace kestrova::test
