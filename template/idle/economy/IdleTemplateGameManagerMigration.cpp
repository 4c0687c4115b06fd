// Migration of the save keys of earlier versions. World 0 once had no world suffix and zone 0 no
// zone suffix, so the older key of (world w, zone 0) reads like that of (world 0, zone w):
// PreferencesPatchMode says which the game's older saves meant. For a while the balances were also
// saved as text under other names. Each older key is moved to its current key and deleted; the save
// is flushed at the end, so the moved values reach the store before anything reads them.
//
// Two rules keep a player's progress: a current key that existed before the migration is never
// replaced by an older value (it was written by this version, after the older one), and older text
// that does not parse moves nothing (the older key is still deleted, so it is not tried at every
// start). Within one run a later step may replace what an earlier step moved: the text balances are
// newer than the forms without a world suffix.

#include "template/idle/economy/IdleTemplateGameManager.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/lang/Text.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "framework/services/datastorage/DataStorageAsset.h"
#include "framework/services/locale/Locale.h"
#include "template/idle/economy/MetaDataStorageIdleGlobals.h"
#include "template/idle/economy/MetaDataStorageIdleOrnament.h"

namespace Template {

namespace {

const std::string InvalidCurrencyKey = "IdleGameManager_Currency";
const std::string InvalidDeferredCurrencyKey = "IdleGameManager_DeferredCurrency";
const std::string InvalidBankCurrencyKey = "IdleGameManager_BankCurrency";

/// Whether the device's culture writes the decimal point as a comma. Earlier versions wrote the
/// balances with the device's culture, so their text is read back with it.
bool DecimalComma() {
    static constexpr std::string_view commaLanguages[] = {"af", "az", "be", "bg", "bs", "ca", "cs", "da", "de", "el", "es", "et",
                                                          "eu", "fi", "fo", "fr", "gl", "hr", "hu", "hy", "id", "is", "it", "ka",
                                                          "kk", "ky", "lt", "lv", "mk", "mn", "nb", "nl", "nn", "no", "pl", "pt",
                                                          "ro", "ru", "sk", "sl", "sq", "sr", "sv", "tr", "uk", "uz", "vi"};
    // Regions whose culture keeps the point although their language elsewhere uses the comma.
    static constexpr std::string_view pointRegions[] = {"CH", "LI"};
    static constexpr std::string_view pointSpanishRegions[] = {"MX", "US", "PR", "DO", "GT", "HN", "NI", "PA", "SV", "PE"};
    const std::string language = Kestrune::Locale::DeviceLanguage();
    const std::string region = Kestrune::Locale::Region();
    if (std::find(std::begin(commaLanguages), std::end(commaLanguages), language) == std::end(commaLanguages)) return false;
    if (std::find(std::begin(pointRegions), std::end(pointRegions), region) != std::end(pointRegions)) return false;
    if (language == "es" && std::find(std::begin(pointSpanishRegions), std::end(pointSpanishRegions), region) != std::end(pointSpanishRegions))
        return false;
    return true;
}

/// Parses a number as the device's culture writes one, without the process's C locale.
bool TryParseDeviceNumber(std::string text, double& value) {
    using Engine::Text::NumberStyles;
    if (!DecimalComma()) return Engine::Text::TryParseDouble(text, NumberStyles::Float | NumberStyles::AllowThousands, value);
    // A comma culture groups with points or spaces, which a plain number text never holds: a point
    // here is not this culture's text.
    if (text.find('.') != std::string::npos) return false;
    std::replace(text.begin(), text.end(), ',', '.');
    return Engine::Text::TryParseDouble(text, NumberStyles::Float, value);
}

} // namespace

// ---- Older key forms ----

std::string IdleTemplateGameManager::GetKeySuffixLegacy(std::int32_t world) const {
    if (Globals()->useWorldId) return GetKeySuffix(world);
    return world == 0 ? std::string() : "_" + std::to_string(world);
}

std::string IdleTemplateGameManager::GetWorldKeyLegacy(const std::string& id, std::int32_t world) const {
    return GameManagerKey() + "_" + id + GetKeySuffixLegacy(world);
}

std::string IdleTemplateGameManager::GetWorldZoneKeyLegacy(const std::string& id, std::int32_t world, std::int32_t zoneIndex) const {
    const std::string key = GetWorldKeyLegacy(id, world);
    return zoneIndex > 0 ? key + "_" + std::to_string(zoneIndex) : key;
}

std::string IdleTemplateGameManager::GetCurrencyKeyLegacy(std::int32_t world) const { return SoftCurrencyKey + GetKeySuffixLegacy(world); }
std::string IdleTemplateGameManager::GetDeferredCurrencyKeyLegacy(std::int32_t world) const {
    return DeferredSoftCurrencyKey + GetKeySuffixLegacy(world);
}
std::string IdleTemplateGameManager::GetBankCurrencyKeyLegacy(std::int32_t world) const { return BankSoftCurrencyKey + GetKeySuffixLegacy(world); }

std::string IdleTemplateGameManager::GetInvalidCurrencyKey(std::int32_t world) const { return InvalidCurrencyKey + GetKeySuffix(world); }
std::string IdleTemplateGameManager::GetInvalidDeferredCurrencyKey(std::int32_t world) const {
    return InvalidDeferredCurrencyKey + GetKeySuffix(world);
}
std::string IdleTemplateGameManager::GetInvalidBankCurrencyKey(std::int32_t world) const { return InvalidBankCurrencyKey + GetKeySuffix(world); }

std::string IdleTemplateGameManager::GetZoneUnlockedKeyLegacy(std::int32_t zoneIndex, std::int32_t world) const {
    return GetWorldKeyLegacy(ZoneUnlockedKeyPrefix + std::to_string(zoneIndex), world);
}

std::string IdleTemplateGameManager::GetOrnamentLevelKeyLegacy(const std::string& id, std::int32_t world) const {
    return GetWorldKeyLegacy(id, world);
}

std::string IdleTemplateGameManager::GetUpgradeLevelKeyLegacy(IdleUpgrade upgrade, std::int32_t world, std::int32_t zoneIndex) const {
    return GetWorldZoneKeyLegacy(Template::ToString(upgrade), world, zoneIndex);
}

// ---- Reading older values ----

double IdleTemplateGameManager::GetInvalidDouble(const std::string& key, double defaultValue) {
    Kestrune::SaveGameManager& save = SaveGame();
    // Two different defaults tell a key held as text from one held as something else.
    static const std::string markerA = std::string(1, '\x01');
    static const std::string markerB = std::string(1, '\x02');
    if (save.HasKey(key) && save.GetString(key, markerA) == markerA && save.GetString(key, markerB) == markerB) {
        const double number = save.GetDouble(key, defaultValue);
        return std::isfinite(number) ? number : 0.0;
    }
    const std::string text = save.GetString(key, Engine::Text::Format(defaultValue, "G17"));
    double value = 0;
    if (!TryParseDeviceNumber(text, value)) return defaultValue;
    return std::isfinite(value) ? value : 0.0;
}

// ---- Moves ----

bool IdleTemplateGameManager::MayPatch(const std::string& currentKey) {
    return !SaveGame().HasKey(currentKey) || std::find(patchedKeys.begin(), patchedKeys.end(), currentKey) != patchedKeys.end();
}

void IdleTemplateGameManager::PatchInteger(const std::string& olderKey, const std::string& currentKey) {
    Kestrune::SaveGameManager& save = SaveGame();
    if (olderKey == currentKey || !save.HasKey(olderKey)) return;
    if (MayPatch(currentKey)) {
        save.SetInt(currentKey, save.GetInt(olderKey, 0));
        patchedKeys.push_back(currentKey);
    }
    save.DeleteKey(olderKey);
}

void IdleTemplateGameManager::PatchBoolean(const std::string& olderKey, const std::string& currentKey) {
    Kestrune::SaveGameManager& save = SaveGame();
    if (olderKey == currentKey || !save.HasKey(olderKey)) return;
    if (MayPatch(currentKey)) {
        save.SetBoolean(currentKey, save.GetBoolean(olderKey, false));
        patchedKeys.push_back(currentKey);
    }
    save.DeleteKey(olderKey);
}

void IdleTemplateGameManager::PatchInvalidDouble(const std::string& olderKey, const std::string& currentKey) {
    Kestrune::SaveGameManager& save = SaveGame();
    if (olderKey == currentKey || !save.HasKey(olderKey)) return;
    if (MayPatch(currentKey)) {
        const double value = GetInvalidDouble(olderKey, std::nan(""));
        if (!std::isnan(value)) {
            save.SetDouble(currentKey, value);
            patchedKeys.push_back(currentKey);
        }
    }
    save.DeleteKey(olderKey);
}

void IdleTemplateGameManager::PatchPreferences() {
    const std::int32_t worldCount = static_cast<std::int32_t>(WorldList().size());
    const std::int32_t zoneCount = static_cast<std::int32_t>(ZoneList().size());
    const PatchMode mode = PreferencesPatchMode();
    if (mode == PatchMode::None) return;
    patchedKeys.clear();

    if (worldCount > 0) {
        PatchInvalidDouble(GetCurrencyKeyLegacy(0), SoftCurrencyKey + GetKeySuffix(0));
        PatchInvalidDouble(GetDeferredCurrencyKeyLegacy(0), DeferredSoftCurrencyKey + GetKeySuffix(0));
        PatchInvalidDouble(GetBankCurrencyKeyLegacy(0), BankSoftCurrencyKey + GetKeySuffix(0));

        for (std::int32_t z = 0; z < zoneCount; ++z) PatchBoolean(GetZoneUnlockedKeyLegacy(z, 0), GetZoneUnlockedKey(z, 0));

        if (const Engine::Ref<Kestrune::DataStorageAsset> data = MetaDataStorage())
            for (const Engine::Ref<Kestrune::DataStorageNode>& node : data->DataStorage())
                if (const auto* ornament = dynamic_cast<const MetaDataStorageIdleOrnament*>(node.TryGet()))
                    PatchInteger(GetOrnamentLevelKeyLegacy(ornament->id, 0), GetOrnamentLevelKey(ornament->id, 0));

        for (std::int32_t u = 0; u <= static_cast<std::int32_t>(IdleUpgrade::Deliver2Chance); ++u) {
            const auto upgrade = static_cast<IdleUpgrade>(u);
            PatchInteger(GetUpgradeLevelKeyLegacy(upgrade, 0, 0), UpgradeLevelKey(upgrade, 0, 0));
            if (mode == PatchMode::World)
                for (std::int32_t w = 1; w < worldCount; ++w) PatchInteger(GetUpgradeLevelKeyLegacy(upgrade, w, 0), UpgradeLevelKey(upgrade, w, 0));
            if (mode == PatchMode::Zone)
                for (std::int32_t z = 1; z < zoneCount; ++z) PatchInteger(GetUpgradeLevelKeyLegacy(upgrade, 0, z), UpgradeLevelKey(upgrade, 0, z));
        }
    }

    for (std::int32_t w = 0; w < worldCount; ++w) {
        PatchInvalidDouble(GetInvalidCurrencyKey(w), SoftCurrencyKey + GetKeySuffix(w));
        PatchInvalidDouble(GetInvalidDeferredCurrencyKey(w), DeferredSoftCurrencyKey + GetKeySuffix(w));
        PatchInvalidDouble(GetInvalidBankCurrencyKey(w), BankSoftCurrencyKey + GetKeySuffix(w));
    }

    patchedKeys.clear();
    SaveGame().Save();
}

} // namespace Template
