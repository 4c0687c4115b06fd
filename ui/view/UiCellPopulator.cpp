#include "ui/view/UiCellPopulator.h"

#include <typeinfo>

#include "engine/lang/Registry.h"
#include "engine/object/Transform.h"

namespace Kestrune::Ui {

void UiCellPopulator::Register(const Engine::Ref<UiDataStorageNode>& node) {
    cellData = node.As<UiDataStorageNodeCell>();
    const UiDataStorageNodeCell* cell = cellData.TryGet();
    if (cell == nullptr) return;
    for (const Engine::Ref<UiPopulator>& ref : cellElementList) {
        UiPopulator* populator = ref.TryGet();
        if (populator == nullptr) continue;
        const Engine::Ref<UiDataStorageNode> current = populator->Node();
        const UiDataStorageNode* role = current.TryGet();
        if (role == nullptr) continue;
        // Identifier and class must both match: a node of another class under the same identifier
        // would not fit the populator's field.
        for (const Engine::Ref<UiDataStorageNode>& component : cell->components) {
            const UiDataStorageNode* candidate = component.TryGet();
            if (candidate != nullptr && candidate->Matches(*role) && typeid(*candidate) == typeid(*role)) {
                populator->Register(component);
                break;
            }
        }
    }
}

bool UiCellPopulator::Setup() {
    if (!cellData) return MissingReference("cellData");
    return true;
}

std::string UiCellPopulator::Id() const {
    const UiDataStorageNodeCell* cell = cellData.TryGet();
    return cell != nullptr ? cell->customIdentifier : std::string();
}

Engine::Vector2 UiCellPopulator::Position() const {
    const Engine::Vector3 position = transform()->localPosition();
    return {position.x, position.y};
}

void UiCellPopulator::Dereference(const std::unordered_set<Engine::Ref<UiPopulator>>& populators) {
    bool removed = false;
    for (const Engine::Ref<UiPopulator>& populator : cellElementList)
        if (populators.contains(populator)) {
            removed = true;
            break;
        }
    if (!removed) return;
    std::vector<Engine::Ref<UiPopulator>> kept;
    std::unordered_set<Engine::Ref<UiPopulator>> seen;
    for (const Engine::Ref<UiPopulator>& populator : cellElementList)
        if (!populators.contains(populator) && seen.insert(populator).second) kept.push_back(populator);
    cellElementList = std::move(kept);
}

void UiCellPopulator::Reflect(Engine::TypeBuilder<UiCellPopulator>& builder) {
    builder.Field("cellData", &UiCellPopulator::cellData);
    builder.Field("cellElementList", &UiCellPopulator::cellElementList);
}

} // namespace Kestrune::Ui
