/*
 * Fades a canvas group to the alpha that belongs to the selector's current state. Setup takes the
 * group's authored alpha as the default and creates one value per state entry; each Refresh picks
 * the target, starts a fade when it changed and moves the alpha one step. SetAlpha makes the
 * writes, so raycast blocking follows the alpha. The node hears of the start and end of each
 * change.
 */
#include "ui/view/UiSelectorPopulatorAlpha.h"

#include <algorithm>
#include <cmath>

#include "engine/lang/Registry.h"
#include "engine/math/Mathf.h"
#include "framework/core/helper/TimeHelper.h"
#include "ui/data/UiManager.h"

namespace Kestrune::Ui {

bool UiSelectorPopulatorAlpha::Setup() {
    if (!UiSelectorPopulator::Setup()) return false;
    if (!canvasGroup) return MissingReference("canvasGroup");
    // Starting with the target at the present alpha means that a first state asking for that same
    // alpha raises no events.
    defaultAlpha = targetAlpha = canvasGroup->alpha();
    rate = 0.0f;
    // Clearing first drops values from an earlier set-up. The slots match stateList by index and
    // stay null where an entry has no node.
    alphaValues.clear();
    alphaValues.resize(stateList.size());
    for (std::size_t i = 0; i < stateList.size(); ++i)
        if (const Engine::Ref<UiDataStorageNodeCanvasGroup>& node = stateList[i].alphaData)
            alphaValues[i] = std::make_unique<FloatValue>(node, &UiDataStorageNodeCanvasGroup::alpha, defaultAlpha);
    // A group authored invisible must not catch taps before its first fade.
    SetAlpha(canvasGroup->alpha());
    return true;
}

void UiSelectorPopulatorAlpha::SetAlpha(float alpha) {
    Engine::UI::CanvasGroup* group = canvasGroup.TryGet();
    if (group == nullptr) return;
    group->SetAlpha(alpha);
    // Reads the alpha back from the group, so blocking follows what the group really holds and not
    // the requested value.
    if (disableRaycastAtZero) group->SetBlocksRaycasts(group->alpha() > Engine::Mathf::Epsilon);
}

float UiSelectorPopulatorAlpha::DeltaTime() const {
    if (const UiDataStorageNodeSelector* node = selectorData.TryGet())
        if (const Engine::Ref<UiManager> manager = node->Manager()) return manager->DeltaTime();
    return Helper::TimeHelper::CappedUnscaledDeltaTime();
}

void UiSelectorPopulatorAlpha::Refresh() {
    Engine::UI::CanvasGroup* group = canvasGroup.TryGet();
    if (group == nullptr) return;
    const std::string state = CurrentState();
    float target = defaultAlpha;
    for (std::size_t i = 0; i < stateList.size(); ++i) {
        if (stateList[i].state != state) continue;
        if (i < alphaValues.size() && alphaValues[i]) target = alphaValues[i]->Value();
        // The first matching name ends the search even if its node is missing; the default alpha
        // then applies.
        break;
    }
    // The group holds 0..1 only; a target outside would never be reached.
    target = std::isnan(target) ? defaultAlpha : std::clamp(target, 0.0f, 1.0f);
    const float alpha = group->alpha();
    // Targets are compared, not state names, so switching between two states with equal alpha
    // starts no fade and raises no events.
    if (target != targetAlpha) {
        targetAlpha = target;
        selectorData->OnStateChangeStarted(state);
        // From 0.25 to 1 in 0.5 seconds the rate is 1.5 per second, so a step of 0.1 seconds leads
        // to 0.4. A new target during a fade starts from the alpha reached so far and takes the
        // full duration again.
        rate = duration > 0.0f ? (target - alpha) / duration : 0.0f;
        // With no distance to cover, the return below would skip the end event, so it is raised
        // here.
        if (alpha == target) selectorData->OnStateChangeEnded(state);
    }
    if (alpha == targetAlpha) return;
    float next = targetAlpha;
    if (duration > Engine::Mathf::Epsilon) {
        next = alpha + rate * DeltaTime();
        // Stops the step at the target: 0.9 + 1.5 * 0.1 would be 1.05 and becomes 1. The exact
        // equality tests for the end of the fade depend on this.
        next = rate > 0.0f ? std::min(next, targetAlpha) : std::max(next, targetAlpha);
    }
    SetAlpha(next);
    if (group->alpha() == targetAlpha) selectorData->OnStateChangeEnded(state);
}

void UiSelectorPopulatorAlpha::StateEntry::Reflect(Engine::TypeBuilder<StateEntry>& builder) {
    builder.Field("state", &StateEntry::state);
    builder.Field("alphaData", &StateEntry::alphaData);
}

void UiSelectorPopulatorAlpha::Reflect(Engine::TypeBuilder<UiSelectorPopulatorAlpha>& builder) {
    builder.Field("canvasGroup", &UiSelectorPopulatorAlpha::canvasGroup);
    builder.Field("duration", &UiSelectorPopulatorAlpha::duration);
    builder.Field("disableRaycastAtZero", &UiSelectorPopulatorAlpha::disableRaycastAtZero);
    builder.Field("stateList", &UiSelectorPopulatorAlpha::stateList);
}

} // namespace Kestrune::Ui
