#pragma once

#include <string>

#include "engine/lang/Delegate.h"

namespace Kestrune {

/// Small operations on texts; an empty input comes back unchanged.
class StringExtensions {
public:
    StringExtensions() = delete;

    /// The first character upper-cased and a space before every later ASCII capital
    /// ("myFieldName" gives "My Field Name", "URLPath" gives "U R L Path").
    static std::string ConvertCamelCaseToHumanReadable(const std::string& currentString);
    /// Every character for which `function` is true becomes `newChar`.
    static std::string Replace(const std::string& input, const Engine::Func<char, bool>& function, char newChar);
    /// Every character mapped through `function`.
    static std::string Replace(const std::string& input, const Engine::Func<char, char>& function);
};

} // namespace Kestrune
