/*
 * Translates values the preference store cannot hold directly into its integers and strings, and
 * back. Setters write to the shared store at once, but nothing here calls its Save. Scalar readers
 * answer missing or unparsable text with the caller's default, whereas collection text that is
 * present goes to the JSON helper, whose result is returned whatever it is. Dictionaries and hash
 * sets share one private pair of methods, and the enumeration templates of the class build on the
 * two text conversions defined here.
 */
#include "framework/core/savegame/PreferencesHelper.h"

#include <cmath>

#include "engine/lang/Text.h"
#include "engine/lang/Type.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/core/json/JsonLibraryHelper.h"

namespace Kestrune {

namespace {

Engine::PreferenceStore& Store() { return Engine::PreferenceStore::Instance(); }

// Seventeen significant digits are enough to bring any finite double back exactly; 0.1 is written
// as 0.10000000000000001.
constexpr std::string_view DoubleFormat = "G17";

} // namespace

bool PreferencesHelper::GetBoolean(const std::string& key, bool defaultValue) {
    if (!Store().HasKey(key)) return defaultValue;
    return Store().GetInt(key, 0) != 0;
}

void PreferencesHelper::SetBoolean(const std::string& key, bool value) { Store().SetInt(key, value ? 1 : 0); }

void PreferencesHelper::SetDouble(const std::string& key, double value) {
    Store().SetString(key, Engine::Text::Format(value, DoubleFormat));
}

double PreferencesHelper::GetDouble(const std::string& key, double defaultValue) {
    // Checked first so that a non-finite default of an absent key is returned as given rather than
    // turned into 0 by the parse below.
    if (!Store().HasKey(key)) return defaultValue;
    const std::string text = Store().GetString(key, Engine::Text::Format(defaultValue, DoubleFormat));
    double value = 0.0;
    if (!Engine::Text::TryParseDouble(text, Engine::Text::NumberStyles::Any, value)) return defaultValue;
    return std::isfinite(value) ? value : 0.0;
}

void PreferencesHelper::SetLong(const std::string& key, std::int64_t value) {
    Store().SetString(key, Engine::Text::ToString(value));
}

std::int64_t PreferencesHelper::GetLong(const std::string& key, std::int64_t defaultValue) {
    // No HasKey check is needed: for an absent key the default makes a round trip through text, so
    // 42 becomes "42" and parses back to 42. Text is used because the store's integers are 32-bit.
    const std::string text = Store().GetString(key, Engine::Text::ToString(defaultValue));
    std::int64_t value = 0;
    if (!Engine::Text::TryParseInt64(text, Engine::Text::NumberStyles::Integer, value)) return defaultValue;
    return value;
}

void PreferencesHelper::SetDictionary(const std::string& key, const Engine::Value& value) { SetCollection(key, value); }

Engine::Value PreferencesHelper::GetDictionary(const std::string& key, const Engine::Type& dictionaryType,
                                               const Engine::Value& defaultValue) {
    return GetCollection(key, dictionaryType, defaultValue);
}

void PreferencesHelper::SetHashSet(const std::string& key, const Engine::Value& value) { SetCollection(key, value); }

Engine::Value PreferencesHelper::GetHashSet(const std::string& key, const Engine::Type& hashSetType, const Engine::Value& defaultValue) {
    return GetCollection(key, hashSetType, defaultValue);
}

std::int32_t PreferencesHelper::GetIntLegacy(const std::string& key, const std::string& legacyKey, std::int32_t defaultValue) {
    // The legacy lookup runs first, and its result serves as the default of the outer one. With
    // key absent and 7 under legacyKey the result is 7; with 3 under key it is 3.
    return Store().GetInt(key, Store().GetInt(legacyKey, defaultValue));
}

std::string PreferencesHelper::GetStringLegacy(const std::string& key, const std::string& legacyKey, const std::string& defaultValue) {
    return Store().GetString(key, Store().GetString(legacyKey, defaultValue));
}

std::string PreferencesHelper::EnumerationText(const Engine::Type& enumType, std::int64_t value) {
    // EnumName gives a null pointer when no member has this value, and the number is written
    // instead.
    if (const std::string* name = enumType.EnumName(value)) return *name;
    return Engine::Text::ToString(value);
}

std::optional<std::int64_t> PreferencesHelper::ParseEnumeration(const Engine::Type& enumType, std::string_view text) {
    if (auto value = enumType.EnumValue(std::string(text))) return value;
    // A value that no member names was written as its number.
    std::int64_t number = 0;
    // The sign must be accepted so that a negative unnamed value such as -3 reads back. The number
    // is not checked against the enumeration's underlying type here; GetEnumeration does that.
    if (Engine::Text::TryParseInt64(text, Engine::Text::NumberStyles::AllowLeadingSign, number)) return number;
    return std::nullopt;
}

void PreferencesHelper::StoreText(const std::string& key, const std::string& text) { Store().SetString(key, text); }

std::string PreferencesHelper::StoredText(const std::string& key) { return Store().GetString(key); }

void PreferencesHelper::SetCollection(const std::string& key, const Engine::Value& value) {
    // A null collection is written too, so its key exists afterwards and a later GetCollection
    // reads that text instead of using its default. The type handling must match the one used
    // there.
    Store().SetString(key, JsonLibraryHelper::SerialiseObject(value, false, JsonTypeHandling::Auto, false));
}

Engine::Value PreferencesHelper::GetCollection(const std::string& key, const Engine::Type& collectionType,
                                               const Engine::Value& defaultValue) {
    // The new empty collection is only returned, not stored, so the key stays absent until a
    // setter is called.
    if (!Store().HasKey(key)) return defaultValue.IsNull() ? collectionType.CreateInstance() : defaultValue;
    return JsonLibraryHelper::DeserialiseObject(Store().GetString(key), collectionType, false, JsonTypeHandling::Auto);
}

} // namespace Kestrune
