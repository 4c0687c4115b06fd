#include "ui/view/UiEnablePopulator.h"

#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

void UiEnablePopulator::Register(const Engine::Ref<UiDataStorageNode>& node) {
    enableData = node.As<UiDataStorageNodeEnable>();
    if (const Engine::Ref<Engine::SceneObject> own = sceneObject()) own->SetActive(true);
}

bool UiEnablePopulator::Setup() {
    if (!enableData) return MissingReference("enableData");
    if (!enableSceneObject) return MissingReference("enableSceneObject");
    enabledSelf = std::make_unique<BooleanValue>(enableData, &UiDataStorageNodeEnable::enabledSelf, enableSceneObject->activeSelf());
    return true;
}

void UiEnablePopulator::Refresh() {
    if (enableSceneObject) enableSceneObject->SetActive(enabledSelf->Value());
}

void UiEnablePopulator::RegisterObservers() { RegisterForObservation(*enabledSelf); }

void UiEnablePopulator::UnregisterObservers() { UnregisterForObservation(*enabledSelf); }

void UiEnablePopulator::Reflect(Engine::TypeBuilder<UiEnablePopulator>& builder) {
    builder.Field("enableData", &UiEnablePopulator::enableData);
    builder.Field("enableSceneObject", &UiEnablePopulator::enableSceneObject);
}

} // namespace Kestrune::Ui
