#pragma once
// The data node of a tab view: the current tab, the number of tabs shown, the minimised flag and the
// badge numbers that game code writes, and one record per bound widget of the tab it shows; a tab
// picked on a widget is written back into `current` while `trackChanges`.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeDataValue.h"

namespace Template {

/// A tab view's node (see the top of this header).
class UiDataStorageNodeTabView : public Kestrune::Ui::UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeTabView, Kestrune::Ui::UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeTabView>& builder);

public:
    /// One bound widget's record.
    struct Instance {
        std::int32_t current = -1;
    };

    /// Records the widget's current tab (see the top of this header); nothing for an empty identifier.
    void RegisterInstance(const std::string& identifier, std::int32_t value);
    /// Forgets a widget; nothing for an empty identifier.
    void UnregisterInstance(const std::string& identifier);
    void SetBadgeCount(std::int32_t index, std::int32_t badgeCount) { badgeCountMap[index] = badgeCount; }
    /// The stored number, 0 when none.
    std::int32_t GetBadgeCount(std::int32_t index) const;
    /// The first widget registered (in registration order); null when none is.
    const Instance* FirstInstance() const;
    /// The first widget's current tab; -1 when none is registered.
    std::int32_t FirstInstanceCurrent() const;

    void RemapReferences(const ReferenceMap& map) override {
        UiDataStorageNode::RemapReferences(map);
        current.RemapReference(map);
        count.RemapReference(map);
        minimised.RemapReference(map);
    }

    bool trackChanges = true;
    IntegerValue current;
    IntegerValue count;
    BooleanValue minimised;
    std::map<std::int32_t, std::int32_t> badgeCountMap;
    /// The widgets' records in the order they registered.
    std::vector<std::pair<std::string, Instance>> instanceMap;

    Engine::Event<const std::string&> InstanceHasRegistered;
    Engine::Event<const std::string&> InstanceCurrentHasChanged;
};

} // namespace Template
