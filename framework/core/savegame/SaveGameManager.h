#pragma once
// The framework's save game: typed values under string keys. The twenty virtual operations are the
// whole storage surface; their base implementations write straight into the preference store with
// the forms of PreferencesHelper, and a derived save manager that keeps values elsewhere overrides
// all twenty (calling these as its fallback). Every non-virtual helper below goes through the
// virtual operations, so such overrides are used by them too.
//
// Dictionaries and hash sets: C++ has no virtual templates, so the virtual slots take the collection
// boxed in an Engine::Value (a std::map or std::set held by a shared pointer, or null) and, for
// reads, the registry record of the collection type asked for; the typed templates of the same name
// box and unbox around them. A read's result boxes a collection of exactly that type, or is null.
// A derived class that overrides a virtual slot hides the templates of the same name unless it
// declares `using SaveGameManager::GetDictionary;` (and so on); callers that hold the base class,
// as the initialiser gives it out, are not affected.
//
// While saving is disabled (DisableSaving, for good) every set, nullable set and SetVersionNumber
// does nothing; reads, HasKey, DeleteKey, DeleteAll and Save still work.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>

#include "engine/lang/Registry.h"
#include "engine/lang/Value.h"
#include "framework/core/managers/Manager.h"
#include "framework/core/savegame/PreferencesHelper.h"
#include "framework/core/versioning/VersionNumber.h"

namespace Kestrune {

/// The save manager base: typed get and set by key over the preference store (abstract).
class SaveGameManager : public Manager {
    ENGINE_COMPONENT(SaveGameManager, Manager)

public:
    // ---- Virtual operations (slot order) ----

    /// Whether a value is stored under the key.
    virtual bool HasKey(const std::string& key);
    /// Removes every key of the store, also those that services keep outside the save game.
    virtual void DeleteAll();
    /// Removes one key.
    virtual void DeleteKey(const std::string& key);
    /// Writes the store's pending changes to persistent storage now.
    virtual void Save();
    /// Stores a boolean (integer 1 or 0).
    virtual void SetBoolean(const std::string& key, bool value);
    /// The stored boolean, or `defaultValue` when the key is absent.
    virtual bool GetBoolean(const std::string& key, bool defaultValue = false);
    /// Stores a string.
    virtual void SetString(const std::string& key, const std::string& value);
    /// The stored string, or `defaultValue` when the key is absent.
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = {});
    /// Stores a 32-bit integer.
    virtual void SetInt(const std::string& key, std::int32_t value);
    /// The stored integer, or `defaultValue` when the key is absent.
    virtual std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0);
    /// Stores a float.
    virtual void SetFloat(const std::string& key, float value);
    /// The stored float, or `defaultValue` when the key is absent.
    virtual float GetFloat(const std::string& key, float defaultValue = 0.0f);
    /// Stores a double (exactly, as "G17" text).
    virtual void SetDouble(const std::string& key, double value);
    /// The stored double (NaN and infinities as 0), or `defaultValue` when absent or unreadable.
    virtual double GetDouble(const std::string& key, double defaultValue = 0.0);
    /// Stores a 64-bit integer (as decimal text).
    virtual void SetLong(const std::string& key, std::int64_t value);
    /// The stored 64-bit integer, or `defaultValue` when absent or unreadable.
    virtual std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0);
    /// Stores a dictionary boxed in `value` (a shared std::map, or null).
    virtual void SetDictionary(const std::string& key, const Engine::Value& value);
    /// The stored dictionary of type `dictionaryType`; absent: `defaultValue`, or a new empty one
    /// when that is null; stored text that does not parse: null.
    virtual Engine::Value GetDictionary(const std::string& key, const Engine::Type& dictionaryType, const Engine::Value& defaultValue);
    /// Stores a hash set boxed in `value` (a shared std::set, or null).
    virtual void SetHashSet(const std::string& key, const Engine::Value& value);
    /// The stored hash set of type `hashSetType`, with the rules of GetDictionary.
    virtual Engine::Value GetHashSet(const std::string& key, const Engine::Type& hashSetType, const Engine::Value& defaultValue);

    // ---- Typed collections over the virtual slots ----

    /// Stores a dictionary.
    template <typename TKey, typename TValue>
    void SetDictionary(const std::string& key, const std::shared_ptr<std::map<TKey, TValue>>& value) {
        SetDictionary(key, Box(value));
    }
    /// The stored dictionary; absent: `defaultValue`, or a new empty one when that is null; stored
    /// text that does not parse: null.
    template <typename TKey, typename TValue>
    std::shared_ptr<std::map<TKey, TValue>> GetDictionary(const std::string& key,
                                                          const std::shared_ptr<std::map<TKey, TValue>>& defaultValue = nullptr) {
        using Dictionary = std::map<TKey, TValue>;
        return Unbox<Dictionary>(GetDictionary(key, Engine::Registry::Current().Ensure<Dictionary>(), Box(defaultValue)));
    }
    /// Stores a hash set.
    template <typename T>
    void SetHashSet(const std::string& key, const std::shared_ptr<std::set<T>>& value) {
        SetHashSet(key, Box(value));
    }
    /// The stored hash set, with the rules of GetDictionary.
    template <typename T>
    std::shared_ptr<std::set<T>> GetHashSet(const std::string& key, const std::shared_ptr<std::set<T>>& defaultValue = nullptr) {
        using HashSet = std::set<T>;
        return Unbox<HashSet>(GetHashSet(key, Engine::Registry::Current().Ensure<HashSet>(), Box(defaultValue)));
    }

    // ---- Nullable values ----

    /// Stores the value, or removes the key for none.
    void SetNullableBoolean(const std::string& key, std::optional<bool> value);
    /// Stores the value, or removes the key for none.
    void SetNullableInt(const std::string& key, std::optional<std::int32_t> value);
    /// Stores the value, or removes the key for none.
    void SetNullableFloat(const std::string& key, std::optional<float> value);
    /// Stores the value, or removes the key for none.
    void SetNullableDouble(const std::string& key, std::optional<double> value);
    /// Stores the value, or removes the key for none.
    void SetNullableLong(const std::string& key, std::optional<std::int64_t> value);
    /// The stored boolean, or none when the key is absent.
    std::optional<bool> GetNullableBoolean(const std::string& key);
    /// The stored integer, or none when the key is absent.
    std::optional<std::int32_t> GetNullableInt(const std::string& key);
    /// The stored float, or none when the key is absent.
    std::optional<float> GetNullableFloat(const std::string& key);
    /// The stored double, or none when the key is absent.
    std::optional<double> GetNullableDouble(const std::string& key);
    /// The stored 64-bit integer, or none when the key is absent.
    std::optional<std::int64_t> GetNullableLong(const std::string& key);

    // ---- Get or set: the stored value, else `value` stored and returned ----

    /// The stored boolean, or `value` after storing it.
    bool GetOrSetBoolen(const std::string& key, bool value);
    /// The stored string, or `value` after storing it.
    std::string GetOrSetString(const std::string& key, const std::string& value);
    /// The stored integer, or `value` after storing it.
    std::int32_t GetOrSetInt(const std::string& key, std::int32_t value);
    /// The stored float, or `value` after storing it.
    float GetOrSetFloat(const std::string& key, float value);
    /// The stored double, or `value` after storing it.
    double GetOrSetDouble(const std::string& key, double value);
    /// The stored 64-bit integer, or `value` after storing it.
    std::int64_t GetOrSetLong(const std::string& key, std::int64_t value);
    /// The stored dictionary, or `value` after storing it.
    template <typename TKey, typename TValue>
    std::shared_ptr<std::map<TKey, TValue>> GetOrSetDictionary(const std::string& key,
                                                               const std::shared_ptr<std::map<TKey, TValue>>& value) {
        if (HasKey(key)) return GetDictionary<TKey, TValue>(key, value);
        SetDictionary(key, value);
        return value;
    }
    /// The stored hash set, or `value` after storing it.
    template <typename T>
    std::shared_ptr<std::set<T>> GetOrSetHashSet(const std::string& key, const std::shared_ptr<std::set<T>>& value) {
        if (HasKey(key)) return GetHashSet<T>(key, value);
        SetHashSet(key, value);
        return value;
    }

    // ---- Version numbers and legacy keys ----

    /// Stores the version's dotted text through SetString.
    void SetVersionNumber(const std::string& key, const VersionNumber& value);
    /// The stored version; when absent or not a version: `defaultValue` if given, else version "0".
    VersionNumber GetVersionNumber(const std::string& key, const std::optional<VersionNumber>& defaultValue = std::nullopt);
    /// The integer under `key`, else the one under `legacyKey`, else `defaultValue`; writes nothing.
    std::int32_t GetIntLegacy(const std::string& key, const std::string& legacyKey, std::int32_t defaultValue = 0);
    /// The string under `key`, else the one under `legacyKey`, else `defaultValue`; writes nothing.
    std::string GetStringLegacy(const std::string& key, const std::string& legacyKey, const std::string& defaultValue = {});

    // ---- Enumerations, by member name through SetString and GetString ----

    /// Stores the member's name.
    template <typename TEnum>
        requires std::is_enum_v<TEnum>
    void SetEnumeration(const std::string& key, TEnum value) {
        SetString(key, PreferencesHelper::EnumerationText(Engine::Registry::Current().Get<TEnum>(), static_cast<std::int64_t>(value)));
    }
    /// The member named by the stored text; `defaultValue` when absent or naming nothing.
    template <typename TEnum>
        requires std::is_enum_v<TEnum>
    TEnum GetEnumeration(const std::string& key, TEnum defaultValue) {
        const auto value = PreferencesHelper::ParseEnumeration(Engine::Registry::Current().Get<TEnum>(), GetString(key, {}));
        using Underlying = std::underlying_type_t<TEnum>;
        if (!value || static_cast<std::int64_t>(static_cast<Underlying>(*value)) != *value) return defaultValue;
        return static_cast<TEnum>(static_cast<Underlying>(*value));
    }
    /// Stores the member's name, or removes the key for none.
    template <typename TEnum>
        requires std::is_enum_v<TEnum>
    void SetNullableEnumeration(const std::string& key, std::optional<TEnum> value) {
        if (!savingEnabled) return;
        if (value) SetEnumeration(key, *value);
        else DeleteKey(key);
    }
    /// The stored member, or none when the key is absent.
    template <typename TEnum>
        requires std::is_enum_v<TEnum>
    std::optional<TEnum> GetNullableEnumeration(const std::string& key) {
        if (!HasKey(key)) return std::nullopt;
        return GetEnumeration(key, TEnum{});
    }
    /// The stored member, or `value` after storing it.
    template <typename TEnum>
        requires std::is_enum_v<TEnum>
    TEnum GetOrSetEnumeration(const std::string& key, TEnum value) {
        if (HasKey(key)) return GetEnumeration(key, value);
        SetEnumeration(key, value);
        return value;
    }

    /// Turns every later set into nothing, for good.
    void DisableSaving();

protected:
    /// Only a derived save manager is made.
    SaveGameManager() = default;

    /// False once DisableSaving was called; derived save managers honour it too.
    bool savingEnabled = true;

private:
    template <typename TCollection>
    static Engine::Value Box(const std::shared_ptr<TCollection>& collection) {
        Engine::Registry::Current().Ensure<TCollection>();
        return Engine::Value::From(collection);
    }
    template <typename TCollection>
    static std::shared_ptr<TCollection> Unbox(const Engine::Value& value) {
        return value.As<std::shared_ptr<TCollection>>();
    }
};

} // namespace Kestrune
