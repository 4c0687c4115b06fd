#pragma once
// A scene behaviour that refers to one data storage asset and answers typed queries over its nodes.
// Every query walks all nodes in map order and returns a new list; nothing is cached.

#include <cstddef>
#include <type_traits>
#include <vector>

#include "engine/lang/Type.h"
#include "engine/object/Ref.h"
#include "framework/core/enginewrapper/EngineBehaviour.h"
#include "framework/services/datastorage/DataStorageAsset.h"

namespace Kestrune {

/// Typed queries over one data storage asset (see the top of this header).
class DataStorage : public EngineWrapper::EngineBehaviour {
    ENGINE_COMPONENT(DataStorage, EngineWrapper::EngineBehaviour)

public:
    /// The asset class the storage expects.
    virtual const Engine::Type& AssetType() const;

    /// A new list of the asset's nodes that are a T (derived classes included), in map order.
    template <typename T>
    std::vector<Engine::Ref<T>> GetDataStorage() const {
        static_assert(std::is_base_of_v<DataStorageNode, T>, "GetDataStorage needs a node class");
        std::vector<Engine::Ref<T>> found;
        for (const Engine::Ref<DataStorageNode>& node : asset->DataStorage())
            if (T* typed = dynamic_cast<T*>(node.TryGet())) found.push_back(Engine::Ref<T>(typed));
        return found;
    }
    /// The only T node; InvalidOperationException when there is not exactly one.
    template <typename T>
    Engine::Ref<T> GetSingleDataStorage() const {
        const std::vector<Engine::Ref<T>> found = GetDataStorage<T>();
        if (found.size() != 1) ThrowNotExactlyOne(Engine::TypeOf<T>(), found.size());
        return found.front();
    }
    /// Whether the asset holds at least one T node.
    template <typename T>
    bool HasDataStorage() const {
        return !GetDataStorage<T>().empty();
    }
    /// Whether `checkAsset` is this storage's own asset (the same object).
    bool IsOwner(const Engine::Ref<DataStorageAsset>& checkAsset) const;
    /// Unloads the asset and its nodes.
    void Unload();

protected:
    /// The asset the storage answers for.
    Engine::Ref<DataStorageAsset> asset;

private:
    [[noreturn]] static void ThrowNotExactlyOne(const Engine::Type& type, std::size_t count);
    static void Reflect(Engine::TypeBuilder<DataStorage>& builder);
};

} // namespace Kestrune
