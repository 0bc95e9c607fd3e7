/*
 * Reads a report file and puts the text of other files in place of its include tags.
 * readWithIncludes starts expand at depth 0, which reads through readFile and calls itself for
 * each tag. Failures come out as Error, with a text that names the file.
 */
#include "report/folder.h"

#include "report/error.h"
#include "runtime/text.h"

#include <fmt/format.h>

#include <fstream>

namespace kestrova::report {
namespace {

namespace fs = std::filesystem;

constexpr int DeepestInclude = 8;

std::string readFile(const fs::path& folder, const std::string& name) {
    // Normalising comes before the test, so "a/../../x" becomes "../x" and is refused, while
    // "a/../x" becomes "x". The test for an empty path must stay first, since its begin() cannot
    // be dereferenced.
    const fs::path relative = fs::path(name).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..")
        throw Error(fmt::format("\"{}\" names no file of the folder {}.", name, folder.string()));

    const fs::path path = folder / relative;
    // With an error code the check returns false instead of throwing a filesystem error, so
    // callers see Error.
    std::error_code ignored;
    std::ifstream file(path);
    if (!fs::is_regular_file(path, ignored) || !file)
        throw Error(fmt::format("The file {} cannot be read.", path.string()));
    return {std::istreambuf_iterator<char>(file), {}};
}

std::string expand(const fs::path& folder, const std::string& name, int depth) {
    // Ends a circle of includes: the first file has depth 0, and a file at depth 9 is refused.
    if (depth > DeepestInclude)
        throw Error(fmt::format("The file {} includes itself.", name));

    constexpr std::string_view Opening = "{{>", Closing = "}}";
    std::string text = readFile(folder, name);
    for (std::size_t start = 0; (start = text.find(Opening, start)) != std::string::npos;) {
        const std::size_t inner = start + Opening.size();
        const std::size_t end = text.find(Closing, inner);
        if (end == std::string::npos)
            throw Error(fmt::format("An include of the file {} is not closed.", name));
        const std::string included = expand(folder, runtime::trim(text.substr(inner, end - inner)), depth + 1);
        text.replace(start, end + Closing.size() - start, included);
        // Goes on behind the inserted text, which the recursive call has already expanded.
        start += included.size();
    }
    return text;
}

} // namespace

fs::path installedFolder() {
    return KESTROVA_REPORTS;
}

std::string readWithIncludes(const fs::path& folder, const std::string& name) {
    return expand(folder, name, 0);
}

} // namespace kestrova::report
