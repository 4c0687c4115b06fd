#pragma once
// Puts a list's view elements in the display order of the list's order node. The list populator
// reports every element it adds or removes; when the order changes (or an element came or went) the
// mapped elements take consecutive sibling places, in the order node's order, from the first place
// the list's elements hold, so the container's other children keep theirs. An element whose node
// the order does not list stays where it is.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "ui/data/UiDataStorageNodeListOrder.h"
#include "ui/view/UiPopulator.h"

namespace Kestrune::Ui {

/// A list's display order (see the top of this header).
class UiListOrderPopulator : public UiPopulator {
    ENGINE_COMPONENT(UiListOrderPopulator, UiPopulator)

public:
    Engine::Ref<UiDataStorageNodeListOrder> orderData;

    Engine::Ref<UiDataStorageNode> Node() const override { return orderData; }
    void Register(const Engine::Ref<UiDataStorageNode>& node) override { orderData = node.As<UiDataStorageNodeListOrder>(); }
    bool Setup() override;
    /// Reorders when the order node changed or an element came or went.
    void Refresh() override;

    /// Called by the list populator.
    void Add(const Engine::Ref<UiDataStorageNode>& node, const Engine::Ref<UiPopulator>& populator);
    void Remove(const Engine::Ref<UiDataStorageNode>& node);

    bool Modified() const { return modified; }

private:
    static void Reflect(Engine::TypeBuilder<UiListOrderPopulator>& builder);
    void Reorder();

    std::unordered_map<Engine::Ref<UiDataStorageNode>, Engine::Ref<UiPopulator>> map;
    /// Insertion order of `map`, so the reorder does not depend on hashing.
    std::vector<Engine::Ref<UiDataStorageNode>> mapOrder;
    bool modified = false;
};

} // namespace Kestrune::Ui
