#pragma once
// A panel's data: typed UI data nodes grouped by kind (DataStorageAsset), brought to life by the UI
// manager (Initialise, Shutdown), with run-time clones added and retired by AddNode and RemoveNode.
//
// Cloning copies the source's stored fields through the type registry onto a new node of the same
// class; every other field starts fresh, so a clone has the authored constants, references and
// state but none of the run-time values, overrides or subscribers. AddNode leaves the mapping of
// the pair and the remapping of the clone's references to its caller.

#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "framework/services/datastorage/DataStorageAsset.h"
#include "ui/data/UiDataStorageNode.h"

namespace Kestrune::Ui {

class UiManager;

/// A panel's data nodes (see the top of this header).
class UiDataStorageAsset : public Kestrune::DataStorageAsset {
    ENGINE_REFLECTED(UiDataStorageAsset, Kestrune::DataStorageAsset)

public:
    /// A shared storage whose nodes other assets' nodes may refer to.
    bool globalData = false;
    /// A shared storage that stays initialised when the UI manager deactivates.
    bool persistentData = false;

    /// UiDataStorageNode.
    const Engine::Type& BaseNodeType() const override;
    /// "DataStorage", "UiDataStorageNode", "UiData".
    std::vector<std::string> NamePrefixList() const override;
    /// globalData.
    virtual bool AllowArchetypeReferences() const { return globalData; }
    /// Takes the owner and initialises every node in map order; a node's error stops the pass.
    virtual void Initialise(const Engine::Ref<UiManager>& owner);
    /// Shuts every node down in map order, then forgets the owner; a node's error stops the pass.
    virtual void Shutdown();

    /// A new list of every node, in map order.
    std::vector<Engine::Ref<UiDataStorageNode>> UiDataStorage() const;
    /// globalData.
    bool AllowNodeReferences() const { return globalData; }
    /// persistentData.
    bool Persistent() const { return persistentData; }
    /// The owner while initialised, else null.
    Engine::Ref<UiManager> Manager() const { return uiManager; }

    /// Clones `source` into this asset under the short name of `nodeType` (see the top of this header).
    /// ArgumentNullException for a null source.
    Engine::Ref<UiDataStorageNode> AddNode(UiDataStorageNode::ReferenceMap& map, const Engine::Type& nodeType,
                                           const Engine::Ref<UiDataStorageNode>& source, const std::string& customIdentifier);
    /// AddNode with T as the node type; InvalidCastException when the clone is not a T.
    template <typename T>
    Engine::Ref<T> AddNode(UiDataStorageNode::ReferenceMap& map, const Engine::Ref<T>& source, const std::string& customIdentifier) {
        const Engine::Ref<UiDataStorageNode> clone = AddNode(map, Engine::TypeOf<T>(), Engine::Ref<UiDataStorageNode>(source.TryGet()), customIdentifier);
        T* typed = dynamic_cast<T*>(clone.TryGet());
        if (typed == nullptr) ThrowCloneNotA(*clone, Engine::TypeOf<T>());
        return Engine::Ref<T>(typed);
    }
    /// Retires a run-time node filed under the short name of `nodeType`: takes it out of that list
    /// (the key goes when the list empties), then OnRemoveNode, OnShutdown, and destroys it.
    /// KeyNotFoundException, before any hook runs, when no list has that name.
    void RemoveNode(const Engine::Type& nodeType, const Engine::Ref<UiDataStorageNode>& node);

private:
    [[noreturn]] static void ThrowCloneNotA(const UiDataStorageNode& clone, const Engine::Type& target);
    static void Reflect(Engine::TypeBuilder<UiDataStorageAsset>& builder);

    Engine::Ref<UiManager> uiManager;
};

} // namespace Kestrune::Ui
