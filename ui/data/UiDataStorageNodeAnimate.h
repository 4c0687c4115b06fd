#pragma once
// The UI's playback clock: a normalised time from 0 to 1 that runs forwards or backwards every frame
// while the node is in a playing state, with events at both ends, optional looping and optional
// sounds when the direction turns back after a completed run. Panels open and close by setting its
// state, counting number texts follow its time, and while it plays every node that lists it among
// its animators has its animated count raised by one.
//
// From its initialisation to its shutdown the node is in the every-frame pass of data objects; the
// step advances the time by the UI manager's DeltaTime x playback speed x time scale. A length of 0
// or less (or one too short to give a finite speed) is an instant run: the next step ends it.

#include <cstdint>
#include <vector>

#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeDataValue.h"

namespace Kestrune::Ui {

class UiDataStorageNodeAudioClip;

/// The UI's playback clock node (see the top of this header).
class UiDataStorageNodeAnimate : public UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeAnimate, UiDataStorageNode)

public:
    /// The playback states.
    enum class State : std::int32_t { Start = 0, Forward = 1, End = 2, Backward = 3 };

    /// Forward playback reached time 1 without looping.
    Engine::Event<> reachedEndOfPlaybackEvent;
    /// Backward playback reached time 0 without looping.
    Engine::Event<> reachedStartOfPlaybackEvent;
    /// The state changed; the argument (inconsequential) is true for End -> Forward and Start -> Backward.
    Engine::Event<bool> stateHasChangedEvent;
    /// Read by the animate view: whether it may deactivate its scene object in one chosen state.
    BooleanValue allowDisableSceneObjectState;
    /// Played when playback turns forward again after a backward run.
    Engine::Ref<UiDataStorageNodeAudioClip> forwardAudio;
    /// Played when playback turns backward again after a forward run.
    Engine::Ref<UiDataStorageNodeAudioClip> backwardAudio;
    /// Wrap around at the ends instead of stopping.
    bool looping = false;

    /// The current state.
    State AnimateState() const { return animateState; }
    /// Start sets the time to 0, End to 1; Forward and Backward keep it and may play a sound.
    /// Raises stateHasChangedEvent when the state differs; subscriber errors reach the caller.
    void SetAnimateState(State state);
    /// The state before the last assignment of AnimateState.
    State PreviousState() const { return previousState; }

    /// 0 in Start, 1 in End, the running time otherwise.
    float NormalizedPlaybackTime() const;
    /// Stores the time without changing the state.
    void SetNormalizedPlaybackTime(float time) { normalizedPlaybackTime = time; }
    /// The length in seconds last given.
    float AnimationLength() const { return exteriorSetAnimationLength; }
    /// 1 / length; 0 for an instant run.
    float PlaybackSpeed() const { return playbackSpeed; }
    /// The extra speed factor.
    float animationTimeScale() const { return animationSpeedScale; }
    void SetAnimationTimeScale(float scale) { animationSpeedScale = scale; }
    /// Gives the length (and with it the speed); until then the every-frame step does nothing.
    void SetAnimationTimeValues(float length);
    /// Whether the length has been given.
    bool HasHadEssentialValuesSet() const { return hasHadEssentialValuesSet; }
    /// Whether this node raised its affected nodes' animated counts in its last step.
    bool StartedAnimators() const { return startedAnimators; }

    /// Appends the node: a node joins during its own initialisation.
    void RegisterAffectedNode(const Engine::Ref<UiDataStorageNode>& node);
    /// Removes the node's first occurrence; a node this one counts as animated is lowered again.
    void UnregisterAffectedNode(const Engine::Ref<UiDataStorageNode>& node);
    /// The nodes this one drives, in the order they joined.
    const std::vector<Engine::Ref<UiDataStorageNode>>& AffectedNodes() const { return affectedNodeList; }

    /// State End, then reachedEndOfPlaybackEvent.
    void ReachedEndOfPlayback();
    /// State Start, then reachedStartOfPlaybackEvent; also ends a backward run at once.
    void ReachedStartOfPlayback();
    /// Lowers the affected nodes' animated counts again when this node raised them.
    void StopAnimators();

    /// One step of `deltaTime` seconds of UI time: what the every-frame pass does with the UI
    /// manager's DeltaTime. Subscriber errors reach the caller.
    void Advance(float deltaTime);

    /// Base initialisation, then joins the every-frame pass.
    void OnInitialise(const Engine::Ref<UiDataStorageNode>& source) override;
    /// Leaves the every-frame pass, stops the animators, clears the events, then the base shutdown.
    void OnShutdown() override;
    /// The base remapping, then the two sounds and the boolean value.
    void RemapReferences(const ReferenceMap& map) override;
    /// Advance by the UI manager's DeltaTime. An error of a subscriber is logged here, so that it
    /// does not end the pass for the other UI clocks; the node keeps running.
    Execution::UpdateState OnUpdate() override;

private:
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeAnimate>& builder);

    void PlayAudio(const Engine::Ref<UiDataStorageNodeAudioClip>& clip) const;
    bool Instant() const { return playbackSpeed == 0.0f; }

    bool hasHadEssentialValuesSet = false;
    float normalizedPlaybackTime = 0.0f;
    float exteriorSetAnimationLength = 0.0f;
    float playbackSpeed = 0.0f;
    bool startedAnimators = false;
    State animateState = State::Start;
    float animationSpeedScale = 1.0f;
    // Exists from construction on: other nodes may register before this node initialises.
    std::vector<Engine::Ref<UiDataStorageNode>> affectedNodeList;
    State previousState = State::Start;
    // The nodes whose counts the last step raised.
    std::vector<Engine::Ref<UiDataStorageNode>> startedNodes;
};

} // namespace Kestrune::Ui
