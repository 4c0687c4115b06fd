#pragma once
// An engine toggle over a toggle node (per-frame mode): each refresh puts the node's ticked state
// (the toggle's authored state while unassigned) on the toggle; the toggle's own change, from the
// player or from that refresh, shows or hides toggleOnSceneObject and is reported to the node
// (OnTickedChanged) in the same event.

#include <memory>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/controls/Toggle.h"
#include "ui/data/UiDataStorageNodeToggle.h"
#include "ui/view/UiPopulator.h"

namespace Kestrune::Ui {

/// The toggle populator (see the top of this header).
class UiTogglePopulator : public UiPopulator {
    ENGINE_COMPONENT(UiTogglePopulator, UiPopulator)

public:
    Engine::Ref<UiDataStorageNode> Node() const override { return toggleData; }
    void Register(const Engine::Ref<UiDataStorageNode>& node) override { toggleData = node.As<UiDataStorageNodeToggle>(); }
    bool Setup() override;
    void Refresh() override;
    void Shutdown() override;
    /// The toggle's change event.
    void OnChanged(bool value);

    Engine::Ref<Engine::UI::Toggle> ToggleComponent() const { return toggle; }

    Engine::Ref<UiDataStorageNodeToggle> toggleData;
    Engine::Ref<Engine::SceneObject> toggleOnSceneObject;
    Engine::Ref<Engine::UI::Toggle> toggle;

private:
    static void Reflect(Engine::TypeBuilder<UiTogglePopulator>& builder);

    std::unique_ptr<BooleanValue> ticked;
    /// The toggle subscribed to at set-up, so shutdown leaves the same one.
    Engine::Ref<Engine::UI::Toggle> subscribed;
};

} // namespace Kestrune::Ui
