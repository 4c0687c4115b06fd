#pragma once
// A panel's repeated entries. The list holds one authored template node, its element; for every
// entry the UI manager clones the element into the panel's data asset and appends the clone here
// (UiManager::CloneListElement), and retires it again (UiManager::RemoveListElement). An optional
// order node keeps a display order in step with the entries. The list raises no events: the list
// view polls AcquireModifiedList and AcquireModifiedDisableMap once per refresh, each answering a
// dirty flag and clearing it.
//
// Invariants: the disabled entries are entries (removal re-enables first); with an order node, the
// order holds the same entries as nodeList.

#include <cstdint>
#include <list>
#include <unordered_map>
#include <unordered_set>

#include "engine/lang/Reflected.h"
#include "engine/lang/Type.h"
#include "engine/object/Ref.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeListOrder.h"

namespace Kestrune::Ui {

/// A panel's repeated entries (see the top of this header).
class UiDataStorageNodeList : public UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeList, UiDataStorageNode)

public:
    using NodeList = std::list<Engine::Ref<UiDataStorageNode>>;
    using NodeSet = std::unordered_set<Engine::Ref<UiDataStorageNode>>;

    /// The template node cloned for every entry (often a cell).
    Engine::Ref<UiDataStorageNode> element;
    /// The display order kept in step with the entries; optional.
    Engine::Ref<UiDataStorageNodeListOrder> order;
    /// The entries, in insertion order.
    NodeList nodeList;
    /// The entries currently disabled (kept but hidden).
    NodeSet disabledNodeMap;
    /// nodeList changed since the view last acquired it.
    bool dirty = false;
    /// disabledNodeMap may have changed since the view last acquired it.
    bool disabledDirty = false;

    /// The number of entries.
    std::int32_t Count() const { return static_cast<std::int32_t>(nodeList.size()); }

    /// Appends the entry and sets both dirty flags; disables it when asked; adds it to the order.
    void AddNode(const Engine::Ref<UiDataStorageNode>& node, bool disabled);
    /// Takes the entry out of the order, re-enables it, then removes it from nodeList and sets
    /// dirty (also when it was not an entry).
    void RemoveNode(const Engine::Ref<UiDataStorageNode>& node);
    /// Hides the entry; false (nothing changes) when it was hidden already.
    bool DisableNode(const Engine::Ref<UiDataStorageNode>& node);
    /// Shows the entry again; false (nothing changes) when it was not hidden.
    bool EnableNode(const Engine::Ref<UiDataStorageNode>& node);
    /// Empties the order (in list order), the entries and the disabled set, sets both dirty flags,
    /// and retires every entry from its data asset, so no clone is left behind initialised and
    /// found by later lookups.
    void RemoveAll();
    /// Hands out nodeList itself; answers dirty and clears it.
    bool AcquireModifiedList(const NodeList*& list);
    /// Hands out disabledNodeMap itself; answers disabledDirty and clears it.
    bool AcquireModifiedDisableMap(const NodeSet*& set);

private:
    friend class UiManager;
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeList>& builder);

    /// The class each entry cloned by the UI manager was filed under in its asset, when it is not
    /// the entry's own, so RemoveAll retires it from the right list.
    std::unordered_map<const UiDataStorageNode*, const Engine::Type*> filedUnder;
};

} // namespace Kestrune::Ui
