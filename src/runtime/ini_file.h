#pragma once

#include <filesystem>
#include <string>

namespace kestrova::runtime {

/// Entries of an INI file. Nothing is kept in memory, so several threads and programs can share the file.
class IniFile {
public:
    /// Takes a backslash as a separator too, as in ".\fa.ini".
    explicit IniFile(std::string_view path);

    std::string read(const std::string& section, const std::string& entry, const std::string& fallback) const;
    /// Creates the file when it is missing; false when it cannot be written.
    [[nodiscard]] bool write(const std::string& section, const std::string& entry, const std::string& value) const;

private:
    std::filesystem::path path_;
};

} // namespace kestrova::runtime
