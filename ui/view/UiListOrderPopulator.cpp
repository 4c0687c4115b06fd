/*
 * Sorts the mapped view elements by their index in the order node and moves them into consecutive
 * sibling places. Add and Remove only record the change and set a flag, so several of them cost
 * one Reorder at the next Refresh.
 */
#include "ui/view/UiListOrderPopulator.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/lang/Registry.h"
#include "engine/object/Transform.h"

namespace Kestrune::Ui {

bool UiListOrderPopulator::Setup() {
    if (!orderData) return MissingReference("orderData");
    return true;
}

void UiListOrderPopulator::Refresh() {
    UiDataStorageNodeListOrder* order = orderData.TryGet();
    if (order == nullptr) return;
    // Both are read every time: the order node's flag must be cleared even while a reorder is due.
    const bool changed = order->AcquireModified();
    if (!changed && !modified) return;
    Reorder();
    modified = false;
}

void UiListOrderPopulator::Add(const Engine::Ref<UiDataStorageNode>& node, const Engine::Ref<UiPopulator>& populator) {
    if (!node) return;
    // A node already mapped gets the new populator but keeps its position in mapOrder, which stays
    // free of duplicates.
    if (map.insert_or_assign(node, populator).second) mapOrder.push_back(node);
    modified = true;
}

void UiListOrderPopulator::Remove(const Engine::Ref<UiDataStorageNode>& node) {
    if (map.erase(node) > 0) std::erase(mapOrder, node);
    modified = true;
}

void UiListOrderPopulator::Reorder() {
    const UiDataStorageNodeListOrder* order = orderData.TryGet();
    if (order == nullptr) return;
    std::vector<std::pair<std::int32_t, Engine::Transform*>> placed;
    std::int32_t first = std::numeric_limits<std::int32_t>::max();
    for (const Engine::Ref<UiDataStorageNode>& node : mapOrder) {
        const UiPopulator* populator = map[node].TryGet();
        if (populator == nullptr) continue;
        Engine::Transform* at = populator->transform().TryGet();
        if (at == nullptr) continue;
        // Counts before the order index is looked up, so an element the order does not list also
        // takes part in finding the first place.
        first = std::min(first, at->GetSiblingIndex());
        const std::int32_t index = order->GetIndex(node);
        if (index >= 0) placed.emplace_back(index, at);
    }
    // Stable, so equal indices keep their insertion order.
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::int32_t next = first;
    // With A, B, C at places 1, 2, 3 and order indices 2, 0, 1, first is 1 and the result is B, C,
    // A at 1, 2, 3.
    for (const auto& [index, at] : placed) at->SetSiblingIndex(next++);
}

void UiListOrderPopulator::Reflect(Engine::TypeBuilder<UiListOrderPopulator>& builder) {
    builder.Field("orderData", &UiListOrderPopulator::orderData);
}

} // namespace Kestrune::Ui
