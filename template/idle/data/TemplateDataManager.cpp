/*
 * Loads the template's and the game's localisation tables, works out which languages both can
 * show, and translates keys. Initialisation runs in a fixed order: tables, language names,
 * supported languages, active language, each step reading what the earlier ones produced. A table
 * that fails to load is left empty, and the later steps work with whichever table remains. A
 * language change only repeats the last step.
 */
#include "template/idle/data/TemplateDataManager.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <optional>
#include <utility>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/log/Logger.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "framework/services/locale/Locale.h"
#include "framework/services/localisation/LocalisationDataStorageLanguage.h"
#include "framework/services/localisation/LocalisationHelper.h"

namespace Template {

namespace {

void LogDataError(const std::string& message, const Engine::Reflected* context) {
    Engine::Logger::Default().Log(Engine::LogType::Error, TemplateDataManager::LogCategory, message, context);
}

} // namespace

void TemplateDataManager::LoadRemoteData(Engine::Action<>) { throw Engine::NotImplementedException(); }

void TemplateDataManager::OnInitialise() {
    BaseDataManager::OnInitialise();
    templateLocalisationData = LoadTable(TemplateLocalisationName);
    gameLocalisationData = LoadTable(GameLocalisationName);
    BuildLanguageNameMap();
    BuildSupportedLanguages();
    UpdateLanguage();
}

void TemplateDataManager::OnShutdown() {
    // The loop goes over the addresses of the two members, and an empty one is skipped because it
    // has no scene object to destroy.
    for (const Engine::Ref<Kestrune::LocalisationDataStorage>* table : {&templateLocalisationData, &gameLocalisationData})
        if (*table) Engine::Object::Destroy((*table)->sceneObject());
    BaseDataManager::OnShutdown();
}

// Returns an empty Ref when loading or building the map throws. The table is declared outside the
// try so that the handler can destroy one that loaded but whose map failed.
Engine::Ref<Kestrune::LocalisationDataStorage> TemplateDataManager::LoadTable(const std::string& resourcePath) {
    Engine::Ref<Kestrune::LocalisationDataStorage> table;
    try {
        table = Kestrune::LocalisationDataStorage::LoadFromResources(resourcePath);
        // Built now, so a key given twice is reported here rather than at the first text shown.
        if (table) table->Map();
    } catch (const std::exception& error) {
        LogDataError("The localisation table " + resourcePath + " cannot be used: " + error.what(), this);
        if (table) Engine::Object::Destroy(table->sceneObject());
        return {};
    }
    // Under the manager's object, so the table lives as long as the manager across scene changes.
    if (table) table->transform()->SetParent(transform());
    return table;
}

void TemplateDataManager::BuildLanguageNameMap() {
    languageNameMap.clear();
    if (!templateLocalisationData) return;
    for (const Engine::Ref<Kestrune::LocalisationDataStorageLanguage>& language :
         templateLocalisationData->GetDataStorage<Kestrune::LocalisationDataStorageLanguage>()) {
        // Codes are lowered before the insert, so "EN" and "en" count as the same language.
        const std::string code = Kestrune::LocalisationHelper::ToLower(language->code);
        // When the code is already present, entry points at the earlier element, which gives the
        // message the name that is kept.
        const auto [entry, added] = languageNameMap.emplace(code, language->languageName);
        if (!added)
            LogDataError(TemplateLocalisationName + ": the language code '" + code + "' is given twice; the first, '" + entry->second +
                             "', is kept and '" + language->languageName + "' is ignored",
                         this);
    }
}

// A language must be in each table that loaded and, when the template's table is there, also have
// a name in languageNameMap. With game {de, en, fr}, template {de, en} and names {en}, only en is
// left.
void TemplateDataManager::BuildSupportedLanguages() {
    // The optional tells "no constraint yet" from "nothing in common": an empty set must stay
    // empty when the next constraint arrives, not be replaced by it.
    std::optional<std::set<std::string>> languages;
    const auto constrain = [&languages](std::set<std::string> allowed) {
        if (!languages) {
            languages = std::move(allowed);
            return;
        }
        std::set<std::string> both;
        // set_intersection needs both inputs sorted, which std::set provides.
        std::set_intersection(languages->begin(), languages->end(), allowed.begin(), allowed.end(), std::inserter(both, both.end()));
        languages = std::move(both);
    };
    if (gameLocalisationData) constrain(gameLocalisationData->Localisations());
    if (templateLocalisationData) {
        constrain(templateLocalisationData->Localisations());
        std::set<std::string> named;
        for (const auto& [code, name] : languageNameMap) named.insert(code);
        constrain(std::move(named));
    }
    // With neither table loaded the set is empty, so UpdateLanguage falls back to the default
    // language.
    supportedLanguages = languages.value_or(std::set<std::string>());
}

void TemplateDataManager::LanguageChanged() { UpdateLanguage(); }

void TemplateDataManager::UpdateLanguage() {
    const std::string language = Kestrune::Locale::Language();
    // The check uses the language, while the tables are given the language code. Both members are
    // set from the same branch so that they stay a pair.
    if (supportedLanguages.contains(language)) {
        activeLanguage = language;
        activeLanguageCode = Kestrune::Locale::LanguageCode();
    } else {
        activeLanguage = Kestrune::Locale::DefaultLanguage;
        activeLanguageCode = Kestrune::Locale::DefaultLanguageCode;
    }
    if (templateLocalisationData) templateLocalisationData->SetLanguage(activeLanguageCode);
    if (gameLocalisationData) gameLocalisationData->SetLanguage(activeLanguageCode);
}

// The game's table is asked first, so its texts override the template's. A result equal to the key
// counts as not found and passes the key on to the template's table; without that table the key
// itself is returned.
std::string TemplateDataManager::ConvertLocalisationText(const std::string& key) {
    if (gameLocalisationData) {
        std::string text = gameLocalisationData->Translate(key);
        if (text != key) return text;
    }
    if (templateLocalisationData) return templateLocalisationData->Translate(key);
    return key;
}

void TemplateDataManager::Reflect(Engine::TypeBuilder<TemplateDataManager>& builder) {
    builder.Field("templateLocalisationData", &TemplateDataManager::templateLocalisationData).Private();
    builder.Field("gameLocalisationData", &TemplateDataManager::gameLocalisationData).Private();
    builder.Field("activeLanguage", &TemplateDataManager::activeLanguage).Private();
    builder.Field("activeLanguageCode", &TemplateDataManager::activeLanguageCode).Private();
    builder.Field("SupportedLanguages", &TemplateDataManager::supportedLanguages).Private();
    builder.Field("LanguageNameMap", &TemplateDataManager::languageNameMap).Private();
}

} // namespace Template
