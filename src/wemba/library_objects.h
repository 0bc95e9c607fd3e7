#pragma once

#include <string>

// What a module library of the suite may be handed at its start, beside its error manager.
namespace kestrova::wemba {

/// Names the INI file in which a library keeps its settings.
class INIClass {
public:
    void Init(const std::string& fileName) { FileName = fileName; }
    void Kill() { FileName.clear(); }

    std::string FileName;
};

} // namespace kestrova::wemba
