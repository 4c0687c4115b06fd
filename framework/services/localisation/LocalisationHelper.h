#pragma once
// Localisation keys ("loc_" + lower-cased name, optionally with a sheet name in between) and the
// language codes the tables may offer.

#include <set>
#include <string>
#include <vector>

namespace Kestrune {

class ILocalisationConverter;

/// Localisation keys and supported language codes (static).
class LocalisationHelper {
public:
    LocalisationHelper() = delete;

    /// The start of every localisation key.
    static inline const std::string Prefix = "loc_";

    /// A new set of the supported language codes, lower case.
    static std::set<std::string> SupportedLocalisationKeys();
    /// The supported language codes, filled on first use and kept for the run.
    static const std::vector<std::string>& SupportedLocalisationCodes();

    /// "loc_" + the name lower-cased.
    static std::string FormatLocalisationKey(const std::string& unformattedKey);
    /// "loc_" + sheet + "_" + the name lower-cased (the sheet as given).
    static std::string FormatLocalisationKey(const std::string& sheet, const std::string& unformattedKey);
    /// The converter's text for FormatLocalisationKey(unformattedKey).
    static std::string LocaliseKey(ILocalisationConverter& converter, const std::string& unformattedKey);
    /// The converter's text for FormatLocalisationKey(sheet, unformattedKey).
    static std::string LocaliseKey(ILocalisationConverter& converter, const std::string& sheet, const std::string& unformattedKey);

    /// ASCII lower case: language codes and keys are ASCII.
    static std::string ToLower(std::string text);
};

} // namespace Kestrune
