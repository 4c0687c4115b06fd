#pragma once
// Shows or hides a scene object by an enable node's enabledSelf: on every change, set and unset of
// the value (observer mode, so also while the populator itself is inactive). Unassigned, the object
// keeps the active state it had at set-up. Register(node) also activates the populator's own scene
// object, so a cloned list element that carries one is switched on when it is bound.

#include <memory>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "ui/data/UiDataStorageNodeEnable.h"
#include "ui/view/UiPopulator.h"

namespace Kestrune::Ui {

/// The enable node's populator (see the top of this header).
class UiEnablePopulator : public UiPopulator {
    ENGINE_COMPONENT(UiEnablePopulator, UiPopulator)

public:
    Engine::Ref<UiDataStorageNodeEnable> enableData;
    Engine::Ref<Engine::SceneObject> enableSceneObject;

    bool useObservers() const override { return true; }
    Engine::Ref<UiDataStorageNode> Node() const override { return enableData; }
    void Register(const Engine::Ref<UiDataStorageNode>& node) override;
    bool Setup() override;
    void Refresh() override;
    void RegisterObservers() override;
    void UnregisterObservers() override;

private:
    static void Reflect(Engine::TypeBuilder<UiEnablePopulator>& builder);

    std::unique_ptr<BooleanValue> enabledSelf;
};

} // namespace Kestrune::Ui
