#pragma once
// Mirrors a list node in the scene. The authored template element (a populator, normally a cell
// populator, on an object under the list's container) is deactivated at set-up and never shown; for
// every entry of the list node a clone of its object is made under the same parent, its populator of
// the template's class is bound to the entry (Register), and the clone is destroyed when the entry
// leaves the list. Each refresh, on the node's change marks only:
//   1. list changed: clone new entries (inactive and counted as disabled), destroy the clones of
//      entries that left, then give the clones consecutive sibling places in list order, from the
//      first place (or right after the template with orderAfterElement);
//   2. disabled set changed: deactivate the clones of newly disabled entries, then activate those
//      of re-enabled ones (a new entry that is not disabled is activated here, already bound).
// The list owns its clones; those still alive are destroyed with it.

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "ui/data/UiDataStorageNodeList.h"
#include "ui/view/UiListOrderPopulator.h"
#include "ui/view/UiLocatorContainerPopulator.h"

namespace Kestrune::Ui {

/// A list node's view (see the top of this header).
class UiListPopulator : public UiLocatorContainerPopulator {
    ENGINE_COMPONENT(UiListPopulator, UiLocatorContainerPopulator)

public:
    Engine::Ref<UiDataStorageNodeList> listData;
    /// The template element; never shown.
    Engine::Ref<UiPopulator> element;
    /// Optional: told of every element added or removed.
    Engine::Ref<UiListOrderPopulator> order;
    /// Place the elements right after the template instead of from the first place.
    bool orderAfterElement = false;

    Engine::Ref<UiDataStorageNode> Node() const override { return listData; }
    void Register(const Engine::Ref<UiDataStorageNode>& node) override { listData = node.As<UiDataStorageNodeList>(); }
    bool Setup() override;
    void Refresh() override;
    /// Destroys the clones still alive.
    void Shutdown() override;

    /// Every element that is a scroll target with a non-empty id, by id (a later one wins).
    std::map<std::string, Engine::Ref<IUiLocator>> GetLocators() override;

    /// The populator of an entry's clone, or empty.
    Engine::Ref<UiPopulator> ElementFor(const Engine::Ref<UiDataStorageNode>& node) const;
    /// Whether the entry's clone is held inactive.
    bool IsElementDisabled(const Engine::Ref<UiDataStorageNode>& node) const { return disabledElementMap.contains(node); }
    std::int32_t ElementCount() const { return static_cast<std::int32_t>(elementNodes.size()); }

    static std::int32_t GetSiblingIndex(const Engine::Ref<UiPopulator>& populator);
    static void SetSiblingIndex(const Engine::Ref<UiPopulator>& populator, std::int32_t index);

private:
    static void Reflect(Engine::TypeBuilder<UiListPopulator>& builder);

    void UpdateMap(const UiDataStorageNodeList::NodeList& list);
    void UpdateDisabled(const UiDataStorageNodeList::NodeSet& disabled);
    Engine::Ref<UiPopulator> MakeElement(const Engine::Ref<UiDataStorageNode>& node);

    std::unordered_map<Engine::Ref<UiDataStorageNode>, Engine::Ref<UiPopulator>> elementMap;
    /// The keys of elementMap in creation order, so every pass is independent of hashing.
    std::vector<Engine::Ref<UiDataStorageNode>> elementNodes;
    std::unordered_set<Engine::Ref<UiDataStorageNode>> disabledElementMap;
};

} // namespace Kestrune::Ui
