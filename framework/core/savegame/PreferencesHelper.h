#pragma once
// Encodings of the value kinds the preference store does not hold natively, written straight into
// PreferenceStore::Instance() (no saving switch applies here):
//   boolean      integer 1 or 0; any non-zero integer reads true
//   double       "G17" text (round-trip); read with every number style in the invariant culture, so
//                "1,5" reads 15; a NaN or infinity read back becomes 0
//   long         decimal text
//   enumeration  the member's name (the number text for a value no member names)
//   dictionary   JSON from JsonLibraryHelper (no private members, type handling Auto, not indented)
//   hash set     the same
//
// C++ shapes of the collections: C#'s Dictionary<TKey, TValue> is std::map<TKey, TValue> and
// HashSet<T> is std::set<T>, the forms the JSON helper and the type registry name
// "System.Collections.Generic.Dictionary`2[...]" and "HashSet`1[...]" (a recorded type name reads
// back as the one C++ type registered under it, so callers use exactly these; their sorted order
// also keeps the JSON text the same for the same contents). Being reference types they
// travel as std::shared_ptr, and a null pointer is C#'s null. The type-erased overloads take the
// collection boxed in an Engine::Value and its registry record; the save manager's virtual
// operations are built on them, since C++ has no virtual templates.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/lang/Registry.h"
#include "engine/lang/Value.h"

namespace Kestrune {

/// Typed values in the preference store beyond its own integer, float and string (static).
class PreferencesHelper {
public:
    PreferencesHelper() = delete;

    /// Whether the key holds a non-zero integer; `defaultValue` when the key is absent.
    static bool GetBoolean(const std::string& key, bool defaultValue);
    /// Stores integer 1 for true, 0 for false.
    static void SetBoolean(const std::string& key, bool value);

    /// Stores the "G17" text of the value.
    static void SetDouble(const std::string& key, double value);
    /// The stored double text parsed (NaN and infinities read as 0); `defaultValue` when the key is
    /// absent or its text does not parse.
    static double GetDouble(const std::string& key, double defaultValue);

    /// Stores the decimal text of the value.
    static void SetLong(const std::string& key, std::int64_t value);
    /// The stored decimal text parsed; `defaultValue` when the key is absent or its text does not parse.
    static std::int64_t GetLong(const std::string& key, std::int64_t defaultValue);

    /// Stores the name of the enumeration member.
    template <typename TEnum>
        requires std::is_enum_v<TEnum>
    static void SetEnumeration(const std::string& key, TEnum value);
    /// The member named by the stored text; `defaultValue` when the key is absent or names nothing.
    template <typename TEnum>
        requires std::is_enum_v<TEnum>
    static TEnum GetEnumeration(const std::string& key, TEnum defaultValue);

    /// Stores the JSON text of the dictionary (of a null one: "null").
    template <typename TKey, typename TValue>
    static void SetDictionary(const std::string& key, const std::shared_ptr<std::map<TKey, TValue>>& value);
    /// The dictionary read from the stored JSON; null when that does not parse (the error is logged).
    /// An absent key gives `defaultValue`, or a new empty dictionary when that is null.
    template <typename TKey, typename TValue>
    static std::shared_ptr<std::map<TKey, TValue>> GetDictionary(const std::string& key,
                                                                 std::shared_ptr<std::map<TKey, TValue>> defaultValue);
    /// Stores the JSON text of the hash set (of a null one: "null").
    template <typename T>
    static void SetHashSet(const std::string& key, const std::shared_ptr<std::set<T>>& value);
    /// The hash set read from the stored JSON, with the rules of GetDictionary.
    template <typename T>
    static std::shared_ptr<std::set<T>> GetHashSet(const std::string& key, std::shared_ptr<std::set<T>> defaultValue);

    /// SetDictionary for a dictionary boxed in a Value (or null).
    static void SetDictionary(const std::string& key, const Engine::Value& value);
    /// GetDictionary for the dictionary type `dictionaryType`; the result boxes a dictionary of that
    /// type, or is null.
    static Engine::Value GetDictionary(const std::string& key, const Engine::Type& dictionaryType,
                                       const Engine::Value& defaultValue);
    /// SetHashSet for a hash set boxed in a Value (or null).
    static void SetHashSet(const std::string& key, const Engine::Value& value);
    /// GetHashSet for the hash-set type `hashSetType`.
    static Engine::Value GetHashSet(const std::string& key, const Engine::Type& hashSetType, const Engine::Value& defaultValue);

    /// The integer under `key`, else the one under `legacyKey`, else `defaultValue`; writes nothing.
    static std::int32_t GetIntLegacy(const std::string& key, const std::string& legacyKey, std::int32_t defaultValue);
    /// The string under `key`, else the one under `legacyKey`, else `defaultValue`; writes nothing.
    static std::string GetStringLegacy(const std::string& key, const std::string& legacyKey, const std::string& defaultValue);

    /// The stored text of an enumeration value: its member's name, else its number.
    static std::string EnumerationText(const Engine::Type& enumType, std::int64_t value);
    /// The value named by an enumeration text (a member name, exactly, or a number); none otherwise.
    static std::optional<std::int64_t> ParseEnumeration(const Engine::Type& enumType, std::string_view text);

private:
    static void StoreText(const std::string& key, const std::string& text);
    static std::string StoredText(const std::string& key);
    static void SetCollection(const std::string& key, const Engine::Value& value);
    static Engine::Value GetCollection(const std::string& key, const Engine::Type& collectionType, const Engine::Value& defaultValue);

    template <typename TCollection>
    static Engine::Value Box(const std::shared_ptr<TCollection>& collection) {
        Engine::Registry::Current().Ensure<TCollection>();
        return Engine::Value::From(collection);
    }
};

template <typename TEnum>
    requires std::is_enum_v<TEnum>
void PreferencesHelper::SetEnumeration(const std::string& key, TEnum value) {
    const Engine::Type& type = Engine::Registry::Current().Get<TEnum>();
    StoreText(key, EnumerationText(type, static_cast<std::int64_t>(value)));
}

template <typename TEnum>
    requires std::is_enum_v<TEnum>
TEnum PreferencesHelper::GetEnumeration(const std::string& key, TEnum defaultValue) {
    const Engine::Type& type = Engine::Registry::Current().Get<TEnum>();
    const std::optional<std::int64_t> value = ParseEnumeration(type, StoredText(key));
    if (!value) return defaultValue;
    // A number beyond the enumeration's underlying type names nothing.
    using Underlying = std::underlying_type_t<TEnum>;
    if (static_cast<std::int64_t>(static_cast<Underlying>(*value)) != *value) return defaultValue;
    return static_cast<TEnum>(static_cast<Underlying>(*value));
}

template <typename TKey, typename TValue>
void PreferencesHelper::SetDictionary(const std::string& key, const std::shared_ptr<std::map<TKey, TValue>>& value) {
    SetCollection(key, Box(value));
}

template <typename TKey, typename TValue>
std::shared_ptr<std::map<TKey, TValue>> PreferencesHelper::GetDictionary(const std::string& key,
                                                                         std::shared_ptr<std::map<TKey, TValue>> defaultValue) {
    using Dictionary = std::map<TKey, TValue>;
    const Engine::Type& type = Engine::Registry::Current().Ensure<Dictionary>();
    return GetCollection(key, type, Box(defaultValue)).template As<std::shared_ptr<Dictionary>>();
}

template <typename T>
void PreferencesHelper::SetHashSet(const std::string& key, const std::shared_ptr<std::set<T>>& value) {
    SetCollection(key, Box(value));
}

template <typename T>
std::shared_ptr<std::set<T>> PreferencesHelper::GetHashSet(const std::string& key, std::shared_ptr<std::set<T>> defaultValue) {
    using HashSet = std::set<T>;
    const Engine::Type& type = Engine::Registry::Current().Ensure<HashSet>();
    return GetCollection(key, type, Box(defaultValue)).template As<std::shared_ptr<HashSet>>();
}

} // namespace Kestrune
