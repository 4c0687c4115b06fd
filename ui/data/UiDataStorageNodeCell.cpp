/*
 * Clones a cell's components when the cell is added and retires them when it is removed, both
 * through the owning asset. One map is shared with nested cells during cloning, so it ends up
 * holding the pairs of the whole group.
 */
#include "ui/data/UiDataStorageNodeCell.h"

#include <algorithm>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "ui/data/UiDataStorageAsset.h"

namespace Kestrune::Ui {

void UiDataStorageNodeCell::OnAddNode(ReferenceMap& map) {
    const Engine::Ref<UiDataStorageAsset> owner = DataStorageAsset();
    if (!owner) throw Engine::InvalidOperationException("The cell '" + identifier + "' has no data asset to clone its components into");
    // Checked in a pass of its own, so a clash throws while the component list is still untouched.
    // A template listed twice passes, as neither entry is mapped yet.
    for (const Engine::Ref<UiDataStorageNode>& component : components)
        if (component && map.Remap(component) != component)
            throw Engine::ArgumentException("An item with the same key has already been added. Key: " + component->identifier);
    for (Engine::Ref<UiDataStorageNode>& component : components) {
        // A template named twice (here or in a nested cell) is cloned once and shared alike.
        if (!component || map.TryRemap(component)) continue;
        const Engine::Ref<UiDataStorageNode> source = component;
        const Engine::Ref<UiDataStorageNode> clone = owner->AddNode(map, source->GetType(), source, customIdentifier);
        map.AddMapping(source, clone);
        component = clone;
    }
    // Runs after the cloning loop because a component may refer to a later one: with A pointing at
    // B, B's clone does not exist when A is cloned.
    for (const Engine::Ref<UiDataStorageNode>& clone : map.RemappedNodes())
        if (clone) clone->RemapReferences(map);
}

void UiDataStorageNodeCell::OnRemoveNode() {
    const Engine::Ref<UiDataStorageAsset> owner = DataStorageAsset();
    if (!owner) return;
    // Iterates over a copy, so changes to components during RemoveNode cannot disturb the loop.
    // Shared clones are retired once: [A, A, B] removes A, then B.
    const std::vector<Engine::Ref<UiDataStorageNode>> parts = components;
    std::vector<const UiDataStorageNode*> retired;
    for (const Engine::Ref<UiDataStorageNode>& component : parts) {
        if (!component || std::find(retired.begin(), retired.end(), component.TryGet()) != retired.end()) continue;
        retired.push_back(component.TryGet());
        owner->RemoveNode(component->GetType(), component);
    }
}

void UiDataStorageNodeCell::Reflect(Engine::TypeBuilder<UiDataStorageNodeCell>& builder) {
    builder.Field("components", &UiDataStorageNodeCell::components);
}

} // namespace Kestrune::Ui
