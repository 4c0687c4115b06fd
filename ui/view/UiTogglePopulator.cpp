/*
 * Keeps a toggle and its node in step in both directions. Setup subscribes and binds the ticked
 * value, Refresh pushes that value to the toggle, and OnChanged carries the toggle's own changes
 * to the scene object and the node.
 */
#include "ui/view/UiTogglePopulator.h"

#include "engine/lang/Delegate.h"
#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

bool UiTogglePopulator::Setup() {
    bool ready = true;
    if (!toggle) ready = MissingReference("toggle");
    if (!toggleData) ready = MissingReference("toggleData");
    if (!ready) return false;
    toggle->onValueChanged().AddListener(Engine::Action<bool>::Bind<&UiTogglePopulator::OnChanged>(*this));
    subscribed = toggle;
    ticked = std::make_unique<BooleanValue>(toggleData, &UiDataStorageNodeToggle::ticked, toggle->isOn());
    // OnChanged runs only when the toggle raises its event, so the object's first state has to be
    // set here.
    if (toggleOnSceneObject) toggleOnSceneObject->SetActive(ticked->Value());
    return true;
}

void UiTogglePopulator::Refresh() {
    if (!toggle || !ticked) return;
    toggle->SetIsOn(ticked->Value());
}

void UiTogglePopulator::OnChanged(bool value) {
    if (toggleOnSceneObject) toggleOnSceneObject->SetActive(value);
    if (toggleData) toggleData->OnTickedChanged(value);
}

void UiTogglePopulator::Shutdown() {
    // The delegate must be bound to the same method and object as in Setup for the removal to
    // match. The target is null when Setup never subscribed or the toggle is already gone.
    if (Engine::UI::Toggle* target = subscribed.TryGet()) target->onValueChanged().RemoveListener(Engine::Action<bool>::Bind<&UiTogglePopulator::OnChanged>(*this));
    subscribed = nullptr;
}

void UiTogglePopulator::Reflect(Engine::TypeBuilder<UiTogglePopulator>& builder) {
    builder.Field("toggleData", &UiTogglePopulator::toggleData);
    builder.Field("toggleOnSceneObject", &UiTogglePopulator::toggleOnSceneObject);
    builder.Field("toggle", &UiTogglePopulator::toggle);
}

} // namespace Kestrune::Ui
