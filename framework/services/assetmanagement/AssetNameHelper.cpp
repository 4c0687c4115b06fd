/*
 * Splits names at "_" and tests or rewrites them part by part, so "ui" is found in "ui_icon" but
 * not in "uiicon". The comparison lowers the name and the components once and hands both to a
 * helper that compares exactly, so the helpers rely on lowered input. Substitution lowers copies
 * for matching only and joins the original parts again.
 */
#include "framework/services/assetmanagement/AssetNameHelper.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/lang/Exception.h"

namespace Kestrune {

namespace {

std::string Lower(std::string text) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char may hold. The text is changed byte by byte.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// The parts between every "_", empty ones included.
std::vector<std::string> Split(const std::string& text) {
    // The result has at least one part: "" gives one empty part, "a_" gives "a" and "", and "a__b"
    // gives "a", "" and "b".
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true) {
        const std::string::size_type separator = text.find('_', start);
        if (separator == std::string::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, separator - start));
        start = separator + 1;
    }
}

bool MatchesFromStart(const std::vector<std::string>& parts, const std::vector<std::string>& components) {
    // The size test has to come first: std::equal reads as many elements from parts as there are
    // components and would run past the end of a shorter name.
    if (parts.size() < components.size()) return false;
    return std::equal(components.begin(), components.end(), parts.begin());
}

bool EndsWith(const std::vector<std::string>& parts, const std::vector<std::string>& components) {
    if (parts.size() < components.size()) return false;
    // Reverse iterators line up the last part with the last component, so both lists are compared
    // from the back.
    return std::equal(components.rbegin(), components.rend(), parts.rbegin());
}

bool AnyOrder(const std::vector<std::string>& parts, const std::vector<std::string>& components) {
    // A set counts a part that occurs twice once: "a_a_b" with components a and b finds two
    // entries, which equals the two components.
    std::set<std::string> found;
    for (const std::string& part : parts)
        if (std::find(components.begin(), components.end(), part) != components.end()) found.insert(part);
    return found.size() == components.size();
}

bool MustMatchOrder(const std::vector<std::string>& parts, const std::vector<std::string>& components) {
    if (components.size() < 2) return false;
    // Searching backwards finds the last occurrence. For "a_b_a_c" and components a, c the match
    // is index 2, next becomes 3 and parts[3] is c, so the result is true; with a, b it is false,
    // although "a_b" occurs earlier.
    const auto last = std::find(parts.rbegin(), parts.rend(), components[0]);
    if (last == parts.rend()) return false;
    std::size_t next = static_cast<std::size_t>(parts.rend() - last); // the index after the last match
    for (std::size_t index = 1; index < components.size(); ++index, ++next)
        if (next >= parts.size() || parts[next] != components[index]) return false;
    return true;
}

} // namespace

bool AssetNameHelper::CompareAssetName(const std::string& assetName, const std::vector<std::string>& nameComponents) {
    return CompareAssetName(assetName, CompareRule::AnyOrder, nameComponents);
}

bool AssetNameHelper::CompareAssetName(const std::string& assetName, CompareRule compareRule, const std::vector<std::string>& nameComponents) {
    if (nameComponents.empty()) throw Engine::ArgumentException("There must be at least one name component");
    std::vector<std::string> components;
    components.reserve(nameComponents.size());
    for (const std::string& component : nameComponents) components.push_back(Lower(component));
    const std::vector<std::string> parts = Split(Lower(assetName));
    switch (compareRule) {
    case CompareRule::AnyOrder: return AnyOrder(parts, components);
    case CompareRule::MustMatchOrder: return MustMatchOrder(parts, components);
    case CompareRule::MustMatchOrderFromStart: return MatchesFromStart(parts, components);
    // The negated rules hold for a name with fewer parts than components, since the positive test
    // is false for it.
    case CompareRule::MustNotMatchOrderFromStart: return !MatchesFromStart(parts, components);
    case CompareRule::EndsWith: return EndsWith(parts, components);
    case CompareRule::MustNotEndWith: return !EndsWith(parts, components);
    }
    return false;
}

bool AssetNameHelper::CompareAssetName(const std::string& assetName, const std::vector<CompareInfo>& compareInfos) {
    // An info without components throws when it is reached, but not if an earlier rule has already
    // failed.
    return std::all_of(compareInfos.begin(), compareInfos.end(),
                       [&](const CompareInfo& info) { return CompareAssetName(assetName, info.compareRule, info.nameComponents); });
}

std::string AssetNameHelper::SubstituteAssetName(const std::string& assetName, const std::string& fromComponent, const std::string& toComponent) {
    // Split never returns an empty list, so each match advances index by at least one and the loop
    // ends. An empty fromComponent matches empty parts: "a__c" with "" replaced by "b" becomes
    // "a_b_c".
    const std::vector<std::string> from = Split(Lower(fromComponent));
    const std::vector<std::string> parts = Split(assetName);
    std::vector<std::string> written;
    std::size_t index = 0;
    while (index < parts.size()) {
        bool matches = index + from.size() <= parts.size();
        for (std::size_t offset = 0; matches && offset < from.size(); ++offset) matches = Lower(parts[index + offset]) == from[offset];
        if (matches) {
            // The replacement goes in as one entry and is not scanned again, even if it contains
            // "_". "Icon_big_Red_BIG" with "big_red" replaced by "small" gives "Icon_small_BIG".
            written.push_back(toComponent);
            index += from.size();
        } else {
            written.push_back(parts[index]);
            ++index;
        }
    }
    std::string result;
    for (std::size_t i = 0; i < written.size(); ++i) {
        if (i > 0) result += '_';
        result += written[i];
    }
    return result;
}

} // namespace Kestrune
