/*
 * Turns frame time into a normalised playback position and the state changes that follow from it.
 * OnInitialise joins the update pass, OnUpdate hands the manager's DeltaTime to Advance, and
 * Advance moves the time and, at an end without looping, reaches SetAnimateState through
 * ReachedEndOfPlayback or ReachedStartOfPlayback. Each step first takes back the counts the last
 * step raised on the driven nodes; startedNodes records what is still owed, so affectedNodeList
 * may change between steps. Advance does nothing until SetAnimationTimeValues has been called.
 */
#include "ui/data/UiDataStorageNodeAnimate.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

#include "engine/lang/Registry.h"
#include "engine/log/Logger.h"
#include "framework/core/audio/NotificationPlayAudioClip.h"
#include "framework/core/execution/UpdateType.h"
#include "ui/data/UiDataStorageNodeAudioClip.h"
#include "ui/data/UiManager.h"

namespace Kestrune::Ui {

void UiDataStorageNodeAnimate::SetAnimateState(State state) {
    switch (state) {
    case State::Start: normalizedPlaybackTime = 0.0f; break;
    case State::End: normalizedPlaybackTime = 1.0f; break;
    case State::Forward:
        // previousState still holds the state before the current one here, because it is updated
        // only after the switch. Forward, End, Backward therefore plays backwardAudio: at the last
        // call the current state is End and previousState is Forward. Reversing in mid-run, Start,
        // Forward, Backward, finds Start and stays silent.
        if (previousState == State::Backward) PlayAudio(forwardAudio);
        break;
    case State::Backward:
        if (previousState == State::Forward) PlayAudio(backwardAudio);
        break;
    }
    const State old = animateState;
    // Written even when the state is set again unchanged, so previousState can equal animateState.
    // Both fields are stored before the event is raised, so a subscriber reads the new state.
    previousState = old;
    animateState = state;
    if (state == old || !stateHasChangedEvent) return;
    // In both cases the clock had already stopped at the end towards which the new direction runs.
    const bool inconsequential = (old == State::End && state == State::Forward) || (old == State::Start && state == State::Backward);
    stateHasChangedEvent.Raise(inconsequential);
}

float UiDataStorageNodeAnimate::NormalizedPlaybackTime() const {
    // In Start and End the state decides, because SetNormalizedPlaybackTime can store another time
    // without changing the state.
    if (animateState == State::Start) return 0.0f;
    if (animateState == State::End) return 1.0f;
    return normalizedPlaybackTime;
}

// A length of 0.5 gives a speed of 2, so a step of 0.1 seconds at time scale 1 moves the time by
// 0.2. A new length in mid-run changes the speed but keeps the time reached.
void UiDataStorageNodeAnimate::SetAnimationTimeValues(float length) {
    exteriorSetAnimationLength = length;
    // A length of 0 or less, or one so short that 1 / length is not finite, is an instant run: a
    // speed of 0 marks it, so no step multiplies an infinite speed (NaN with a zero time step).
    const float speed = 1.0f / length;
    playbackSpeed = length > 0.0f && std::isfinite(speed) ? speed : 0.0f;
    hasHadEssentialValuesSet = true;
}

// Duplicates are kept: a node registered twice is raised twice per step and needs two calls to
// UnregisterAffectedNode.
void UiDataStorageNodeAnimate::RegisterAffectedNode(const Engine::Ref<UiDataStorageNode>& node) { affectedNodeList.push_back(node); }

void UiDataStorageNodeAnimate::UnregisterAffectedNode(const Engine::Ref<UiDataStorageNode>& node) {
    const auto found = std::find(affectedNodeList.begin(), affectedNodeList.end(), node);
    if (found == affectedNodeList.end()) return;
    affectedNodeList.erase(found);
    // A node that leaves while this one drives it takes its raised count back with it.
    const auto started = std::find(startedNodes.begin(), startedNodes.end(), node);
    if (started == startedNodes.end()) return;
    if (UiDataStorageNode* live = started->TryGet()) live->StopAnimator();
    startedNodes.erase(started);
}

void UiDataStorageNodeAnimate::ReachedEndOfPlayback() {
    SetAnimateState(State::End);
    if (reachedEndOfPlaybackEvent) reachedEndOfPlaybackEvent.Raise();
}

void UiDataStorageNodeAnimate::ReachedStartOfPlayback() {
    SetAnimateState(State::Start);
    if (reachedStartOfPlaybackEvent) reachedStartOfPlaybackEvent.Raise();
}

void UiDataStorageNodeAnimate::StopAnimators() {
    if (!startedAnimators) return;
    startedAnimators = false;
    // Exactly the nodes that were raised: one that joined since then was never counted.
    const std::vector<Engine::Ref<UiDataStorageNode>> started = std::move(startedNodes);
    // A moved-from vector has an unspecified content, so it is emptied explicitly.
    startedNodes.clear();
    for (const Engine::Ref<UiDataStorageNode>& node : started)
        if (UiDataStorageNode* live = node.TryGet()) live->StopAnimator();
}

void UiDataStorageNodeAnimate::Advance(float deltaTime) {
    if (!hasHadEssentialValuesSet) return;
    // The counts are lowered and raised again on each step. When a run ends they stay raised until
    // the next step, so the driven nodes still count as animated in the frame that shows the final
    // value.
    StopAnimators();
    if (animateState != State::Forward && animateState != State::Backward) return;
    startedNodes = affectedNodeList;
    for (const Engine::Ref<UiDataStorageNode>& node : startedNodes)
        if (UiDataStorageNode* live = node.TryGet()) live->StartAnimator();
    startedAnimators = true;

    if (Instant()) {
        // Nothing to play through: the run ends at once, looping or not.
        if (animateState == State::Forward) ReachedEndOfPlayback();
        else ReachedStartOfPlayback();
        return;
    }
    const float step = deltaTime * playbackSpeed * animationSpeedScale;
    if (animateState == State::Backward) {
        normalizedPlaybackTime -= step;
        if (normalizedPlaybackTime > 0.0f) return;
        // The floor wraps any overshoot: -0.25 - (-1) gives 0.75, and going forwards 1.25 - 1
        // gives 0.25. Large steps of several lengths wrap in the same way.
        if (looping) normalizedPlaybackTime -= std::floor(normalizedPlaybackTime);
        else ReachedStartOfPlayback();
    } else {
        normalizedPlaybackTime += step;
        if (normalizedPlaybackTime < 1.0f) return;
        if (looping) normalizedPlaybackTime -= std::floor(normalizedPlaybackTime);
        else ReachedEndOfPlayback();
    }
}

void UiDataStorageNodeAnimate::OnInitialise(const Engine::Ref<UiDataStorageNode>& source) {
    UiDataStorageNode::OnInitialise(source);
    // The check keeps a repeated initialisation from registering twice.
    if (!IsRegisteredForUpdate(Execution::UpdateType::Update)) RegisterForUpdate(Execution::UpdateType::Update);
}

void UiDataStorageNodeAnimate::OnShutdown() {
    if (IsRegisteredForUpdate(Execution::UpdateType::Update)) UnregisterForUpdate(Execution::UpdateType::Update);
    // Returns the raised counts while the list of started nodes is still known; otherwise those
    // nodes would count as animated for good.
    StopAnimators();
    reachedEndOfPlaybackEvent.Clear();
    reachedStartOfPlaybackEvent.Clear();
    stateHasChangedEvent.Clear();
    UiDataStorageNode::OnShutdown();
}

void UiDataStorageNodeAnimate::RemapReferences(const ReferenceMap& map) {
    UiDataStorageNode::RemapReferences(map);
    // Remap returns the same reference for a sound that was not cloned along, so such a sound
    // stays shared with the original.
    forwardAudio = map.Remap(forwardAudio);
    backwardAudio = map.Remap(backwardAudio);
    allowDisableSceneObjectState.RemapReference(map);
}

Execution::UpdateState UiDataStorageNodeAnimate::OnUpdate() {
    const Engine::Ref<UiManager> manager = Manager();
    // Without a manager the clock stands still but stays in the pass, so it runs on once a manager
    // is there.
    if (!manager) return Execution::UpdateState::Updating;
    try {
        Advance(manager->DeltaTime());
    } catch (...) {
        Engine::Debug::LogException(std::current_exception(), this);
    }
    return Execution::UpdateState::Updating;
}

void UiDataStorageNodeAnimate::PlayAudio(const Engine::Ref<UiDataStorageNodeAudioClip>& clip) const {
    UiDataStorageNodeAudioClip* audio = clip.TryGet();
    if (audio == nullptr) return;
    const Engine::Ref<UiManager> manager = Manager();
    if (!manager) return;
    // A flat, non-positional sound.
    audio->audioClipProperties.spatialBlend = 0.0f;
    // The notification gets its own copy of the properties, so later changes to the clip node do
    // not reach it.
    manager->Trigger(AudioManagement::NotificationPlayAudioClip(
        std::make_shared<AudioManagement::AudioClipProperties>(audio->audioClipProperties), Engine::Ref<Engine::SceneObject>(), 0.0f));
}

// Time, state, length and affected nodes are not listed, so a clone begins in Start and needs its
// own SetAnimationTimeValues call.
void UiDataStorageNodeAnimate::Reflect(Engine::TypeBuilder<UiDataStorageNodeAnimate>& builder) {
    builder.Field("allowDisableSceneObjectState", &UiDataStorageNodeAnimate::allowDisableSceneObjectState);
    builder.Field("forwardAudio", &UiDataStorageNodeAnimate::forwardAudio);
    builder.Field("backwardAudio", &UiDataStorageNodeAnimate::backwardAudio);
    builder.Field("looping", &UiDataStorageNodeAnimate::looping);
}

} // namespace Kestrune::Ui
