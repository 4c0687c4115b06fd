/*
 * Looks up translated text by key, stepping from a specific language code to more general ones.
 * LoadFromResources attaches a table asset to a new component; the first lookup turns the table's
 * nodes into a key map that is then kept. SetLanguage must come before Translate, which throws
 * while no language is set.
 */
#include "framework/services/localisation/LocalisationDataStorage.h"

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/object/SceneObject.h"
#include "engine/resources/Resources.h"
#include "framework/services/localisation/LocalisationDataStorageAsset.h"
#include "framework/services/localisation/LocalisationHelper.h"

namespace Kestrune {

Engine::Ref<LocalisationDataStorage> LocalisationDataStorage::LoadFromResources(std::string_view resourcePath) {
    const Engine::Ref<LocalisationDataStorageAsset> table = Engine::Resources::Load<LocalisationDataStorageAsset>(resourcePath);
    // Returns before a scene object is created, so a missing table leaves nothing behind in the
    // scene.
    if (!table) return {};
    Engine::Ref<LocalisationDataStorage> storage = Engine::SceneObject::Create(std::string(resourcePath))->AddComponent<LocalisationDataStorage>();
    storage->asset = table;
    return storage;
}

const Engine::Type& LocalisationDataStorage::AssetType() const { return Engine::TypeOf<LocalisationDataStorageAsset>(); }

const LocalisationDataStorage::KeyMap& LocalisationDataStorage::Map() const {
    if (cachedMap) return *cachedMap;
    // Filled locally and stored only when complete: a duplicate key throws without leaving a
    // partial map, and the next call builds again. Once stored, it is not rebuilt here if the
    // nodes change.
    auto map = std::make_unique<KeyMap>();
    for (const Engine::Ref<LocalisationDataStorageNode>& node : GetDataStorage<LocalisationDataStorageNode>())
        if (!map->emplace(node->key, node->Map()).second)
            throw Engine::ArgumentException("An item with the same key has already been added. Key: " + node->key);
    cachedMap = std::move(map);
    return *cachedMap;
}

void LocalisationDataStorage::SetLanguage(const std::string& languageCode) { language = LocalisationHelper::ToLower(languageCode); }

std::string LocalisationDataStorage::Translate(const std::string& key) const {
    if (language.empty()) throw Engine::InvalidOperationException("The language has not been set");
    const KeyMap& map = Map();
    const auto entry = map.find(key);
    // An unknown key comes back as itself, whereas a known key with no usable text gives the
    // "Missing:" message below.
    if (entry == map.end()) return key;
    const LocalisationDataStorageNode::TranslationMap& texts = *entry->second;
    std::string code = language;
    // For "pt-br" this tries "pt-br", then "pt", then DefaultLanguage. The loop ends because each
    // step drops a dash part or moves to the default, and the message names the language
    // requested, not the last one tried.
    while (true) {
        if (const auto text = texts.find(code); text != texts.end()) return text->second;
        if (code == DefaultLanguage) return "Missing: " + language + ": " + key;
        // The input is copied because code is also the output.
        TryGetFallbackLanguageCode(std::string(code), code);
    }
}

std::set<std::string> LocalisationDataStorage::Localisations() const {
    std::set<std::string> codes;
    for (const auto& [key, texts] : Map())
        for (const auto& [languageCode, text] : *texts) {
            std::string code;
            // Codes matching no supported one are skipped, and variants that reduce to the same
            // code merge in the set.
            if (GetValidLocalisationCode(languageCode, code)) codes.insert(code);
        }
    return codes;
}

bool LocalisationDataStorage::TryGetFallbackLanguageCode(const std::string& languageCode, std::string& fallbackLanguageCode) {
    if (languageCode == DefaultLanguage) {
        fallbackLanguageCode = languageCode;
        return false;
    }
    // Cuts at the last dash, so "zh-hant-tw" becomes "zh-hant"; a code without a dash goes to
    // DefaultLanguage.
    const std::size_t dash = languageCode.rfind('-');
    fallbackLanguageCode = dash == std::string::npos ? DefaultLanguage : languageCode.substr(0, dash);
    return true;
}

bool LocalisationDataStorage::GetValidLocalisationCode(const std::string& languageId, std::string& code) {
    const std::string lowered = LocalisationHelper::ToLower(languageId);
    const std::string* longest = nullptr;
    // The longest matching prefix wins whatever the list's order: were both "zh" and "zh-hant"
    // supported, "zh-Hant-TW" would give "zh-hant". With no match, code is left untouched.
    for (const std::string& supported : LocalisationHelper::SupportedLocalisationCodes())
        if (lowered.starts_with(supported) && (longest == nullptr || supported.size() > longest->size())) longest = &supported;
    if (longest == nullptr) return false;
    code = *longest;
    return true;
}

void LocalisationDataStorage::Reflect(Engine::TypeBuilder<LocalisationDataStorage>& builder) {
    builder.Field("assetHash", &LocalisationDataStorage::assetHash);
}

} // namespace Kestrune
