#pragma once

#include <string>

#include "framework/core/collections/ItemText.h"

namespace Kestrune {

/// Texts of dictionaries for log lines.
class DictionaryExtensions {
public:
    DictionaryExtensions() = delete;

    /// "{" + every entry as "{key, value}" joined with ", " + "}", in the dictionary's order; a null
    /// key or value is written as empty text, an empty dictionary gives "{}".
    template <typename TDictionary>
        requires requires(const TDictionary& d) {
            typename TDictionary::key_type;
            typename TDictionary::mapped_type;
            d.begin();
            d.end();
        }
    static std::string ToLogString(const TDictionary& dictionary) {
        using Collections::Generic::Detail::ItemText;
        std::string text = "{";
        bool first = true;
        for (const auto& [key, value] : dictionary) {
            if (!first) text += ", ";
            first = false;
            text += "{" + ItemText(key) + ", " + ItemText(value) + "}";
        }
        text += "}";
        return text;
    }
};

} // namespace Kestrune
