/*
 * Compares the selector's state with the last one seen and calls Show or Hide on the button's
 * populator when it has changed. Setup empties previousState, so the first Refresh after it acts
 * even if the state string is the same as before.
 */
#include "services/adverts/UiSelectorPopulatorRandomAdvert.h"

#include "engine/lang/Registry.h"
#include "services/adverts/UiIdleRandomRewardAdvertPopulator.h"

namespace Template {

bool UiSelectorPopulatorRandomAdvert::Setup() {
    if (!UiSelectorPopulator::Setup()) return false;
    if (!randomAdvert) return MissingReference("randomAdvert");
    previousState.reset();
    return true;
}

void UiSelectorPopulatorRandomAdvert::Refresh() {
    const std::string state = CurrentState();
    if (previousState && *previousState == state) return;
    previousState = state;
    if (!randomAdvert) return;
    if (state == onState)
        randomAdvert->Show();
    else
        randomAdvert->Hide();
}

void UiSelectorPopulatorRandomAdvert::Dereference(const SceneObjectSet& sceneObjects, const ComponentSet& components) {
    // Neither set is looked at, so randomAdvert stays bound; the casts only silence
    // unused-parameter warnings.
    static_cast<void>(sceneObjects);
    static_cast<void>(components);
}

void UiSelectorPopulatorRandomAdvert::Reflect(Engine::TypeBuilder<UiSelectorPopulatorRandomAdvert>& builder) {
    builder.Field("onState", &UiSelectorPopulatorRandomAdvert::onState);
    builder.Field("randomAdvert", &UiSelectorPopulatorRandomAdvert::randomAdvert);
}

} // namespace Template
