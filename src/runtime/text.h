#pragma once

#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8 throughout, and lengths count characters.
namespace kestrova::runtime {

/// Without trailing blanks, which never count.
std::string clip(std::string_view text);
std::string trim(std::string_view text);

std::size_t length(std::string_view text);
std::string left(std::string_view text, std::size_t characters);

/// Changes ASCII letters only: meant for names and keywords, not for what users type.
std::string upper(std::string_view text);
std::string lower(std::string_view text);
bool equalIgnoringCase(std::string_view a, std::string_view b);

bool isDigit(char c);
bool allDigits(std::string_view text);

/// Cuts at every character of `separators`, keeping empty pieces.
std::vector<std::string> split(std::string_view text, std::string_view separators);
std::string replaceAll(std::string_view text, char what, std::string_view with);

} // namespace kestrova::runtime
