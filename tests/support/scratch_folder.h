/*
 * Makes a uniquely named folder under the system's temporary directory, lets a test fill it with
 * files, and deletes the whole tree on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace kestrova::test {

/// An empty folder that goes when the test ends.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string name = std::filesystem::temp_directory_path() / "kestrova-test.XXXXXX";
        // mkdtemp replaces the X's in place, so the string must be writable, and it holds the real
        // path only afterwards.
        if (mkdtemp(name.data()) == nullptr)
            throw std::runtime_error("no temporary folder");
        path = name;
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    void write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories((path / name).parent_path());
        std::ofstream(path / name) << text;
    }

    std::filesystem::path path;
};

} // namespace kestrova::test
