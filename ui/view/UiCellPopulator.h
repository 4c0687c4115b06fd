#pragma once
// Binds one list entry's scene object to its cell node: Register(cell) rebinds every listed child
// populator to the cell's own component node of the same identifier and class, so a clone of the
// template cell shows the clone's nodes. A child populator without a node, or whose role the cell
// lacks, keeps its binding. The cell is also a scroll target named by its custom identifier.

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "ui/data/UiDataStorageNodeCell.h"
#include "ui/view/UiPopulator.h"
#include "ui/widgets/IUiLocator.h"

namespace Kestrune::Ui {

/// One list entry's view (see the top of this header).
class UiCellPopulator : public UiPopulator, public IUiLocator {
    ENGINE_COMPONENT(UiCellPopulator, UiPopulator)
    ENGINE_INTERFACES(IUiLocator);

public:
    Engine::Ref<UiDataStorageNodeCell> cellData;
    /// The populators inside the cell bound to the cell's component nodes.
    std::vector<Engine::Ref<UiPopulator>> cellElementList;

    Engine::Ref<UiDataStorageNode> Node() const override { return cellData; }
    /// Stores the cell and rebinds the child populators to its components.
    void Register(const Engine::Ref<UiDataStorageNode>& node) override;
    bool Setup() override;
    void Refresh() override {}

    /// The cell node's custom identifier (empty without a node).
    std::string Id() const override;
    /// The local position of the cell's transform.
    Engine::Vector2 Position() const override;
    /// Enabled and active in the hierarchy.
    bool Active() const override { return isActiveAndEnabled(); }

    /// Drops the given populators from cellElementList (objects about to be destroyed); the list is
    /// rebuilt only when something was dropped, in its order, each populator once.
    void Dereference(const std::unordered_set<Engine::Ref<UiPopulator>>& populators);

private:
    static void Reflect(Engine::TypeBuilder<UiCellPopulator>& builder);
};

} // namespace Kestrune::Ui
