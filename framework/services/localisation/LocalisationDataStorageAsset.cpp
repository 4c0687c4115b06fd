/*
 * Tells the data-storage base which node type and name prefixes a localisation table uses, and
 * adds a check to loading that no two translation nodes share a key.
 */
#include "framework/services/localisation/LocalisationDataStorageAsset.h"

#include <unordered_set>

#include "engine/lang/Exception.h"
#include "framework/services/localisation/LocalisationDataStorageNode.h"

namespace Kestrune {

const Engine::Type& LocalisationDataStorageAsset::BaseNodeType() const { return Engine::TypeOf<LocalisationDataStorageBaseNode>(); }

std::vector<std::string> LocalisationDataStorageAsset::NamePrefixList() const { return {"DataStorage", "LocalisationDataStorage"}; }

void LocalisationDataStorageAsset::OnAfterDeserialise() {
    // The base runs first, so the loop below checks the storage it has just rebuilt.
    DataStorageAsset::OnAfterDeserialise();
    // The table's key map would refuse the repeat only on its first use, far from the file.
    std::unordered_set<std::string> keys;
    // Language records carry no key: the cast gives null for them and they are skipped. Keys are
    // compared exactly, letter case included.
    for (const Engine::Ref<DataStorageNode>& node : DataStorage())
        if (const auto* localisation = dynamic_cast<const LocalisationDataStorageNode*>(node.TryGet()))
            if (!keys.insert(localisation->key).second)
                throw Engine::ArgumentException("An item with the same key has already been added. Key: " + localisation->key);
}

} // namespace Kestrune
