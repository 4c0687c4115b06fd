#pragma once
// One localisation key with its translations, one per language. The translations' language texts
// are read as a table imported from column headers writes them: one or several codes joined by
// commas, in any letter case ("en-GB,en-US", "FR", "pt,pt-BR"); each code, trimmed and lower-cased,
// maps to the translation. A code given twice for one key is the dictionary's duplicate-key error,
// which fails the load of the file that holds the node.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/ISerialisationCallbackReceiver.h"
#include "framework/services/localisation/LocalisationDataStorageBaseNode.h"

namespace Kestrune {

/// One key and its translations; the template derives one class per authored sheet (see the top of this header).
class LocalisationDataStorageNode : public LocalisationDataStorageBaseNode, public Engine::ISerialisationCallbackReceiver {
    ENGINE_REFLECTED(LocalisationDataStorageNode, LocalisationDataStorageBaseNode)

public:
    /// Lower-case language code -> translation.
    using TranslationMap = std::unordered_map<std::string, std::string>;

    /// One translation as authored.
    class Localisation {
    public:
        /// A language code, or several joined by commas.
        std::string language;
        /// The text in that language.
        std::string translation;

        /// Registers the saved fields.
        static void Reflect(Engine::TypeBuilder<Localisation>& builder);
    };

    /// The key.
    std::string key;
    /// The translations as authored.
    std::vector<Localisation> localisationList;

    /// The key.
    std::string GetDisplayName(int index, const std::vector<Engine::Ref<DataStorageNode>>& nodeList) const override;
    /// Language -> translation, built from localisationList on first read and kept.
    virtual std::shared_ptr<const TranslationMap> Map() const;

    /// Nothing to prepare.
    void OnBeforeSerialise() override {}
    /// Builds the map now, so a code given twice fails the load.
    void OnAfterDeserialise() override;

    /// The codes of an authored language text: split at commas, trimmed, lower-cased, empty ones dropped.
    static std::vector<std::string> LanguageCodes(const std::string& language);

protected:
    LocalisationDataStorageNode() = default;

private:
    static void Reflect(Engine::TypeBuilder<LocalisationDataStorageNode>& builder);

    mutable std::shared_ptr<const TranslationMap> cachedMap;
};

} // namespace Kestrune
