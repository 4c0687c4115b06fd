#pragma once
// The node behind paged scroll views: each paged view reports under an identifier, on every refresh
// once its widget has pages, its current page, page count and priority page; the node keeps one
// entry per identifier and raises an event for each value that changed, and passes on drags past
// the first or last page. Menus read the first entry's page.
//
// Entries keep their registration order. A new entry starts at page 0, count 0, priority page 0,
// so a first report raises the value events only for values other than 0.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "engine/math/Vector2.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeDataValue.h"

namespace Kestrune::Ui {

/// The registry of paged views (see the top of this header).
class UiDataStorageNodeScrollViewPageSnap : public UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeScrollViewPageSnap, UiDataStorageNode)

public:
    /// What one paged view last reported.
    class Instance {
    public:
        std::int32_t page = 0;
        std::int32_t pageCount = 0;
        std::int32_t priorityPage = 0;

        static void Reflect(Engine::TypeBuilder<Instance>& builder) {
            builder.Field("page", &Instance::page);
            builder.Field("pageCount", &Instance::pageCount);
            builder.Field("priorityPage", &Instance::priorityPage);
        }
    };

    /// Whether the paged views react to the player.
    BooleanValue interactable;
    /// The page a view shows when it first has pages.
    IntegerValue targetPage;

    /// A view reported for the first time.
    Engine::Event<const std::string&> instanceRegistered;
    /// The same moment, raised right after instanceRegistered.
    Engine::Event<const std::string&> InstanceHasRegistered;
    /// A view's current page changed.
    Engine::Event<const std::string&> instancePageChanged;
    /// The same moment, raised right after instancePageChanged.
    Engine::Event<const std::string&, const Instance&> InstancePageHasChanged;
    /// A view's page count changed.
    Engine::Event<const std::string&, const Instance&> InstancePageCountHasChanged;
    /// A view's priority page changed.
    Engine::Event<const std::string&, const Instance&> InstancePriorityPageHasChanged;
    /// A view was dragged beyond its first or last page (how far, whether the pointer is held).
    Engine::Event<const std::string&, const Engine::Vector2&, bool> instanceDraggedOverLimit;
    /// Declared beside instanceDraggedOverLimit; nothing raises it.
    Engine::Event<const std::string&, const Engine::Vector2&, bool> InstanceHasDraggedOverLimit;

    /// Records a view's report and raises the events of what changed; nothing for an empty identifier.
    void RegisterInstance(const std::string& identifier, std::int32_t page, std::int32_t pageCount, std::int32_t priorityPage);
    /// Forgets a view; no event. Nothing for an empty or unknown identifier.
    void UnregisterInstance(const std::string& identifier);
    /// Raises instanceDraggedOverLimit with the same values.
    void DraggedOverLimit(const std::string& identifier, const Engine::Vector2& draggedOverLimit, bool held);

    /// The first entry in registration order; null when there is none.
    std::shared_ptr<const Instance> FirstInstance() const;
    /// The first entry's values; NullReferenceException when there is none (test InstanceCount first).
    std::int32_t FirstInstancePage() const { return First().page; }
    std::int32_t FirstInstancePageCount() const { return First().pageCount; }
    std::int32_t FirstInstancePriorityPage() const { return First().priorityPage; }
    /// The number of entries.
    std::int32_t InstanceCount() const { return static_cast<std::int32_t>(instanceMap.size()); }
    /// The entry of that identifier; null when there is none.
    std::shared_ptr<const Instance> FindInstance(const std::string& identifier) const;

    /// The base remapping, then the shared references of both values.
    void RemapReferences(const ReferenceMap& map) override;

private:
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeScrollViewPageSnap>& builder);

    const Instance& First() const;

    // Identifier and entry, in registration order. Entries are shared so that one handed to a
    // subscriber stays valid when that subscriber unregisters it.
    std::vector<std::pair<std::string, std::shared_ptr<Instance>>> instanceMap;
};

} // namespace Kestrune::Ui
