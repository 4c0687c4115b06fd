/*
 * Runs the common cycle of the animate views: hand the animation's length to the node, then let
 * the derived class draw the node's time. Setup and OnUpdate both keep that order, so the node
 * knows the length before RefreshAnimate reads its time. State changes arrive separately, through
 * a listener that switches the scene object on or off. The curve variant adds the mapping from
 * normalised time to a curve value.
 */
#include "ui/view/UiAnimatePopulator.h"

#include "engine/lang/Registry.h"
#include "engine/object/SceneObject.h"

namespace Kestrune::Ui {

bool UiAnimatePopulator::Setup() {
    if (!animationData) return MissingReference("animationData");
    // Makes the next Refresh apply the active state even if the permission has not changed.
    activeStateApplied = false;
    // Virtual, and run before the first RefreshAnimate, so a derived class can record its starting
    // values here before they are overwritten.
    Initialise();
    DataUpdate();
    RefreshAnimate();
    return true;
}

void UiAnimatePopulator::Initialise() {
    allowDisableSceneObjectState =
        std::make_unique<BooleanValue>(animationData, &UiDataStorageNodeAnimate::allowDisableSceneObjectState, allowDisableSceneObjectOnState);
    // Removing the listener from the former node first keeps a repeated set-up from subscribing
    // twice, and releases a node that Register has since replaced.
    if (listenedNode) listenedNode->stateHasChangedEvent -= StateCallback();
    listenedNode = animationData;
    if (listenedNode) listenedNode->stateHasChangedEvent += StateCallback();
}

void UiAnimatePopulator::Shutdown() {
    // Uses the node that was subscribed to, as `animationData` may point to another by now.
    if (UiDataStorageNodeAnimate* node = listenedNode.TryGet()) node->stateHasChangedEvent -= StateCallback();
    listenedNode = nullptr;
}

float UiAnimatePopulator::NormalizedPlaybackTime() const {
    const UiDataStorageNodeAnimate* node = animationData.TryGet();
    return node != nullptr ? node->NormalizedPlaybackTime() : 0.0f;
}

void UiAnimatePopulator::DataUpdate() {
    // The node turns a length too short for a finite speed into an instant run.
    if (UiDataStorageNodeAnimate* node = animationData.TryGet()) node->SetAnimationTimeValues(TotalAnimationTime());
}

// The length is handed over each frame, so a curve or clip changed while running takes effect.
// Both calls follow whatever state the base step returns.
Execution::UpdateState UiAnimatePopulator::OnUpdate() {
    const Execution::UpdateState state = UiPopulator::OnUpdate();
    DataUpdate();
    RefreshAnimate();
    return state;
}

void UiAnimatePopulator::EnableStep() {
    UiPopulator::EnableStep();
    if (WasSetup()) DataUpdate();
}

void UiAnimatePopulator::Refresh() {
    // Until Initialise has made the element value, the flag itself stands in for it.
    const bool allowed = allowDisableSceneObjectState ? allowDisableSceneObjectState->Value() : allowDisableSceneObjectOnState;
    // The first refresh applies the rest state too: an object authored to be hidden at the start
    // would otherwise show until the node first changes state.
    if (allowed == allowDisableSceneObjectOnState && activeStateApplied) return;
    allowDisableSceneObjectOnState = allowed;
    activeStateApplied = true;
    UpdateActiveState();
}

void UiAnimatePopulator::StateHasChangedListener(bool inconsequential) {
    if (!inconsequential) UpdateActiveState();
}

void UiAnimatePopulator::UpdateActiveState() {
    // Without permission the object keeps whatever active state it has, including when the
    // permission has just been withdrawn.
    if (!allowDisableSceneObjectOnState) return;
    const UiDataStorageNodeAnimate* node = animationData.TryGet();
    const Engine::Ref<Engine::SceneObject> object = sceneObject();
    if (node == nullptr || !object) return;
    // With the default Start, the object is switched off in Start and on in any other state.
    object->SetActive(node->AnimateState() != disableSceneObjectState);
}

void UiAnimatePopulator::Reflect(Engine::TypeBuilder<UiAnimatePopulator>& builder) {
    builder.Field("animationData", &UiAnimatePopulator::animationData);
    builder.Field("allowDisableSceneObjectOnState", &UiAnimatePopulator::allowDisableSceneObjectOnState);
    builder.Field("disableSceneObjectState", &UiAnimatePopulator::disableSceneObjectState);
}

bool UiAnimatePopulatorCurve::Setup() {
    if (curve.keys().empty()) return MissingReference("curve");
    return UiAnimatePopulator::Setup();
}

float UiAnimatePopulatorCurve::TotalAnimationTime() const { return curve.EndTime(); }

float UiAnimatePopulatorCurve::CurrentCurveValue() const {
    const std::vector<Engine::Keyframe>& keys = curve.keys();
    if (keys.empty()) return 0.0f;
    const float time = NormalizedPlaybackTime();
    const float total = TotalAnimationTime();
    // Without a length there is nothing to play through: the start, then at once the end.
    if (!(total > 0.0f)) return curve.Evaluate(time > 0.0f ? keys.back().time : keys.front().time);
    // Example: with the last key at 2 s, a normalised time of 0.25 reads the curve at 0.5 s.
    return curve.Evaluate(time * total);
}

void UiAnimatePopulatorCurve::Reflect(Engine::TypeBuilder<UiAnimatePopulatorCurve>& builder) { builder.Field("curve", &UiAnimatePopulatorCurve::curve); }

} // namespace Kestrune::Ui
