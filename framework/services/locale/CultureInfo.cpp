/*
 * Checks a culture name against two fixed code tables and stores it in one canonical spelling. The
 * constructor splits the name at the first dash, lower-cases the language, upper-cases the region,
 * then looks each part up by binary search. Nothing is stored unless the parts present are known,
 * so a constructed object holds a valid name.
 */
#include "framework/services/locale/CultureInfo.h"

#include <algorithm>
#include <array>

#include "engine/lang/Exception.h"

namespace Kestrune {

namespace {

// ISO 639-1 language codes.
constexpr std::array<std::string_view, 184> kLanguages = {
    "aa", "ab", "ae", "af", "ak", "am", "an", "ar", "as", "av", "ay", "az", "ba", "be", "bg", "bh", "bi", "bm", "bn",
    "bo", "br", "bs", "ca", "ce", "ch", "co", "cr", "cs", "cu", "cv", "cy", "da", "de", "dv", "dz", "ee", "el", "en",
    "eo", "es", "et", "eu", "fa", "ff", "fi", "fj", "fo", "fr", "fy", "ga", "gd", "gl", "gn", "gu", "gv", "ha", "he",
    "hi", "ho", "hr", "ht", "hu", "hy", "hz", "ia", "id", "ie", "ig", "ii", "ik", "io", "is", "it", "iu", "ja", "jv",
    "ka", "kg", "ki", "kj", "kk", "kl", "km", "kn", "ko", "kr", "ks", "ku", "kv", "kw", "ky", "la", "lb", "lg", "li",
    "ln", "lo", "lt", "lu", "lv", "mg", "mh", "mi", "mk", "ml", "mn", "mr", "ms", "mt", "my", "na", "nb", "nd", "ne",
    "ng", "nl", "nn", "no", "nr", "nv", "ny", "oc", "oj", "om", "or", "os", "pa", "pi", "pl", "ps", "pt", "qu", "rm",
    "rn", "ro", "ru", "rw", "sa", "sc", "sd", "se", "sg", "si", "sk", "sl", "sm", "sn", "so", "sq", "sr", "ss", "st",
    "su", "sv", "sw", "ta", "te", "tg", "th", "ti", "tk", "tl", "tn", "to", "tr", "ts", "tt", "tw", "ty", "ug", "uk",
    "ur", "uz", "ve", "vi", "vo", "wa", "wo", "xh", "yi", "yo", "za", "zh", "zu",
};

// ISO 3166-1 alpha-2 country codes.
constexpr std::array<std::string_view, 249> kRegions = {
    "AD", "AE", "AF", "AG", "AI", "AL", "AM", "AO", "AQ", "AR", "AS", "AT", "AU", "AW", "AX", "AZ", "BA", "BB", "BD",
    "BE", "BF", "BG", "BH", "BI", "BJ", "BL", "BM", "BN", "BO", "BQ", "BR", "BS", "BT", "BV", "BW", "BY", "BZ", "CA",
    "CC", "CD", "CF", "CG", "CH", "CI", "CK", "CL", "CM", "CN", "CO", "CR", "CU", "CV", "CW", "CX", "CY", "CZ", "DE",
    "DJ", "DK", "DM", "DO", "DZ", "EC", "EE", "EG", "EH", "ER", "ES", "ET", "FI", "FJ", "FK", "FM", "FO", "FR", "GA",
    "GB", "GD", "GE", "GF", "GG", "GH", "GI", "GL", "GM", "GN", "GP", "GQ", "GR", "GS", "GT", "GU", "GW", "GY", "HK",
    "HM", "HN", "HR", "HT", "HU", "ID", "IE", "IL", "IM", "IN", "IO", "IQ", "IR", "IS", "IT", "JE", "JM", "JO", "JP",
    "KE", "KG", "KH", "KI", "KM", "KN", "KP", "KR", "KW", "KY", "KZ", "LA", "LB", "LC", "LI", "LK", "LR", "LS", "LT",
    "LU", "LV", "LY", "MA", "MC", "MD", "ME", "MF", "MG", "MH", "MK", "ML", "MM", "MN", "MO", "MP", "MQ", "MR", "MS",
    "MT", "MU", "MV", "MW", "MX", "MY", "MZ", "NA", "NC", "NE", "NF", "NG", "NI", "NL", "NO", "NP", "NR", "NU", "NZ",
    "OM", "PA", "PE", "PF", "PG", "PH", "PK", "PL", "PM", "PN", "PR", "PS", "PT", "PW", "PY", "QA", "RE", "RO", "RS",
    "RU", "RW", "SA", "SB", "SC", "SD", "SE", "SG", "SH", "SI", "SJ", "SK", "SL", "SM", "SN", "SO", "SR", "SS", "ST",
    "SV", "SX", "SY", "SZ", "TC", "TD", "TF", "TG", "TH", "TJ", "TK", "TL", "TM", "TN", "TO", "TR", "TT", "TV", "TW",
    "TZ", "UA", "UG", "UM", "US", "UY", "UZ", "VA", "VC", "VE", "VG", "VI", "VN", "VU", "WF", "WS", "YE", "YT", "ZA",
    "ZM", "ZW",
};

// Binary search needs the table in ascending byte order with codes in the table's own case. A code
// inserted out of order could be missed, or hide others. An empty code is not found.
template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& sorted, std::string_view code) {
    return std::binary_search(sorted.begin(), sorted.end(), code);
}

// Changes ASCII letters only and ignores the C locale, so bytes outside A to Z pass through and
// later fail the table lookup.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

} // namespace

CultureInfo::CultureInfo(std::string_view name) {
    // Only the first dash splits. "zh-Hant-TW" gives "zh" and "HANT-TW", and the latter is no
    // region, so the name is rejected. "en_US" has no dash and is looked up whole as the language
    // "en_us", which also fails.
    const std::size_t separator = name.find('-');
    // Without a dash, separator is npos and substr takes the whole name.
    std::string language(name.substr(0, separator));
    std::transform(language.begin(), language.end(), language.begin(), Lower);
    std::string region;
    if (separator != std::string_view::npos) {
        region = std::string(name.substr(separator + 1));
        std::transform(region.begin(), region.end(), region.begin(), Upper);
    }
    // Language and region are checked independently, so an unusual pair such as "fr-JP" passes.
    // The region test depends on the dash, not on the region being non-empty: "fr" is accepted,
    // while "fr-" has an empty region and is refused.
    const bool known = Contains(kLanguages, language) &&
                       (separator == std::string_view::npos || Contains(kRegions, region));
    if (!known) throw Engine::ArgumentException("Culture is not supported.", "name");
    // Rebuilt from the normalised parts, so "EN-us" becomes "en-US" and compares equal to a
    // culture made from that spelling.
    name_ = separator == std::string_view::npos ? language : language + "-" + region;
}

} // namespace Kestrune
