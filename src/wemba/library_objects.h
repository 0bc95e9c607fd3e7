#pragma once

#include <map>
#include <string>

// The objects that every module library of the suite keeps, beside its error manager.
namespace kestrova::wemba {

/// Names the INI file in which a library keeps its settings.
class INIClass {
public:
    void Init(const std::string& fileName) { FileName = fileName; }
    void Kill() { FileName.clear(); }

    std::string FileName;
};

/// The suite has one language, so a window's texts are shown as they stand.
class TranslatorClass {
public:
    void Init() {}
    void Kill() {}
};

/// Holds the options of inexact matching. The locators match from the beginning of a column and need none.
class FuzzyClass {
public:
    void Init() { options_.clear(); }
    void Kill() { options_.clear(); }
    void SetOption(int option, int value) { options_[option] = value; }

private:
    std::map<int, int> options_;
};

} // namespace kestrova::wemba
