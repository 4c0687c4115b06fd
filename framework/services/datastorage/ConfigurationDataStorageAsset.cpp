/*
 * Narrows the base asset to configuration nodes, adds its own name prefix after the base one, and
 * builds the error for the header's typed list query.
 */
#include "framework/services/datastorage/ConfigurationDataStorageAsset.h"

#include "engine/lang/Exception.h"
#include "framework/services/datastorage/ConfigurationDataStorageNode.h"

namespace Kestrune {

const Engine::Type& ConfigurationDataStorageAsset::BaseNodeType() const { return Engine::TypeOf<ConfigurationDataStorageNode>(); }

std::vector<std::string> ConfigurationDataStorageAsset::NamePrefixList() const { return {"DataStorage", "ConfigurationDataStorage"}; }

// Callers test the pointer first, because the message reads the node's run-time class.
void ConfigurationDataStorageAsset::ThrowNotA(const DataStorageNode& node, const Engine::Type& target) {
    throw Engine::InvalidCastException("Unable to cast object of type '" + node.GetType().FullName() + "' to type '" + target.FullName() +
                                       "'.");
}

} // namespace Kestrune
