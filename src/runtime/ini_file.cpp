/*
 * Loads the whole INI file anew for each entry read or written, under one lock that all IniFile
 * objects share.
 */
#include "runtime/ini_file.h"

#include "runtime/text.h"

#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <mutex>

namespace kestrova::runtime {
namespace {

std::mutex fileMutex;

} // namespace

IniFile::IniFile(std::string_view path) : path_(replaceAll(path, '\\', "/")) {}

std::string IniFile::read(const std::string& section, const std::string& entry, const std::string& fallback) const {
    const std::scoped_lock lock(fileMutex);
    CSimpleIniA ini;
    ini.LoadFile(path_.c_str());
    // The text belongs to ini, so it is copied into the returned string before ini goes.
    return ini.GetValue(section.c_str(), entry.c_str(), fallback.c_str());
}

bool IniFile::write(const std::string& section, const std::string& entry, const std::string& value) const {
    // Held from loading to saving, or two threads could undo each other's entries.
    const std::scoped_lock lock(fileMutex);
    CSimpleIniA ini;
    ini.SetSpaces(false);
    // Saving rewrites the whole file, so the other entries must be loaded first.
    ini.LoadFile(path_.c_str());
    ini.SetValue(section.c_str(), entry.c_str(), value.c_str());
    return ini.SaveFile(path_.c_str(), false) == SI_OK;
}

} // namespace kestrova::runtime
