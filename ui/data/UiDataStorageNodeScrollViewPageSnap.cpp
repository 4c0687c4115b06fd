/*
 * Turns the repeated reports of paged views into change events. Each report is compared with the
 * entry stored under its identifier, and only differing values are stored and announced, so an
 * unchanged report raises nothing. Subscribers run synchronously in the middle of a report, so the
 * order of storing and raising decides what they see.
 */
#include "ui/data/UiDataStorageNodeScrollViewPageSnap.h"

#include <algorithm>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

void UiDataStorageNodeScrollViewPageSnap::RegisterInstance(const std::string& identifier, std::int32_t page, std::int32_t pageCount,
                                                           std::int32_t priorityPage) {
    if (identifier.empty()) return;
    const auto found = std::find_if(instanceMap.begin(), instanceMap.end(), [&identifier](const auto& entry) { return entry.first == identifier; });
    // This local share keeps the entry alive through the events below, even if a subscriber
    // unregisters it or a new registration makes the vector reallocate.
    std::shared_ptr<Instance> instance;
    if (found != instanceMap.end()) {
        instance = found->second;
    } else {
        instance = std::make_shared<Instance>();
        instanceMap.emplace_back(identifier, instance);
        // The new entry still holds zeros here, so a subscriber that looks it up does not yet see
        // the reported values.
        if (instanceRegistered) instanceRegistered.Raise(identifier);
        if (InstanceHasRegistered) InstanceHasRegistered.Raise(identifier);
    }
    // Values are stored one at a time, each just before its own events. A first report of page 2,
    // count 5, priority page 0 raises the page events with count still 0, then the count event
    // with both set, and no priority event.
    if (instance->page != page) {
        instance->page = page;
        if (instancePageChanged) instancePageChanged.Raise(identifier);
        if (InstancePageHasChanged) InstancePageHasChanged.Raise(identifier, *instance);
    }
    if (instance->pageCount != pageCount) {
        instance->pageCount = pageCount;
        if (InstancePageCountHasChanged) InstancePageCountHasChanged.Raise(identifier, *instance);
    }
    if (instance->priorityPage != priorityPage) {
        instance->priorityPage = priorityPage;
        if (InstancePriorityPageHasChanged) InstancePriorityPageHasChanged.Raise(identifier, *instance);
    }
}

void UiDataStorageNodeScrollViewPageSnap::UnregisterInstance(const std::string& identifier) {
    if (identifier.empty()) return;
    const auto found = std::find_if(instanceMap.begin(), instanceMap.end(), [&identifier](const auto& entry) { return entry.first == identifier; });
    // Later entries move up, so removing the front one changes what FirstInstance returns. A view
    // that reports again afterwards is added at the end and raises the registration events anew.
    if (found != instanceMap.end()) instanceMap.erase(found);
}

void UiDataStorageNodeScrollViewPageSnap::DraggedOverLimit(const std::string& identifier, const Engine::Vector2& draggedOverLimit, bool held) {
    if (instanceDraggedOverLimit) instanceDraggedOverLimit.Raise(identifier, draggedOverLimit, held);
}

std::shared_ptr<const UiDataStorageNodeScrollViewPageSnap::Instance> UiDataStorageNodeScrollViewPageSnap::FirstInstance() const {
    return instanceMap.empty() ? nullptr : instanceMap.front().second;
}

// The result shares the entry, so it follows later reports, but after UnregisterInstance it keeps
// its last values.
std::shared_ptr<const UiDataStorageNodeScrollViewPageSnap::Instance> UiDataStorageNodeScrollViewPageSnap::FindInstance(const std::string& identifier) const {
    for (const auto& [name, instance] : instanceMap)
        if (name == identifier) return instance;
    return nullptr;
}

// The reference is valid only while the entry lives; the inline getters copy one number out of it
// at once.
const UiDataStorageNodeScrollViewPageSnap::Instance& UiDataStorageNodeScrollViewPageSnap::First() const {
    if (instanceMap.empty()) throw Engine::NullReferenceException();
    return *instanceMap.front().second;
}

void UiDataStorageNodeScrollViewPageSnap::RemapReferences(const ReferenceMap& map) {
    UiDataStorageNode::RemapReferences(map);
    interactable.RemapReference(map);
    targetPage.RemapReference(map);
}

void UiDataStorageNodeScrollViewPageSnap::Reflect(Engine::TypeBuilder<UiDataStorageNodeScrollViewPageSnap>& builder) {
    builder.Field("interactable", &UiDataStorageNodeScrollViewPageSnap::interactable);
    builder.Field("targetPage", &UiDataStorageNodeScrollViewPageSnap::targetPage);
}

} // namespace Kestrune::Ui
