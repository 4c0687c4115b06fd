#include "ui/view/UiPopulator.h"

#include "engine/lang/Registry.h"
#include "engine/log/Logger.h"
#include "engine/object/SceneObject.h"
#include "framework/core/execution/UpdateType.h"

namespace Kestrune::Ui {

void UiPopulator::RegisterForUpdate() { RegisterForUpdate(Execution::UpdateType::Update); }

void UiPopulator::UnregisterForUpdate() { UnregisterForUpdate(Execution::UpdateType::Update); }

Execution::UpdateState UiPopulator::OnUpdate() {
    if (const Engine::Ref<UiDataStorageNode> node = Node(); node && node->AnimatorReferenceCount() > 0) OnAnimate();
    Refresh();
    return Execution::UpdateState::Updating;
}

bool UiPopulator::MissingReference(const std::string& referenceName) {
    missingReferences.push_back(referenceName);
    return false;
}

Engine::Routine UiPopulator::FirstFrameStep() {
    missingReferences.clear();
    if (!Setup()) {
        // A view that cannot work would otherwise stay blank without a word.
        const Engine::Ref<Engine::SceneObject> object = sceneObject();
        std::string message = GetType().Name() + " on '" + (object ? object->name() : std::string()) + "' is disabled: its set-up failed";
        if (!missingReferences.empty()) {
            message += ", missing reference";
            for (std::size_t index = 0; index < missingReferences.size(); ++index)
                message += (index == 0 ? " '" : ", '") + missingReferences[index] + "'";
        }
        missingReferences.clear();
        Engine::Debug::LogWarning(message, this);
        SetEnabled(false);
        return ExtendedSerialisationBehaviour::FirstFrameStep();
    }
    if (useObservers())
        RegisterObservers();
    else
        RegisterForUpdate();
    wasSetup = true;
    Refresh();
    return ExtendedSerialisationBehaviour::FirstFrameStep();
}

void UiPopulator::EnableStep() {
    ExtendedSerialisationBehaviour::EnableStep();
    if (!wasSetup) return;
    if (!useObservers()) RegisterForUpdate();
    Refresh();
}

void UiPopulator::DisableStep() {
    if (wasSetup && !useObservers() && IsRegisteredForUpdate(Execution::UpdateType::Update)) UnregisterForUpdate();
    ExtendedSerialisationBehaviour::DisableStep();
}

void UiPopulator::DestructionStep() {
    if (wasSetup) {
        if (useObservers()) UnregisterObservers();
        Shutdown();
    }
    ExtendedSerialisationBehaviour::DestructionStep();
}

void UiPopulator::Reflect(Engine::TypeBuilder<UiPopulator>& builder) { static_cast<void>(builder); }

} // namespace Kestrune::Ui
