#pragma once
// A data storage asset: read-only authored data held as typed nodes, grouped by node class.
//
// The saved form is `mapEntryList`, one entry per node class in the order the file gives them, each
// with the short name of its nodes' class and the nodes themselves:
//
//   {"class": "Kestrune.DataStorageAsset", "fields": {"mapEntryList": [
//     {"key": "Apple", "value": [{"class": "Game.Apple", "fields": {...}}, ...]}, ...]}}
//
// After its members are read the asset rebuilds `nodeMap` from the entries (entries with no nodes
// are left out) and becomes the `asset` of every node. A file whose entries repeat a key, hold a
// null node, or list a node under a key other than its class's short name does not load. Queries
// walk the keys in the order they were first added and each list in order ("map order").

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/lang/Event.h"
#include "engine/lang/Type.h"
#include "engine/object/Ref.h"
#include "engine/scene/ISerialisationCallbackReceiver.h"
#include "framework/core/enginewrapper/EngineDataObject.h"
#include "framework/core/utilities/BitField.h"
#include "framework/services/datastorage/DataStorageNode.h"

namespace Kestrune {

/// Read-only data held as nodes grouped by node class (see the top of this header).
class DataStorageAsset : public EngineWrapper::EngineDataObject, public Engine::ISerialisationCallbackReceiver {
    ENGINE_REFLECTED(DataStorageAsset, EngineWrapper::EngineDataObject)

public:
    /// A list of nodes; shared between the map and the saved entries, as one list object.
    using NodeList = std::vector<Engine::Ref<DataStorageNode>>;

    /// Node lists by key, in the order the keys were first added. Adding a key that is present
    /// fails with the dictionary's duplicate-key error.
    class NodeMap {
    public:
        /// The shape the type registry and range loops expect of a dictionary.
        using key_type = std::string;
        using mapped_type = std::shared_ptr<NodeList>;
        using value_type = std::pair<std::string, std::shared_ptr<NodeList>>;
        using const_iterator = std::vector<value_type>::const_iterator;

        /// Adds a key at the end; ArgumentException when the key is already present.
        void Add(const std::string& key, std::shared_ptr<NodeList> list);
        /// The list under the key, or null.
        std::shared_ptr<NodeList> Find(const std::string& key) const;
        /// Whether the key is present; sets `list` to its list (null otherwise).
        bool TryGetValue(const std::string& key, std::shared_ptr<NodeList>& list) const;
        /// Whether the key is present.
        bool ContainsKey(const std::string& key) const { return IndexOf(key) < entries_.size(); }
        /// Removes the key and its list; false when it was not present.
        bool Remove(const std::string& key);
        /// The list under the key; a key not present is first added at the end with no list (std::map style).
        std::shared_ptr<NodeList>& operator[](const std::string& key);
        /// The keys in map order.
        std::vector<std::string> Keys() const;
        /// The number of keys.
        std::size_t size() const { return entries_.size(); }
        /// The number of keys.
        std::size_t Count() const { return entries_.size(); }
        /// Removes every key.
        void clear() { entries_.clear(); }
        /// The (key, list) pairs in map order.
        const_iterator begin() const { return entries_.begin(); }
        /// The end of the pairs.
        const_iterator end() const { return entries_.end(); }

    private:
        std::size_t IndexOf(const std::string& key) const;
        std::vector<value_type> entries_;
    };

    /// The saved form of one node list: the short class name of its nodes and the list.
    class Entry {
    public:
        Entry() = default;
        /// An entry for `name` holding that list object.
        Entry(std::string name, std::shared_ptr<NodeList> nodeList) : key(std::move(name)), value(std::move(nodeList)) {}

        /// The short class name of the nodes.
        std::string key;
        /// The nodes.
        std::shared_ptr<NodeList> value;

        /// Registers the saved fields.
        static void Reflect(Engine::TypeBuilder<Entry>& builder);
    };

    /// The class's logging category.
    static inline const std::string LogCategory = "Kestrune.DataStorageAsset";

    /// Raised when authoring tools change a node's values.
    Engine::Event<Engine::Ref<DataStorageNode>> editorNodeChanged;
    /// Authoring-tool filter mask; not saved and not read at run time.
    BitField filterBitFieldMask;

    /// The authored list of storage type names.
    const std::vector<std::string>& DataStorageTypes() const { return dataStorageTypeList; }
    /// The node base class the asset accepts.
    virtual const Engine::Type& BaseNodeType() const;
    /// The storage kind's name prefixes, for authoring tools.
    virtual std::vector<std::string> NamePrefixList() const;
    /// Before saving: the entries become the map's non-empty lists, in map order.
    void OnBeforeSerialise() override;
    /// After loading: rebuilds the map from the entries (see the top of this header).
    void OnAfterDeserialise() override;

    /// A new list of every node, in map order.
    NodeList DataStorage() const;
    /// The map's own list under T's short class name, or a new empty list (not entered) when none.
    template <typename T>
    std::shared_ptr<NodeList> GetSpecificDataStorage() const {
        static_assert(std::is_base_of_v<DataStorageNode, T>, "GetSpecificDataStorage needs a node class");
        if (std::shared_ptr<NodeList> list = nodeMap.Find(Engine::TypeOf<T>().Name())) return list;
        return std::make_shared<NodeList>();
    }
    /// Unloads every node loaded with the asset, then the asset itself, and forgets the loaded nodes.
    void Unload();
    /// Raises editorNodeChanged for the node.
    void OnEditorNodeChanged(const Engine::Ref<DataStorageNode>& node);

protected:
    /// A new list of every node seen as a T, in map order; InvalidCastException for a node that is not a T.
    template <typename T>
    std::vector<Engine::Ref<T>> GetDataStorageList() const {
        std::vector<Engine::Ref<T>> typed;
        for (const Engine::Ref<DataStorageNode>& node : DataStorage()) {
            DataStorageNode* raw = node.TryGet();
            T* cast = dynamic_cast<T*>(raw);
            if (raw != nullptr && cast == nullptr) ThrowInvalidCast(*raw, Engine::TypeOf<T>());
            typed.push_back(Engine::Ref<T>(cast));
        }
        return typed;
    }

    /// Node lists by the short class name of their nodes.
    NodeMap nodeMap;
    /// Every node as loaded, in map order; null before the first load and after Unload.
    std::shared_ptr<NodeList> originalNodeAssetList;

private:
    [[noreturn]] static void ThrowInvalidCast(const DataStorageNode& node, const Engine::Type& target);
    static void Reflect(Engine::TypeBuilder<DataStorageAsset>& builder);

    std::vector<std::string> dataStorageTypeList;
    std::vector<Entry> mapEntryList;
};

} // namespace Kestrune
