/*
 * Turns the authored translations of one key into a map from single language codes to texts.
 * Loading drops any earlier map and builds a new one through Map(), which splits each language
 * text with LanguageCodes; later reads share that result.
 */
#include "framework/services/localisation/LocalisationDataStorageNode.h"

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "framework/services/datastorage/DataStorageNodeAttributes.h"
#include "framework/services/localisation/LocalisationHelper.h"

namespace Kestrune {

void LocalisationDataStorageNode::Localisation::Reflect(Engine::TypeBuilder<Localisation>& builder) {
    using namespace DataStorageNodeAttributes;
    builder.Field("language", &Localisation::language).With<ColumnNameAttribute>();
    builder.Field("translation", &Localisation::translation).With<ColumnValueAttribute>().With<PreserveCaseAttribute>();
}

std::string LocalisationDataStorageNode::GetDisplayName(int, const std::vector<Engine::Ref<DataStorageNode>>&) const { return key; }

std::shared_ptr<const LocalisationDataStorageNode::TranslationMap> LocalisationDataStorageNode::Map() const {
    if (cachedMap) return cachedMap;
    auto map = std::make_shared<TranslationMap>();
    // Codes are compared after lower-casing, so "en-GB,en-US" in one entry and "EN-us" in another
    // clash on "en-us" and throw.
    for (const Localisation& localisation : localisationList)
        for (const std::string& code : LanguageCodes(localisation.language))
            if (!map->emplace(code, localisation.translation).second)
                throw Engine::ArgumentException("An item with the same key has already been added. Key: " + code);
    // Stored only once complete: a throw in the loop leaves the cache empty rather than half
    // filled.
    cachedMap = std::move(map);
    return cachedMap;
}

void LocalisationDataStorageNode::OnAfterDeserialise() {
    // Without the reset, Map() would return the old cache and ignore the newly read list. Callers
    // still holding the earlier map keep it alive through their shared_ptr.
    cachedMap.reset();
    Map();
}

// Traced for "pt, pt-BR": the first pass ends at the comma and yields "pt"; the second starts at
// 3, skips the blank and yields "pt-br"; start then becomes 10, past the size of 9, and the loop
// ends.
std::vector<std::string> LocalisationDataStorageNode::LanguageCodes(const std::string& language) {
    std::vector<std::string> codes;
    std::size_t start = 0;
    // An empty text still makes one pass, whose empty part is dropped, so the result is an empty
    // list.
    while (start <= language.size()) {
        std::size_t end = language.find(',', start);
        if (end == std::string::npos) end = language.size();
        std::size_t first = start;
        std::size_t last = end;
        while (first < last && (language[first] == ' ' || language[first] == '\t')) ++first;
        while (last > first && (language[last - 1] == ' ' || language[last - 1] == '\t')) --last;
        if (last > first) codes.push_back(LocalisationHelper::ToLower(language.substr(first, last - first)));
        start = end + 1;
    }
    return codes;
}

void LocalisationDataStorageNode::Reflect(Engine::TypeBuilder<LocalisationDataStorageNode>& builder) {
    builder.Abstract();
    using namespace DataStorageNodeAttributes;
    // The importer replaces {Sheet} with the key sheet's name: the form FormatLocalisationKey builds.
    builder.Field("key", &LocalisationDataStorageNode::key).With<ColumnAttribute>("Key", true).With<PrefixAttribute>("loc_{Sheet}_");
    builder.Field("localisationList", &LocalisationDataStorageNode::localisationList).With<ColumnRangeAttribute>("en-GB,en-US");
}

} // namespace Kestrune
