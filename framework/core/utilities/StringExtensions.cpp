/*
 * Builds changed copies of texts one char at a time, leaving the input untouched.
 */
#include "framework/core/utilities/StringExtensions.h"

namespace Kestrune {

namespace {

// Plain range tests do not depend on the locale, and bytes outside ASCII simply fail them.
bool IsAsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }

char ToAsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

} // namespace

std::string StringExtensions::ConvertCamelCaseToHumanReadable(const std::string& currentString) {
    if (currentString.empty()) return currentString;
    std::string result;
    // At most one space is added per later character, so twice the size is always enough.
    result.reserve(currentString.size() * 2);
    result += ToAsciiUpper(currentString.front());
    // Starting at 1 avoids a leading space when the text begins with a capital.
    for (std::size_t i = 1; i < currentString.size(); ++i) {
        if (IsAsciiUpper(currentString[i])) result += ' ';
        result += currentString[i];
    }
    return result;
}

std::string StringExtensions::Replace(const std::string& input, const Engine::Func<char, bool>& function, char newChar) {
    if (input.empty()) return input;
    std::string result;
    result.reserve(input.size());
    // The function sees single bytes, so a multi-byte UTF-8 character reaches it in pieces.
    for (const char c : input) result += function(c) ? newChar : c;
    return result;
}

std::string StringExtensions::Replace(const std::string& input, const Engine::Func<char, char>& function) {
    if (input.empty()) return input;
    std::string result;
    result.reserve(input.size());
    for (const char c : input) result += function(c);
    return result;
}

} // namespace Kestrune
