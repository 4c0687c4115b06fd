// The UI manager's list elements: entries of a list node cloned into, and retired from, a panel's
// primary data asset.

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "ui/data/UiDataStorageNodeList.h"
#include "ui/data/UiManager.h"

namespace Kestrune::Ui {

namespace {

// Every clone and removal goes through here to reach the asset. A null panel is an argument error,
// while a panel without data or without an asset is a state error that names the panel.
UiDataStorageAsset& PrimaryAsset(const std::shared_ptr<UiManager::Panel>& panel) {
    if (!panel) throw Engine::ArgumentNullException("panel");
    // A panel with no Data yields an empty Ref, so both ways of lacking an asset end in the one
    // check below.
    const Engine::Ref<UiDataStorageAsset> asset = panel->Data ? panel->Data->UiAsset() : Engine::Ref<UiDataStorageAsset>();
    if (!asset) throw Engine::InvalidOperationException("The panel '" + panel->Name() + "' has no primary data asset");
    return *asset;
}

} // namespace

const Engine::Ref<UiDataStorageNode>& UiManager::ListElement(const Engine::Ref<UiDataStorageNodeList>& list) {
    if (!list) throw Engine::ArgumentNullException("list");
    if (!list->element) throw Engine::InvalidOperationException("The list '" + list->identifier + "' has no element to clone");
    return list->element;
}

// Starts from an empty map on each call, so the same list element can be cloned again and again.
// Callers that need references resolved across several clones pass their own map instead.
Engine::Ref<UiDataStorageNode> UiManager::CloneListElement(const std::shared_ptr<Panel>& panel, const Engine::Ref<UiDataStorageNodeList>& list,
                                                           const std::string& customIdentifier, bool disabled) {
    UiDataStorageNode::ReferenceMap referenceMap;
    return CloneListElement(referenceMap, panel, list, customIdentifier, disabled);
}

Engine::Ref<UiDataStorageNode> UiManager::CloneListElement(UiDataStorageNode::ReferenceMap& referenceMap, const std::shared_ptr<Panel>& panel,
                                                           const Engine::Ref<UiDataStorageNodeList>& list, const std::string& customIdentifier,
                                                           bool disabled) {
    // The element's own runtime type becomes the filing type. ListElement runs before the panel is
    // looked at, so with both arguments null the error names the list.
    return CloneListElement(referenceMap, ListElement(list)->GetType(), panel, list, customIdentifier, disabled);
}

Engine::Ref<UiDataStorageNode> UiManager::CloneListElement(const Engine::Type& elementType, const std::shared_ptr<Panel>& panel,
                                                           const Engine::Ref<UiDataStorageNodeList>& list, const std::string& customIdentifier,
                                                           bool disabled) {
    UiDataStorageNode::ReferenceMap referenceMap;
    return CloneListElement(referenceMap, elementType, panel, list, customIdentifier, disabled);
}

// The other overloads all end here. One map takes a given element only once: after a first call
// maps E to C1, a second call with that map finds Remap(E) is C1, not E, and throws before the
// asset or list changes.
Engine::Ref<UiDataStorageNode> UiManager::CloneListElement(UiDataStorageNode::ReferenceMap& referenceMap, const Engine::Type& elementType,
                                                           const std::shared_ptr<Panel>& panel, const Engine::Ref<UiDataStorageNodeList>& list,
                                                           const std::string& customIdentifier, bool disabled) {
    UiDataStorageAsset& asset = PrimaryAsset(panel);
    const Engine::Ref<UiDataStorageNode> element = ListElement(list);
    // Checked first: a map already holding the element would refuse the pair only after the clone
    // had been filed and initialised.
    if (referenceMap.Remap(element) != element)
        throw Engine::ArgumentException("An item with the same key has already been added. Key: " + element->identifier);
    const Engine::Ref<UiDataStorageNode> clone = asset.AddNode(referenceMap, elementType, element, customIdentifier);
    // The pair must be in the map before RemapReferences below, so that a reference to the element
    // can resolve to the clone.
    referenceMap.AddMapping(element, clone);
    list->AddNode(clone, disabled);
    // Types are compared by address. An entry is written only when the requested type differs from
    // the clone's runtime type, so a missing entry means the two are the same.
    if (&elementType != &clone->GetType()) list->filedUnder[clone.TryGet()] = &elementType;
    clone->RemapReferences(referenceMap);
    return clone;
}

void UiManager::RemoveListElement(const std::shared_ptr<Panel>& panel, const Engine::Ref<UiDataStorageNodeList>& list,
                                  const Engine::Ref<UiDataStorageNode>& node) {
    // Checked here because the next line already dereferences the node to get its type.
    if (!node) throw Engine::ArgumentNullException("node");
    RemoveListElement(node->GetType(), panel, list, node);
}

// The elementType handed to the asset should be the one the node was cloned under. All arguments
// are checked before the first removal, so a null one leaves both list and asset untouched.
void UiManager::RemoveListElement(const Engine::Type& elementType, const std::shared_ptr<Panel>& panel, const Engine::Ref<UiDataStorageNodeList>& list,
                                  const Engine::Ref<UiDataStorageNode>& node) {
    UiDataStorageAsset& asset = PrimaryAsset(panel);
    if (!list) throw Engine::ArgumentNullException("list");
    if (!node) throw Engine::ArgumentNullException("node");
    list->RemoveNode(node);
    asset.RemoveNode(elementType, node);
}

// Always throws, and reads the clone's runtime type for the message, so the clone must not be
// null.
void UiManager::ThrowListElementNotA(const Engine::Ref<UiDataStorageNode>& clone, const Engine::Type& target) {
    throw Engine::InvalidCastException("Unable to cast object of type '" + clone->GetType().FullName() + "' to type '" + target.FullName() + "'.");
}

} // namespace Kestrune::Ui
