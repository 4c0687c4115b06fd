#pragma once
// The template's data manager: the template's and the game's localisation tables, the active language,
// and the one way template and game code turn localisation keys into text.
//
// At initialisation it loads the two tables from resources (either may be missing), maps the template
// table's language codes to their names and works out the supported languages: those every loaded table
// translates, and, while the template table is loaded, that it names. A missing table imposes no
// constraint. The active language is the player's (Locale) when supported, else the default one, and
// both tables look texts up in its code.
//
// A key is translated by the game table first; only when that table does not hold the key at all (it
// answers the key itself) does the template table translate it. A key neither holds comes back as is.
//
// Data faults are logged, never fatal: a table file that does not load counts as missing, and a
// language code given twice keeps its first name.

#include <map>
#include <set>
#include <string>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "framework/services/datastorage/BaseDataManager.h"
#include "framework/services/localisation/ILocalisationConverter.h"
#include "framework/services/localisation/LocalisationDataStorage.h"

namespace Template {

/// The template's data manager (see the top of this header).
class TemplateDataManager : public Kestrune::BaseDataManager, public Kestrune::ILocalisationConverter {
    ENGINE_COMPONENT(TemplateDataManager, Kestrune::BaseDataManager)
    ENGINE_INTERFACES(Kestrune::ILocalisationConverter);
    static void Reflect(Engine::TypeBuilder<TemplateDataManager>& builder);

public:
    /// The class's logging category.
    static inline const std::string LogCategory = "Template.TemplateDataManager";
    /// Resource paths of the two tables.
    static inline const std::string TemplateLocalisationName = "data_template_localisation";
    static inline const std::string GameLocalisationName = "data_game_localisation";

    /// Remote data is not supported: NotImplementedException.
    void LoadRemoteData(Engine::Action<> onCompleteCallback) override;

    /// The active language ("fr").
    std::string Language() const override { return activeLanguage; }
    /// The active language-and-region code ("fr-FR").
    std::string LanguageCode() const override { return activeLanguageCode; }
    /// The text of a key (see the top of this header).
    std::string ConvertLocalisationText(const std::string& key) override;

    /// The languages offered (lower-case codes).
    const std::set<std::string>& SupportedLanguages() const { return supportedLanguages; }
    /// Language code (lower case) -> the language's name, from the template table.
    const std::map<std::string, std::string>& LanguageNameMap() const { return languageNameMap; }
    /// Chooses the language again (after the player changed it).
    void LanguageChanged();

    /// The tables; empty when missing.
    const Engine::Ref<Kestrune::LocalisationDataStorage>& TemplateLocalisationData() const { return templateLocalisationData; }
    const Engine::Ref<Kestrune::LocalisationDataStorage>& GameLocalisationData() const { return gameLocalisationData; }

protected:
    /// Loads the tables and chooses the language.
    void OnInitialise() override;
    /// Destroys the tables' objects, then the base shutdown.
    void OnShutdown() override;

private:
    /// The table at a resource path under the manager's object; empty when missing or broken (logged).
    Engine::Ref<Kestrune::LocalisationDataStorage> LoadTable(const std::string& resourcePath);
    void BuildLanguageNameMap();
    void BuildSupportedLanguages();
    void UpdateLanguage();

    Engine::Ref<Kestrune::LocalisationDataStorage> templateLocalisationData;
    Engine::Ref<Kestrune::LocalisationDataStorage> gameLocalisationData;
    std::string activeLanguage;
    std::string activeLanguageCode;
    std::set<std::string> supportedLanguages;
    std::map<std::string, std::string> languageNameMap;
};

} // namespace Template
