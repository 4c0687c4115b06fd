#pragma once
// A localisation table: a data storage over a LocalisationDataStorageAsset that translates keys in
// its lookup language. A text is looked up under the language, then under each shorter code made
// by dropping the last "-" part, then under the default language en-us (fr-ca: fr-ca, fr, en-us;
// en-us: en-us alone). A key the table does not hold comes back unchanged, so a caller can ask
// another table; a key it holds with no text on that chain reads "Missing: <language>: <key>".
//
// The key map is built on first use and kept for the storage's life; changing the language does
// not rebuild it.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/services/datastorage/DataStorage.h"
#include "framework/services/localisation/LocalisationDataStorageNode.h"

namespace Kestrune {

/// A localisation table (see the top of this header).
class LocalisationDataStorage : public DataStorage {
    ENGINE_COMPONENT(LocalisationDataStorage, DataStorage)

public:
    /// Key -> (language -> text).
    using KeyMap = std::unordered_map<std::string, std::shared_ptr<const LocalisationDataStorageNode::TranslationMap>>;

    /// Locale::DefaultLanguageCode lower-cased, written out so no initialisation order is involved.
    static inline const std::string DefaultLanguage = "en-us";

    /// A table over the LocalisationDataStorageAsset at a resource path, on a new scene object of
    /// that name in the active scene; empty when there is no such asset. A file that does not fit
    /// throws the data-file error.
    static Engine::Ref<LocalisationDataStorage> LoadFromResources(std::string_view resourcePath);

    /// LocalisationDataStorageAsset.
    const Engine::Type& AssetType() const override;

    /// The key map (built on first read). ArgumentException when two nodes give one key.
    const KeyMap& Map() const;
    /// Sets the lookup language, lower-cased.
    void SetLanguage(const std::string& languageCode);
    /// The lookup language; empty until SetLanguage.
    const std::string& Language() const { return language; }
    /// The text of a key (see the top of this header). InvalidOperationException before SetLanguage.
    std::string Translate(const std::string& key) const;
    /// A new set of the supported codes that the table's texts are given in.
    std::set<std::string> Localisations() const;

    /// The next code of the fallback chain: false for the default language (the code itself comes
    /// back); the part before the last "-"; else the default language.
    static bool TryGetFallbackLanguageCode(const std::string& languageCode, std::string& fallbackLanguageCode);
    /// The longest supported code that the lower-cased id begins with; false when there is none.
    static bool GetValidLocalisationCode(const std::string& languageId, std::string& code);

    /// The authored hash of the table's source; not read at run time.
    std::string assetHash;

private:
    static void Reflect(Engine::TypeBuilder<LocalisationDataStorage>& builder);

    mutable std::unique_ptr<KeyMap> cachedMap;
    std::string language;
};

} // namespace Kestrune
