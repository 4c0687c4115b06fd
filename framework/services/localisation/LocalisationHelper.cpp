/*
 * Builds localisation keys, passes them to a converter for translation, and holds the fixed list
 * of supported language codes. Both LocaliseKey forms go through the matching
 * FormatLocalisationKey, so looked-up keys always have the form built here.
 */
#include "framework/services/localisation/LocalisationHelper.h"

#include "framework/services/localisation/ILocalisationConverter.h"

namespace Kestrune {

const std::vector<std::string>& LocalisationHelper::SupportedLocalisationCodes() {
    // The list is not ordered by length ("zh" stands before "zh-hans"), so a search for the
    // longest match must not stop at the first hit.
    static const std::vector<std::string> codes = {"en", "fr", "es", "pt", "it", "de", "zh", "zh-hans", "zh-hant", "nl", "ja", "ko",
                                                   "vi", "ru", "sv", "da", "fi", "nb", "tr", "el", "id", "ms", "th", "hi",
                                                   "hu", "pl", "cs", "sk", "uk", "hr", "ca", "ro", "he", "ar"};
    return codes;
}

std::set<std::string> LocalisationHelper::SupportedLocalisationKeys() {
    const std::vector<std::string>& codes = SupportedLocalisationCodes();
    // The set is a copy in sorted order, which the caller may change freely.
    return std::set<std::string>(codes.begin(), codes.end());
}

std::string LocalisationHelper::FormatLocalisationKey(const std::string& unformattedKey) { return Prefix + ToLower(unformattedKey); }

// Only the name is lower-cased: sheet "Menu" and name "Start" give "loc_Menu_start".
std::string LocalisationHelper::FormatLocalisationKey(const std::string& sheet, const std::string& unformattedKey) {
    return Prefix + sheet + "_" + ToLower(unformattedKey);
}

std::string LocalisationHelper::LocaliseKey(ILocalisationConverter& converter, const std::string& unformattedKey) {
    return converter.ConvertLocalisationText(FormatLocalisationKey(unformattedKey));
}

std::string LocalisationHelper::LocaliseKey(ILocalisationConverter& converter, const std::string& sheet,
                                            const std::string& unformattedKey) {
    return converter.ConvertLocalisationText(FormatLocalisationKey(sheet, unformattedKey));
}

std::string LocalisationHelper::ToLower(std::string text) {
    // The explicit A to Z range keeps the result independent of the C locale and leaves the bytes
    // of multi-byte UTF-8 characters untouched.
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

} // namespace Kestrune
