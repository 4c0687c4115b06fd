/*
 * Keeps key patterns with their value types and turns them into concrete keys, so that single
 * preference-store entries can be read back by type. After loading, Rebuild fills the ordered map
 * from the two stored lists and then expands its entries into expandedMap, where Recover looks
 * keys up. The authoring methods change the map alone, and OnBeforeSerialise copies it back into
 * the lists. Because Rebuild starts from the lists, a map edit that has not been copied back is
 * lost when it runs.
 */
#include "template/idle/savegame/TemplateSaveGameManagerData.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/core/json/JsonLibraryHelper.h"

namespace Template {

namespace {

Engine::PreferenceStore& Store() { return Engine::PreferenceStore::Instance(); }

bool HasDigit(const std::string& key) {
    return std::any_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
}

/// How many patterns a key holds, which bounds how deep its expansion may go.
int PatternCount(const std::string& key) {
    // Opening characters are counted whether or not they are closed: "a[0-1]{x,y}" gives 2.
    return static_cast<int>(std::count(key.begin(), key.end(), '[') + std::count(key.begin(), key.end(), '{'));
}

constexpr Engine::Text::NumberStyles IntegerStyles = Engine::Text::NumberStyles::Integer;

} // namespace

void TemplateSaveGameManagerData::OnBeforeSerialise() {
    keyList.clear();
    valueList.clear();
    // The lists are written from map, not expandedMap, so a pattern stays one entry. Both lists
    // grow together, which keeps index i of one paired with index i of the other.
    for (const auto& [key, type] : map) {
        keyList.push_back(key);
        valueList.push_back(type);
    }
}

void TemplateSaveGameManagerData::OnAfterDeserialise() { Rebuild(); }

void TemplateSaveGameManagerData::Invalidate(std::string reason) {
    // The first reason wins; later problems leave it in place. The flag stays set until the next
    // Rebuild.
    if (!invalid_) invalidReason_ = std::move(reason);
    invalid_ = true;
}

void TemplateSaveGameManagerData::Rebuild() {
    map.clear();
    expandedMap.clear();
    invalid_ = false;
    invalidReason_.clear();
    // Lists of unequal length cannot be paired by index, so the map then stays empty.
    if (keyList.size() == valueList.size() && !keyList.empty()) {
        for (std::size_t i = 0; i < keyList.size(); ++i) {
            if (Find(keyList[i])) {
                Invalidate("the key \"" + keyList[i] + "\" is listed twice");
                // The first listing keeps its place and type; the repeat is dropped and the
                // registry marked invalid.
                continue;
            }
            map.emplace_back(keyList[i], valueList[i]);
        }
    }
    for (const auto& [key, type] : map) {
        // The loop goes on after a failure, and a failed expansion leaves the keys it had already
        // added. expandedMap may therefore be partial whenever the registry is invalid.
        if (!ExpandKey(key, type, expandedMap)) Invalidate("the key \"" + key + "\" repeats another key or stands for too many keys");
    }
}

// A linear search, because map is a vector that keeps recorded order. The text must match exactly:
// with "a[0-1]" recorded, that pattern is found but "a0" is not.
std::optional<TemplateSaveGameManagerData::ValueType> TemplateSaveGameManagerData::Find(const std::string& key) const {
    for (const auto& [k, type] : map)
        if (k == key) return type;
    return std::nullopt;
}

// ---- Derived lists ----

std::vector<std::string> TemplateSaveGameManagerData::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(expandedMap.size());
    // expandedMap is ordered by key, so the result is sorted rather than in recorded order.
    for (const auto& entry : expandedMap) keys.push_back(entry.first);
    return keys;
}

std::vector<std::string> TemplateSaveGameManagerData::NumericKeys() const {
    std::vector<std::string> keys;
    // NumericKeys, ExpandableKeys and OtherKeys split map without overlap: "level2" goes here,
    // "level[1-3]" to the expandable keys and "coins" to the others.
    for (const auto& [key, type] : map)
        if (!IsRangeKey(key) && !IsSetKey(key) && HasDigit(key)) keys.push_back(key);
    return keys;
}

std::vector<std::string> TemplateSaveGameManagerData::ExpandableKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, type] : map)
        if (IsRangeKey(key) || IsSetKey(key)) keys.push_back(key);
    return keys;
}

std::vector<std::string> TemplateSaveGameManagerData::OtherKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, type] : map)
        if (!IsRangeKey(key) && !IsSetKey(key) && !HasDigit(key)) keys.push_back(key);
    return keys;
}

// ---- Grammar ----

std::string TemplateSaveGameManagerData::SubstringRange(const std::string& text, std::size_t start, std::size_t end) {
    // The first test also keeps substr from throwing on a start past the end. An end beyond the
    // text is clamped: "abcdef" from 4 to 9 gives "ef".
    if (start >= text.size() || end <= start) return {};
    return text.substr(start, std::min(end, text.size()) - start);
}

// The opening bracket alone decides. An unclosed "a[b" thus counts as a range, which GetRange then
// refuses, so it expands to nothing.
bool TemplateSaveGameManagerData::IsRangeKey(const std::string& key) { return key.find('[') != std::string::npos; }

bool TemplateSaveGameManagerData::IsSetKey(const std::string& key) { return key.find('{') != std::string::npos; }

// Splits "x[-2-1]y" into before "x", after "y", start -2 and end 1. On failure the format and
// bounds may already have been overwritten, so callers must use the outputs only after true.
bool TemplateSaveGameManagerData::GetRange(const std::string& key, std::string& before, std::string& after, std::string& format,
                                           std::int32_t& start, std::int32_t& end) {
    const std::size_t open = key.find('[');
    if (open == std::string::npos) return false;
    const std::size_t close = key.find(']', open + 1);
    if (close == std::string::npos) return false;
    std::size_t numbers = open + 1;
    format.clear();
    // The format is read first, so that a "-" inside it is not taken for the bounds' separator.
    const std::size_t quote = key.find('"', open + 1);
    // A quote behind the closing bracket belongs to the text after the range and is not a format.
    if (quote != std::string::npos && quote < close) {
        const std::size_t closingQuote = key.find('"', quote + 1);
        if (closingQuote == std::string::npos || closingQuote > close) return false;
        format = SubstringRange(key, quote + 1, closingQuote);
        numbers = closingQuote + 1;
    }
    // The start may carry a sign and blanks of its own before the separator.
    std::size_t searchFrom = numbers;
    while (searchFrom < close && key[searchFrom] == ' ') ++searchFrom;
    // Stepping over the sign keeps it from being taken for the separator: in "[-2-1]" the search
    // begins at the 2 and finds the second "-". Otherwise the start would be an empty text and
    // fail to parse.
    if (searchFrom < close && (key[searchFrom] == '-' || key[searchFrom] == '+')) ++searchFrom;
    const std::size_t dash = key.find('-', searchFrom);
    if (dash == std::string::npos || dash > close) return false;
    if (!Engine::Text::TryParseInt32(SubstringRange(key, numbers, dash), IntegerStyles, start)) return false;
    if (!Engine::Text::TryParseInt32(SubstringRange(key, dash + 1, close), IntegerStyles, end)) return false;
    // Equal bounds pass and give one key.
    if (end < start) return false;
    before = key.substr(0, open);
    after = key.substr(close + 1);
    return true;
}

// Splits "a{x,y}b" into "a", "b" and the items x and y. The outputs are untouched when it returns
// false.
bool TemplateSaveGameManagerData::GetSet(const std::string& key, std::string& before, std::string& after, std::vector<std::string>& items) {
    const std::size_t open = key.find('{');
    if (open == std::string::npos) return false;
    const std::size_t close = key.find('}', open + 1);
    if (close == std::string::npos) return false;
    items.clear();
    const std::string list = key.substr(open + 1, close - open - 1);
    std::size_t from = 0;
    while (true) {
        const std::size_t comma = list.find(',', from);
        // The piece after the last comma is added before the loop ends, so "{}" gives one empty
        // item and "{a,}" gives "a" and an empty one.
        items.push_back(list.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    before = key.substr(0, open);
    after = key.substr(close + 1);
    return true;
}

// The pattern count is taken once from the original key and becomes the depth that the recursion
// uses up.
bool TemplateSaveGameManagerData::ExpandKey(const std::string& key, ValueType type, std::map<std::string, ValueType>& target) {
    return Expand(key, type, target, PatternCount(key));
}

// Replaces the first pattern and recurses on the result until a plain key remains. "a[1-2]{x,y}"
// starts at depth 2, becomes "a1{x,y}" and "a2{x,y}" at depth 1, and adds a1x, a1y, a2x and a2y at
// depth 0. A false return stops the whole expansion but does not take back keys already in the
// target.
bool TemplateSaveGameManagerData::Expand(const std::string& key, ValueType type, std::map<std::string, ValueType>& target, int depth) {
    if (IsRangeKey(key)) {
        std::string before, after, format;
        std::int32_t start = 0, end = 0;
        // A malformed range adds nothing and counts as success, so it does not invalidate the
        // registry.
        if (!GetRange(key, before, after, format, start, end)) return true;
        if (depth <= 0) return false; // a format spelled another pattern: it is not expanded again
        // Checked before the loop so that a huge range is refused without being walked. The sum is
        // 64-bit because the full 32-bit range holds 4294967296 numbers. With an empty target,
        // [0-99999] just fits and [0-100000] does not.
        if (static_cast<std::int64_t>(end) - start + 1 + static_cast<std::int64_t>(target.size()) >
            static_cast<std::int64_t>(MaxExpandedKeys))
            return false;
        // A 64-bit counter: a range that ends at INT_MAX must end too.
        for (std::int64_t i = start; i <= end; ++i) {
            std::string number;
            try {
                // With the format "00", 7 becomes "07"; without a format it is "7".
                number = format.empty() ? Engine::Text::ToString(i) : Engine::Text::Format(i, format);
            } catch (const Engine::FormatException&) {
                return true; // a format the integer formatting refuses: the key stands for nothing
            }
            if (!Expand(before + number + after, type, target, depth - 1)) return false;
        }
        return true;
    }
    if (IsSetKey(key)) {
        std::string before, after;
        std::vector<std::string> items;
        if (!GetSet(key, before, after, items)) return true;
        if (depth <= 0) return false;
        for (const std::string& item : items)
            if (!Expand(before + item + after, type, target, depth - 1)) return false;
        return true;
    }
    // The range check above does not cover plain keys or set items, so the bound is enforced again
    // where keys are added.
    if (target.size() >= MaxExpandedKeys) return false;
    // emplace does not overwrite, so a key already present keeps its type and the result is false,
    // even when both types agree. "{a,a}" fails this way.
    return target.emplace(key, type).second;
}

// Expands the whole pattern for one lookup; the type passed is irrelevant because only the keys
// are compared. A plain key matches itself.
bool TemplateSaveGameManagerData::MatchKey(const std::string& expandableKey, const std::string& key) {
    std::map<std::string, ValueType> expanded;
    ExpandKey(expandableKey, ValueType::Int, expanded);
    return expanded.contains(key);
}

// ---- Recovery ----

bool TemplateSaveGameManagerData::Recover(const std::string& key, Engine::Value& value) const {
    // Looks among the concrete keys, so a key covered by a pattern is found under its own name.
    // Valid() is not consulted here; `value` is assigned only on the paths that return true.
    const auto found = expandedMap.find(key);
    if (found == expandedMap.end() || !Store().HasKey(key)) return false;
    // An entry of another kind than registered would read as a default: leave it where it is.
    const auto holdsInt = [&] { return Store().GetInt(key, 0) == Store().GetInt(key, 1); };
    // Two reads with different defaults tell a stored value from a fallback: a stored "abc" comes
    // back twice, while a missing string yields "" and "-".
    const auto holdsString = [&] { return Store().GetString(key, "") == Store().GetString(key, "-"); };
    switch (found->second) {
    case ValueType::Int:
        if (!holdsInt()) return false;
        value = Engine::Value(Store().GetInt(key, 0));
        return true;
    case ValueType::Bool:
        if (!holdsInt()) return false;
        // Booleans are read from integer entries, with any nonzero number as true.
        value = Engine::Value(Store().GetInt(key, 0) != 0);
        return true;
    case ValueType::String:
        if (!holdsString()) return false;
        value = Engine::Value(Store().GetString(key));
        return true;
    case ValueType::Float:
        // The same probe with two defaults. NaN is unequal to itself, so a stored NaN would be
        // refused too.
        if (Store().GetFloat(key, 0.0f) != Store().GetFloat(key, 1.0f)) return false;
        value = Engine::Value(Store().GetFloat(key, 0.0f));
        return true;
    case ValueType::Double: {
        if (!holdsString()) return false;
        double number = 0.0;
        // Doubles are read from string entries. Text that does not parse, or parses to infinity or
        // NaN, is recovered as 0.0 and still counts as found.
        if (!Engine::Text::TryParseDouble(Store().GetString(key), Engine::Text::NumberStyles::Any, number) || !std::isfinite(number))
            number = 0.0;
        value = Engine::Value(number);
        return true;
    }
    case ValueType::Dictionary: {
        if (!holdsString()) return false;
        using General = std::map<std::string, Engine::Value>;
        const Engine::Type& general = Engine::Registry::Current().Ensure<General>();
        Engine::Value decoded =
            Kestrune::JsonLibraryHelper::DeserialiseObject(Store().GetString(key), general, false, Kestrune::JsonTypeHandling::Auto);
        // JSON that decodes to null is refused, leaving the caller's value as it was.
        if (decoded.IsNull()) return false;
        value = std::move(decoded);
        return true;
    }
    }
    return false;
}

// ---- Authoring ----

void TemplateSaveGameManagerData::Include(const std::string& key, const Engine::Value& value) {
    // This test comes first, so while `ignore` is set even an unsupported key or value raises
    // nothing.
    if (ignore) return;
    if (key.find('[') != std::string::npos || key.find(']') != std::string::npos)
        throw Engine::ArgumentException("The key: " + key + ": contains invalid characters ([, ])");
    ValueType type = ValueType::Int;
    using Kind = Engine::Value::Kind;
    // The integer widths all collapse into Int, the kind Recover reads with GetInt.
    switch (value.GetKind()) {
    case Kind::SByte:
    case Kind::Byte:
    case Kind::Int16:
    case Kind::UInt16:
    case Kind::Int32:
    case Kind::UInt32:
    case Kind::Int64:
    case Kind::UInt64: type = ValueType::Int; break;
    case Kind::Boolean: type = ValueType::Bool; break;
    case Kind::String: type = ValueType::String; break;
    case Kind::Single: type = ValueType::Float; break;
    case Kind::Double: type = ValueType::Double; break;
    case Kind::Object:
        // Among objects only dictionaries are accepted; another object falls through to the
        // exception.
        if (value.GetType() && value.GetType()->Collection() == Engine::CollectionKind::Dictionary) {
            type = ValueType::Dictionary;
            break;
        }
        [[fallthrough]];
    default:
        throw Engine::ArgumentException("Value for key: " + key + ": is not of a supported type (" +
                                        (value.GetType() ? value.GetType()->FullName() : std::string("null")) + ")");
    }
    if (const std::optional<ValueType> known = Find(key)) {
        // The type recorded first stays; a mismatch just costs the registry its completeness.
        if (*known != type) Error("The key: " + key + ": changed its type");
        return;
    }
    // A pattern may already stand for the key. expandedMap dates from the last Rebuild, so keys
    // recorded since then are caught by Find instead.
    if (expandedMap.contains(key)) return;
    // Before a complete release a new key clears `complete`; once releasedComplete is set, the
    // flag stays. The key is recorded either way.
    if (complete && !releasedComplete) Error("The key: " + key + ": is new to a complete registry");
    map.emplace_back(key, type);
}

void TemplateSaveGameManagerData::DeleteKey(const std::string& key) {
    std::erase_if(map, [&](const auto& entry) { return entry.first == key; });
}

void TemplateSaveGameManagerData::ReplaceKey(const std::string& key, const std::string& replaceKey) {
    // Also ends the call when both names are equal, so the entry is not deleted and added again.
    if (Find(replaceKey)) return;
    const std::optional<ValueType> type = Find(key);
    if (!type) return;
    // The type was read beforehand because this removes its entry. The replacement goes to the end
    // of the map, not to the old position.
    DeleteKey(key);
    map.emplace_back(replaceKey, *type);
    if (IsRangeKey(replaceKey) || IsSetKey(replaceKey)) {
        std::map<std::string, ValueType> expanded;
        ExpandKey(replaceKey, *type, expanded);
        // Replacing "gold1" by "gold[1-3]" also removes plain "gold2" and "gold3". If they stayed,
        // the next Rebuild would meet them twice and mark the registry invalid.
        std::erase_if(map, [&](const auto& entry) { return entry.first != replaceKey && expanded.contains(entry.first); });
    }
}

// Clearing `complete` is enough to make Valid() false.
void TemplateSaveGameManagerData::Error(const std::string&) { complete = false; }

// Only the flags and the two lists are registered; map, expandedMap and the invalid state are
// derived again by Rebuild.
void TemplateSaveGameManagerData::Reflect(Engine::TypeBuilder<TemplateSaveGameManagerData>& builder) {
    builder.Field("ignore", &TemplateSaveGameManagerData::ignore);
    builder.Field("complete", &TemplateSaveGameManagerData::complete);
    builder.Field("releasedComplete", &TemplateSaveGameManagerData::releasedComplete);
    builder.Field("keyList", &TemplateSaveGameManagerData::keyList);
    builder.Field("valueList", &TemplateSaveGameManagerData::valueList);
}

} // namespace Template
