/*
 * Keeps a list's entries, its hidden set and the optional display order in step, and records
 * changes in two flags that the view takes and clears. Adding and removing touch all three
 * collections, while hiding touches only the set. Emptying the list also retires each distinct
 * entry from its data asset, which RemoveNode does not do.
 */
#include "ui/data/UiDataStorageNodeList.h"

#include <algorithm>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "ui/data/UiDataStorageAsset.h"

namespace Kestrune::Ui {

void UiDataStorageNodeList::AddNode(const Engine::Ref<UiDataStorageNode>& node, bool disabled) {
    nodeList.push_back(node);
    dirty = true;
    disabledDirty = true;
    if (disabled) DisableNode(node);
    if (order) order->AddNode(node);
}

void UiDataStorageNodeList::RemoveNode(const Engine::Ref<UiDataStorageNode>& node) {
    if (order) order->RemoveNode(node);
    // Raises disabledDirty only if the entry was hidden; dirty is raised below in either case.
    EnableNode(node);
    const auto found = std::find(nodeList.begin(), nodeList.end(), node);
    if (found != nodeList.end()) nodeList.erase(found);
    filedUnder.erase(node.TryGet());
    dirty = true;
}

bool UiDataStorageNodeList::DisableNode(const Engine::Ref<UiDataStorageNode>& node) {
    if (!disabledNodeMap.insert(node).second) return false;
    disabledDirty = true;
    return true;
}

bool UiDataStorageNodeList::EnableNode(const Engine::Ref<UiDataStorageNode>& node) {
    if (disabledNodeMap.erase(node) == 0) return false;
    disabledDirty = true;
    return true;
}

void UiDataStorageNodeList::RemoveAll() {
    if (order)
        for (const Engine::Ref<UiDataStorageNode>& entry : nodeList) order->RemoveNode(entry);
    // The copy holds references to the entries, so they outlive the clearing of the lists and can
    // still be retired below.
    const std::vector<Engine::Ref<UiDataStorageNode>> entries(nodeList.begin(), nodeList.end());
    const auto filed = std::move(filedUnder);
    filedUnder.clear();
    nodeList.clear();
    disabledNodeMap.clear();
    dirty = true;
    disabledDirty = true;
    // The list is consistent before any entry's hooks run, so a hook that reads it sees it empty.
    std::vector<const UiDataStorageNode*> retired;
    for (const Engine::Ref<UiDataStorageNode>& entry : entries) {
        // Skips null entries and repeats: for entries A, B, A the asset is asked to remove A once
        // and B once.
        if (!entry || std::find(retired.begin(), retired.end(), entry.TryGet()) != retired.end()) continue;
        retired.push_back(entry.TryGet());
        const Engine::Ref<UiDataStorageAsset> asset = entry->DataStorageAsset();
        if (!asset) continue;
        const auto type = filed.find(entry.TryGet());
        // Uses the class recorded for the entry when there is one, otherwise the entry's own type.
        asset->RemoveNode(type != filed.end() ? *type->second : entry->GetType(), entry);
    }
}

bool UiDataStorageNodeList::AcquireModifiedList(const NodeList*& list) {
    list = &nodeList;
    const bool was = dirty;
    dirty = false;
    return was;
}

bool UiDataStorageNodeList::AcquireModifiedDisableMap(const NodeSet*& set) {
    set = &disabledNodeMap;
    const bool was = disabledDirty;
    disabledDirty = false;
    return was;
}

void UiDataStorageNodeList::Reflect(Engine::TypeBuilder<UiDataStorageNodeList>& builder) {
    builder.Field("element", &UiDataStorageNodeList::element);
    builder.Field("order", &UiDataStorageNodeList::order);
}

} // namespace Kestrune::Ui
