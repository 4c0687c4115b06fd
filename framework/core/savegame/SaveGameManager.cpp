/*
 * Puts a switchable write gate and a set of convenience helpers on top of the preference store.
 * Plain strings, integers and floats go to the store directly, and the other kinds pass through
 * PreferencesHelper. Setters check savingEnabled, while reads, deletes and Save ignore it. The
 * nullable, get-or-set, version and legacy helpers call the class's own virtual operations rather
 * than the store, so a derived manager that redirects those operations redirects the helpers as
 * well.
 */
#include "framework/core/savegame/SaveGameManager.h"

#include "engine/prefs/PreferenceStore.h"

namespace Kestrune {

namespace {

// The unnamed namespace keeps this helper local, so it does not clash with the one of the same
// name in PreferencesHelper.cpp.
Engine::PreferenceStore& Store() { return Engine::PreferenceStore::Instance(); }

} // namespace

bool SaveGameManager::HasKey(const std::string& key) { return Store().HasKey(key); }

void SaveGameManager::DeleteAll() { Store().DeleteAll(); }

void SaveGameManager::DeleteKey(const std::string& key) { Store().DeleteKey(key); }

void SaveGameManager::Save() { Store().Save(); }

void SaveGameManager::SetBoolean(const std::string& key, bool value) {
    // The gate has to sit here, because PreferencesHelper writes whatever the state of
    // savingEnabled.
    if (savingEnabled) PreferencesHelper::SetBoolean(key, value);
}

bool SaveGameManager::GetBoolean(const std::string& key, bool defaultValue) { return PreferencesHelper::GetBoolean(key, defaultValue); }

void SaveGameManager::SetString(const std::string& key, const std::string& value) {
    if (savingEnabled) Store().SetString(key, value);
}

std::string SaveGameManager::GetString(const std::string& key, const std::string& defaultValue) {
    return Store().GetString(key, defaultValue);
}

void SaveGameManager::SetInt(const std::string& key, std::int32_t value) {
    if (savingEnabled) Store().SetInt(key, value);
}

std::int32_t SaveGameManager::GetInt(const std::string& key, std::int32_t defaultValue) { return Store().GetInt(key, defaultValue); }

void SaveGameManager::SetFloat(const std::string& key, float value) {
    if (savingEnabled) Store().SetFloat(key, value);
}

float SaveGameManager::GetFloat(const std::string& key, float defaultValue) { return Store().GetFloat(key, defaultValue); }

void SaveGameManager::SetDouble(const std::string& key, double value) {
    if (savingEnabled) PreferencesHelper::SetDouble(key, value);
}

double SaveGameManager::GetDouble(const std::string& key, double defaultValue) { return PreferencesHelper::GetDouble(key, defaultValue); }

void SaveGameManager::SetLong(const std::string& key, std::int64_t value) {
    if (savingEnabled) PreferencesHelper::SetLong(key, value);
}

std::int64_t SaveGameManager::GetLong(const std::string& key, std::int64_t defaultValue) {
    return PreferencesHelper::GetLong(key, defaultValue);
}

void SaveGameManager::SetDictionary(const std::string& key, const Engine::Value& value) {
    // A null box is stored as a value and leaves the key present, unlike an empty optional in the
    // nullable setters below, which removes the key.
    if (savingEnabled) PreferencesHelper::SetDictionary(key, value);
}

Engine::Value SaveGameManager::GetDictionary(const std::string& key, const Engine::Type& dictionaryType,
                                             const Engine::Value& defaultValue) {
    return PreferencesHelper::GetDictionary(key, dictionaryType, defaultValue);
}

void SaveGameManager::SetHashSet(const std::string& key, const Engine::Value& value) {
    if (savingEnabled) PreferencesHelper::SetHashSet(key, value);
}

Engine::Value SaveGameManager::GetHashSet(const std::string& key, const Engine::Type& hashSetType, const Engine::Value& defaultValue) {
    return PreferencesHelper::GetHashSet(key, hashSetType, defaultValue);
}

void SaveGameManager::SetNullableBoolean(const std::string& key, std::optional<bool> value) {
    // This check is needed although SetBoolean has its own: DeleteKey is not gated, so without it
    // an empty optional would still remove the stored value while saving is disabled. The other
    // nullable setters return early for the same reason.
    if (!savingEnabled) return;
    if (value) SetBoolean(key, *value);
    else DeleteKey(key);
}

void SaveGameManager::SetNullableInt(const std::string& key, std::optional<std::int32_t> value) {
    if (!savingEnabled) return;
    if (value) SetInt(key, *value);
    else DeleteKey(key);
}

void SaveGameManager::SetNullableFloat(const std::string& key, std::optional<float> value) {
    if (!savingEnabled) return;
    if (value) SetFloat(key, *value);
    else DeleteKey(key);
}

void SaveGameManager::SetNullableDouble(const std::string& key, std::optional<double> value) {
    if (!savingEnabled) return;
    if (value) SetDouble(key, *value);
    else DeleteKey(key);
}

void SaveGameManager::SetNullableLong(const std::string& key, std::optional<std::int64_t> value) {
    if (!savingEnabled) return;
    if (value) SetLong(key, *value);
    else DeleteKey(key);
}

std::optional<bool> SaveGameManager::GetNullableBoolean(const std::string& key) {
    if (!HasKey(key)) return std::nullopt;
    return GetBoolean(key, false);
}

std::optional<std::int32_t> SaveGameManager::GetNullableInt(const std::string& key) {
    // Asking HasKey first is what tells a stored 0 from an absent key, since GetInt alone would
    // give 0 for both.
    if (!HasKey(key)) return std::nullopt;
    return GetInt(key, 0);
}

std::optional<float> SaveGameManager::GetNullableFloat(const std::string& key) {
    if (!HasKey(key)) return std::nullopt;
    return GetFloat(key, 0.0f);
}

std::optional<double> SaveGameManager::GetNullableDouble(const std::string& key) {
    if (!HasKey(key)) return std::nullopt;
    return GetDouble(key, 0.0);
}

std::optional<std::int64_t> SaveGameManager::GetNullableLong(const std::string& key) {
    if (!HasKey(key)) return std::nullopt;
    // None means absent, not unreadable: if the key holds text that does not parse, the base
    // GetLong falls back to 0 and the result is an optional holding 0. GetNullableDouble behaves
    // the same way.
    return GetLong(key, 0);
}

bool SaveGameManager::GetOrSetBoolen(const std::string& key, bool value) {
    if (HasKey(key)) return GetBoolean(key, value);
    // While saving is disabled this stores nothing, yet the value is still returned, so the next
    // call finds the key absent again and may return a different value if given one.
    SetBoolean(key, value);
    return value;
}

std::string SaveGameManager::GetOrSetString(const std::string& key, const std::string& value) {
    if (HasKey(key)) return GetString(key, value);
    SetString(key, value);
    return value;
}

std::int32_t SaveGameManager::GetOrSetInt(const std::string& key, std::int32_t value) {
    if (HasKey(key)) return GetInt(key, value);
    SetInt(key, value);
    return value;
}

float SaveGameManager::GetOrSetFloat(const std::string& key, float value) {
    if (HasKey(key)) return GetFloat(key, value);
    SetFloat(key, value);
    return value;
}

double SaveGameManager::GetOrSetDouble(const std::string& key, double value) {
    // If the key exists but its text does not parse, the base GetDouble returns value and the
    // stored text is left as it is, because the set below is not reached.
    if (HasKey(key)) return GetDouble(key, value);
    SetDouble(key, value);
    return value;
}

std::int64_t SaveGameManager::GetOrSetLong(const std::string& key, std::int64_t value) {
    if (HasKey(key)) return GetLong(key, value);
    SetLong(key, value);
    return value;
}

void SaveGameManager::SetVersionNumber(const std::string& key, const VersionNumber& value) {
    // SetString is virtual, so checking here as well keeps the rule even when an override of it
    // has no check of its own.
    if (savingEnabled) SetString(key, value.ToString());
}

VersionNumber SaveGameManager::GetVersionNumber(const std::string& key, const std::optional<VersionNumber>& defaultValue) {
    VersionNumber version;
    // The parsed version is used only when TryParse reports success; otherwise the fallback is
    // returned and the stored text is not replaced.
    if (VersionNumber::TryParse(GetString(key, {}), version)) return version;
    return defaultValue ? *defaultValue : VersionNumber::Zero();
}

std::int32_t SaveGameManager::GetIntLegacy(const std::string& key, const std::string& legacyKey, std::int32_t defaultValue) {
    // Both reads go through the virtual GetInt, unlike PreferencesHelper::GetIntLegacy, which asks
    // the store directly. The legacy read happens even when key is present.
    return GetInt(key, GetInt(legacyKey, defaultValue));
}

std::string SaveGameManager::GetStringLegacy(const std::string& key, const std::string& legacyKey, const std::string& defaultValue) {
    return GetString(key, GetString(legacyKey, defaultValue));
}

// Values set earlier stay in the store and can still be written out by Save. No method of this
// class sets the flag back to true.
void SaveGameManager::DisableSaving() { savingEnabled = false; }

} // namespace Kestrune
