#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/lang/Type.h"
#include "engine/object/Ref.h"
#include "framework/services/datastorage/DataStorageAsset.h"

namespace Kestrune {

/// The asset of configuration data.
class ConfigurationDataStorageAsset : public DataStorageAsset {
    ENGINE_REFLECTED(ConfigurationDataStorageAsset, DataStorageAsset)

public:
    /// ConfigurationDataStorageNode.
    const Engine::Type& BaseNodeType() const override;
    /// "DataStorage", "ConfigurationDataStorage".
    std::vector<std::string> NamePrefixList() const override;

    /// A new list of the nodes stored under TNode's short class name, each seen as a TNode.
    /// InvalidCastException for a node there that is not a TNode (a class of the same short name
    /// in another namespace).
    template <typename TNode>
    std::vector<Engine::Ref<TNode>> GetConfigurationDataStorageList() const {
        static_assert(std::is_base_of_v<DataStorageNode, TNode>, "GetConfigurationDataStorageList needs a node class");
        std::vector<Engine::Ref<TNode>> typed;
        const std::shared_ptr<NodeList> stored = GetSpecificDataStorage<TNode>();
        typed.reserve(stored->size());
        for (const Engine::Ref<DataStorageNode>& node : *stored) {
            DataStorageNode* raw = node.TryGet();
            TNode* cast = dynamic_cast<TNode*>(raw);
            if (raw != nullptr && cast == nullptr) ThrowNotA(*raw, Engine::TypeOf<TNode>());
            typed.push_back(Engine::Ref<TNode>(cast));
        }
        return typed;
    }

private:
    [[noreturn]] static void ThrowNotA(const DataStorageNode& node, const Engine::Type& target);
};

} // namespace Kestrune
