#pragma once
// An engine toggle group over a toggle group node (per-frame mode): each refresh writes the node's
// allowSwitchOff (the group's authored flag while unassigned) to the group.

#include <memory>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "ui/data/UiDataStorageNodeToggleGroup.h"
#include "ui/view/UiPopulator.h"

namespace Kestrune::Ui {

/// The toggle group populator (see the top of this header).
class UiToggleGroupPopulator : public UiPopulator {
    ENGINE_COMPONENT(UiToggleGroupPopulator, UiPopulator)

public:
    Engine::Ref<UiDataStorageNode> Node() const override { return toggleGroupData; }
    void Register(const Engine::Ref<UiDataStorageNode>& node) override { toggleGroupData = node.As<UiDataStorageNodeToggleGroup>(); }
    bool Setup() override;
    void Refresh() override;

    Engine::Ref<Engine::UI::ToggleGroup> ToggleGroupComponent() const { return toggleGroup; }

    Engine::Ref<UiDataStorageNodeToggleGroup> toggleGroupData;
    Engine::Ref<Engine::UI::ToggleGroup> toggleGroup;

private:
    static void Reflect(Engine::TypeBuilder<UiToggleGroupPopulator>& builder);

    std::unique_ptr<BooleanValue> allowSwitchOff;
};

} // namespace Kestrune::Ui
