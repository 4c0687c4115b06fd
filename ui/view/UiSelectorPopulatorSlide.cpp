/*
 * Animates the change from one state's panel to another's. previousState and currentState are
 * indices into stateList, and a slide is running while Same tells them apart. Refresh reads a new
 * state only between slides, then activates the incoming panel, moves both panels by the timer,
 * and at the end hides the old one and sets previousState to currentState. Setup must run first to
 * hide the panels and fill stateMap.
 */
#include "ui/view/UiSelectorPopulatorSlide.h"

#include <algorithm>

#include "engine/lang/Registry.h"
#include "engine/object/SceneObject.h"
#include "framework/core/helper/TimeHelper.h"
#include "ui/data/UiManager.h"

namespace Kestrune::Ui {

bool UiSelectorPopulatorSlide::Setup() {
    if (!UiSelectorPopulator::Setup()) return false;
    stateMap.clear();
    for (std::size_t i = 0; i < stateList.size(); ++i) {
        StateEntry& entry = stateList[i];
        if (entry.state.empty() || !entry.transform) continue;
        // For a repeated state name the last usable entry wins, as its index overwrites the
        // earlier one.
        stateMap.insert_or_assign(entry.state, i);
        entry.origin = entry.transform->localPosition();
        entry.transform->sceneObject()->SetActive(false);
    }
    previousState = currentState = None;
    timer = 0.0f;
    return true;
}

bool UiSelectorPopulatorSlide::Same(std::size_t a, std::size_t b) const {
    // None is not a valid index, so it is handled before stateList is read. Entries sharing a
    // panel count as the same, so changing between them neither slides nor sends events.
    if (a == None || b == None) return a == b;
    return stateList[a].state == stateList[b].state || stateList[a].transform == stateList[b].transform;
}

void UiSelectorPopulatorSlide::Activate(std::size_t entry) {
    if (entry == None) return;
    StateEntry& state = stateList[entry];
    Engine::UI::RectTransform* panel = state.transform.TryGet();
    // Refresh calls this on each step of a slide. Leaving early for an active panel keeps the
    // origin from being captured again at a mid-slide position.
    if (panel == nullptr || panel->sceneObject()->activeSelf()) return;
    state.origin = panel->localPosition();
    panel->sceneObject()->SetActive(true);
}

void UiSelectorPopulatorSlide::Deactivate(std::size_t entry) {
    if (entry == None) return;
    StateEntry& state = stateList[entry];
    Engine::UI::RectTransform* panel = state.transform.TryGet();
    if (panel == nullptr || !panel->sceneObject()->activeSelf()) return;
    // The panel goes back before it is hidden, because the next Activate reads this position as
    // the origin.
    panel->SetLocalPosition(state.origin);
    panel->sceneObject()->SetActive(false);
}

void UiSelectorPopulatorSlide::Place(std::size_t entry, const Engine::Vector3& position) {
    if (entry == None) return;
    if (Engine::UI::RectTransform* panel = stateList[entry].transform.TryGet()) panel->SetLocalPosition(position);
}

float UiSelectorPopulatorSlide::DeltaTime() const {
    if (const UiDataStorageNodeSelector* node = selectorData.TryGet())
        if (const Engine::Ref<UiManager> manager = node->Manager()) return manager->DeltaTime();
    return Helper::TimeHelper::CappedUnscaledDeltaTime();
}

void UiSelectorPopulatorSlide::Refresh() {
    if (Same(previousState, currentState)) {
        const std::string state = CurrentState();
        const auto found = stateMap.find(state);
        currentState = found != stateMap.end() ? found->second : None;
        timer = 0.0f;
        if (!Same(currentState, previousState)) {
            selectorData->OnStateStarted(state);
            selectorData->OnStateChangeStarted(state);
        }
    }
    if (Same(previousState, currentState)) return;
    Activate(currentState);
    timer += DeltaTime();
    if (timer >= duration) {
        // Earlier steps stop short of the full duration, so the panel is set exactly on its origin
        // here.
        if (currentState != None) Place(currentState, stateList[currentState].origin);
        Deactivate(previousState);
        previousState = currentState;
        const std::string state = CurrentState();
        selectorData->OnStateComplete(state);
        selectorData->OnStateChangeEnded(state);
        return;
    }
    // With an offset of 400 in x, duration 1 and timer 0.25, f is 0.25: the new panel stands at
    // +300 from its origin and the old one at -100, or at +100 with reverse.
    const float f = std::clamp(duration > 0.0f ? timer / duration : 1.0f, 0.0f, 1.0f);
    if (previousState != None) {
        const Engine::Vector3 origin = stateList[previousState].origin;
        Place(previousState, reverse ? origin + offset * f : origin - offset * f);
    }
    if (currentState != None) Place(currentState, stateList[currentState].origin + offset * (1.0f - f));
}

void UiSelectorPopulatorSlide::StateEntry::Reflect(Engine::TypeBuilder<StateEntry>& builder) {
    builder.Field("state", &StateEntry::state);
    builder.Field("transform", &StateEntry::transform);
    builder.Field("origin", &StateEntry::origin);
}

void UiSelectorPopulatorSlide::Reflect(Engine::TypeBuilder<UiSelectorPopulatorSlide>& builder) {
    builder.Field("stateList", &UiSelectorPopulatorSlide::stateList);
    builder.Field("offset", &UiSelectorPopulatorSlide::offset);
    builder.Field("duration", &UiSelectorPopulatorSlide::duration);
    builder.Field("reverse", &UiSelectorPopulatorSlide::reverse);
}

} // namespace Kestrune::Ui
