/*
 * Runs the life cycle of a panel's nodes, both the authored ones and the clones added at run time.
 * Initialise and Shutdown pass over the whole storage, while AddNode and RemoveNode take a single
 * node through the same hooks. A node reaches the manager through its asset, so the owner is set
 * before the first hook and cleared after the last.
 */
#include "ui/data/UiDataStorageAsset.h"

#include <algorithm>
#include <memory>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/object/DataObject.h"
#include "engine/object/Object.h"
#include "ui/data/UiManager.h"

namespace Kestrune::Ui {

namespace {

/// Copies every stored instance member of `type` and its bases from `source` onto `clone`.
void CopyStoredFields(const Engine::Type& type, const UiDataStorageNode& source, UiDataStorageNode& clone) {
    // Members read and write through untyped addresses, so both objects are first converted to the
    // same base class.
    const void* from = static_cast<const Engine::Reflected*>(&source);
    void* to = static_cast<Engine::Reflected*>(&clone);
    // DeclaredMembers covers one class level, hence the walk up the bases. References are copied
    // as they are: the clone still points at the source's neighbours until it is remapped.
    for (const Engine::Type* level = &type; level != nullptr; level = level->BaseType())
        for (const std::unique_ptr<Engine::Member>& member : level->DeclaredMembers())
            if (!member->IsStatic() && member->IsStored() && member->CanRead() && member->CanWrite()) member->Set(to, member->Get(from));
}

} // namespace

const Engine::Type& UiDataStorageAsset::BaseNodeType() const { return Engine::TypeOf<UiDataStorageNode>(); }

std::vector<std::string> UiDataStorageAsset::NamePrefixList() const { return {"DataStorage", "UiDataStorageNode", "UiData"}; }

void UiDataStorageAsset::Initialise(const Engine::Ref<UiManager>& owner) {
    uiManager = owner;
    // The loop runs over a new list, so a node added by a hook does not disturb it; AddNode
    // initialises that node itself. The empty argument marks a node that has no source.
    for (const Engine::Ref<UiDataStorageNode>& node : UiDataStorage())
        if (node) node->OnInitialise(Engine::Ref<UiDataStorageNode>());
}

void UiDataStorageAsset::Shutdown() {
    for (const Engine::Ref<UiDataStorageNode>& node : UiDataStorage())
        if (node) node->OnShutdown();
    uiManager = Engine::Ref<UiManager>();
}

std::vector<Engine::Ref<UiDataStorageNode>> UiDataStorageAsset::UiDataStorage() const { return GetDataStorageList<UiDataStorageNode>(); }

Engine::Ref<UiDataStorageNode> UiDataStorageAsset::AddNode(UiDataStorageNode::ReferenceMap& map, const Engine::Type& nodeType,
                                                           const Engine::Ref<UiDataStorageNode>& source, const std::string& customIdentifier) {
    if (!source) throw Engine::ArgumentNullException("source");
    // The clone takes the source's own class, which may derive from nodeType, but is filed under
    // nodeType's name. RemoveNode must be given that same nodeType.
    const Engine::Type& sourceType = source->GetType();
    const Engine::Ref<Engine::DataObject> made = Engine::DataObject::CreateInstance(sourceType);
    const Engine::Ref<UiDataStorageNode> clone(dynamic_cast<UiDataStorageNode*>(made.TryGet()));
    CopyStoredFields(sourceType, *source, *clone);

    std::shared_ptr<NodeList>& list = nodeMap[nodeType.Name()];
    if (!list) list = std::make_shared<NodeList>();
    list->push_back(Engine::Ref<DataStorageNode>(clone.TryGet()));

    // Both hooks may need the manager, which is found through the asset, so this comes first. The
    // identifier is set by hand because it is not a stored field and the copy skips it.
    clone->asset = Engine::Ref<DataStorageAsset>(this);
    clone->customIdentifier = customIdentifier;
    clone->OnAddNode(map);
    clone->OnInitialise(source);
    return clone;
}

void UiDataStorageAsset::RemoveNode(const Engine::Type& nodeType, const Engine::Ref<UiDataStorageNode>& node) {
    const std::string key = nodeType.Name();
    const std::shared_ptr<NodeList> list = nodeMap.Find(key);
    if (!nodeMap.ContainsKey(key)) throw Engine::KeyNotFoundException("The given key '" + key + "' was not present in the dictionary.");
    // Only the node asked for leaves the list; the kind's key goes once its list is empty.
    if (list) {
        const DataStorageNode* target = node.TryGet();
        // Entries are matched by address, so a node listed twice leaves completely. A null node
        // clears the null entries and then returns below, before any hook.
        list->erase(std::remove_if(list->begin(), list->end(), [target](const Engine::Ref<DataStorageNode>& entry) { return entry.TryGet() == target; }),
                    list->end());
        if (list->empty()) nodeMap.Remove(key);
    }
    if (!node) return;
    // The hooks run while the node still exists; the base OnShutdown uses it to unregister from
    // its animate nodes.
    node->OnRemoveNode();
    node->OnShutdown();
    Engine::Object::Destroy(node);
}

void UiDataStorageAsset::ThrowCloneNotA(const UiDataStorageNode& clone, const Engine::Type& target) {
    throw Engine::InvalidCastException("Unable to cast object of type '" + clone.GetType().FullName() + "' to type '" + target.FullName() + "'.");
}

void UiDataStorageAsset::Reflect(Engine::TypeBuilder<UiDataStorageAsset>& builder) {
    builder.Field("globalData", &UiDataStorageAsset::globalData);
    builder.Field("persistentData", &UiDataStorageAsset::persistentData);
    builder.Field("uiManager", &UiDataStorageAsset::uiManager).Private().Stored(false);
}

} // namespace Kestrune::Ui
