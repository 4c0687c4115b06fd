#pragma once
// Sets a sorting group's draw order from a sorting-group node, each frame.

#include <memory>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/ui/canvas/SortingGroup.h"
#include "ui/data/UiDataStorageNodeSortingGroup.h"
#include "ui/view/UiPopulator.h"

namespace Kestrune::Ui {

/// Sets a sorting group's draw order from a sorting-group node, each frame.
class UiSortingGroupPopulator : public UiPopulator {
    ENGINE_COMPONENT(UiSortingGroupPopulator, UiPopulator)

public:
    Engine::Ref<Engine::UI::SortingGroup> sortingGroup;
    Engine::Ref<UiDataStorageNodeSortingGroup> sortingGroupData;

    Engine::Ref<UiDataStorageNode> Node() const override { return sortingGroupData; }
    void Register(const Engine::Ref<UiDataStorageNode>& node) override { sortingGroupData = node.As<UiDataStorageNodeSortingGroup>(); }
    bool Setup() override;
    void Refresh() override;

private:
    static void Reflect(Engine::TypeBuilder<UiSortingGroupPopulator>& builder);

    std::unique_ptr<IntegerValue> sortingOrder;
};

} // namespace Kestrune::Ui
