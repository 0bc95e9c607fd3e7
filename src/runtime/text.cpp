/*
 * Basic operations on UTF-8 strings, all done byte by byte without decoding. Those that count
 * characters rely on startsCharacter(), and those that change case rely on shiftLetters(), which
 * leaves bytes outside ASCII letters alone.
 */
#include "runtime/text.h"

#include <algorithm>

namespace kestrova::runtime {
namespace {

// Bytes of the form 10xxxxxx continue a UTF-8 character, so "é", stored as C3 A9, counts once.
bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

std::string shiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result)
        if (c >= from && c <= from + ('z' - 'a'))
            c = static_cast<char>(c - from + to);
    return result;
}

} // namespace

std::string clip(std::string_view text) {
    // In a text of blanks alone nothing is found, and npos + 1 wraps to 0, which yields an empty
    // text.
    return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
}

std::string trim(std::string_view text) {
    return clip(text.substr(std::min(text.find_first_not_of(' '), text.size())));
}

std::size_t length(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), startsCharacter));
}

std::string left(std::string_view text, std::size_t characters) {
    std::size_t end = 0;
    // The count is tested only where a character starts, so the cut never splits one.
    for (; end < text.size(); ++end)
        if (startsCharacter(text[end]) && characters-- == 0)
            break;
    return std::string(text.substr(0, end));
}

std::string upper(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}

std::string lower(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return lower(a) == lower(b);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), isDigit);
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    // Starting with one piece means that the result is never empty, and callers may take front()
    // unchecked.
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (separators.find(c) == std::string_view::npos)
            pieces.back() += c;
        else
            pieces.emplace_back();
    }
    return pieces;
}

std::string replaceAll(std::string_view text, char what, std::string_view with) {
    std::string result;
    for (const char c : text) {
        if (c == what)
            result += with;
        else
            result += c;
    }
    return result;
}

} // namespace kestrova::runtime
