#include "ui/view/UiOnboardingPopulator.h"

#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

void UiOnboardingPopulator::Register(const Engine::Ref<UiDataStorageNode>& node) {
    onboardingData = node.As<UiDataStorageNodeOnboarding>();
    idValue = std::make_unique<StringValue>(onboardingData, &UiDataStorageNodeOnboarding::onboardingElementId, _id);
}

bool UiOnboardingPopulator::Setup() {
    if (_id.empty()) return MissingReference("_id");
    if (!onboardingData) return MissingReference("onboardingData");
    return true;
}

void UiOnboardingPopulator::Refresh() {
    if (idValue) _id = idValue->Value();
}

std::string UiOnboardingPopulator::Id() const { return idValue ? idValue->Value() : _id; }

Engine::Ref<Engine::SceneObject> UiOnboardingPopulator::GetLinkedSceneObject() const {
    return _selectedComponent ? _selectedComponent->sceneObject() : Engine::Ref<Engine::SceneObject>();
}

Engine::Ref<Engine::Transform> UiOnboardingPopulator::GetLinkedTransform() const {
    return _selectedComponent ? _selectedComponent->transform() : Engine::Ref<Engine::Transform>();
}

void UiOnboardingPopulator::Reflect(Engine::TypeBuilder<UiOnboardingPopulator>& builder) {
    builder.Field("_selectedComponent", &UiOnboardingPopulator::_selectedComponent);
    builder.Field("_id", &UiOnboardingPopulator::_id);
    builder.Field("onboardingData", &UiOnboardingPopulator::onboardingData);
}

} // namespace Kestrune::Ui
