/*
 * Keeps the records of the widgets that show a tab view, in a vector searched by identifier so
 * that registration order survives. A changed tab goes into the widget's record, then into the
 * shared `current` while changes are tracked, and last out as an event. Unregistering drops the
 * record silently.
 */
#include "ui/widgets/UiDataStorageNodeTabView.h"

#include <algorithm>

#include "engine/lang/Registry.h"

namespace Template {

void UiDataStorageNodeTabView::RegisterInstance(const std::string& identifier, std::int32_t value) {
    if (identifier.empty()) return;
    auto found = std::find_if(instanceMap.begin(), instanceMap.end(), [&](const auto& entry) { return entry.first == identifier; });
    if (found == instanceMap.end()) {
        // A new record starts at -1, so a first registration with 2 raises both events, while one
        // with -1 raises just InstanceHasRegistered.
        instanceMap.emplace_back(identifier, Instance{});
        found = std::prev(instanceMap.end());
        if (InstanceHasRegistered) InstanceHasRegistered.Raise(identifier);
        // A subscriber may have registered or removed entries: find it again.
        found = std::find_if(instanceMap.begin(), instanceMap.end(), [&](const auto& entry) { return entry.first == identifier; });
        // A subscriber removed this very entry, so there is nothing left to update.
        if (found == instanceMap.end()) return;
    }
    // Callers may register each frame: an unchanged value writes nothing and raises nothing.
    if (found->second.current == value) return;
    // Stored before anyone is told, so a subscriber registering the same value again stops at the
    // check above.
    found->second.current = value;
    if (trackChanges) current.SetValue(value);
    if (InstanceCurrentHasChanged) InstanceCurrentHasChanged.Raise(identifier);
}

void UiDataStorageNodeTabView::UnregisterInstance(const std::string& identifier) {
    if (identifier.empty()) return;
    std::erase_if(instanceMap, [&](const auto& entry) { return entry.first == identifier; });
}

std::int32_t UiDataStorageNodeTabView::GetBadgeCount(std::int32_t index) const {
    const auto found = badgeCountMap.find(index);
    return found == badgeCountMap.end() ? 0 : found->second;
}

const UiDataStorageNodeTabView::Instance* UiDataStorageNodeTabView::FirstInstance() const {
    // Points into the vector, so it is good just until a widget registers or unregisters.
    return instanceMap.empty() ? nullptr : &instanceMap.front().second;
}

std::int32_t UiDataStorageNodeTabView::FirstInstanceCurrent() const {
    const Instance* first = FirstInstance();
    return first != nullptr ? first->current : -1;
}

void UiDataStorageNodeTabView::Reflect(Engine::TypeBuilder<UiDataStorageNodeTabView>& builder) {
    builder.Field("trackChanges", &UiDataStorageNodeTabView::trackChanges);
    builder.Field("current", &UiDataStorageNodeTabView::current);
    builder.Field("count", &UiDataStorageNodeTabView::count);
    builder.Field("minimised", &UiDataStorageNodeTabView::minimised);
}

} // namespace Template
