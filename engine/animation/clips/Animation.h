#pragma once
// The legacy animation component: clips added under names, one played at a time, sampled onto its
// object and the object's descendants.
//
// - Clips: the default `clip` (authored in scenes) and the `clips` list are added under their own
//   names when the component is created; AddClip adds more (a name given again replaces that state).
// - Play(name) stops every other state and plays that one; a state that already plays keeps its
//   time, a stopped one starts from its current time (0 unless set). Stop rewinds and stops. With
//   `playAutomatically`, the default clip plays whenever the component becomes enabled.
// - Time: in the after-frame pass of each frame (after the frame steps, so a clip played in a frame
//   step moves in the same frame), every playing state advances by the scaled frame time times its
//   speed and its pose is written. At the end of the clip: Once (and Default) writes the last
//   frame, stops and rewinds; Loop wraps; PingPong turns back; ClampForever holds the last frame
//   and keeps playing. While the component is disabled or its object inactive, nothing advances and
//   the states keep their play flags.
// - Sample() writes the pose of every playing state at its time now (so Rewind, Sample, Stop puts
//   the object in the clip's first pose).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clips/AnimationClip.h"
#include "engine/animation/clips/AnimationState.h"
#include "engine/object/Behaviour.h"

namespace Engine {

/// The legacy animation component (see the top of this header).
class Animation : public Behaviour {
    ENGINE_COMPONENT(Animation, Behaviour)
    static void Reflect(::Engine::TypeBuilder<Animation>& builder);

public:
    Animation() = default;

    /// The default clip (played by Play() and automatically).
    Ref<AnimationClip> clip() const { return clip_; }
    void SetClip(const Ref<AnimationClip>& clip);
    bool playAutomatically() const { return playAutomatically_; }
    void SetPlayAutomatically(bool value) { playAutomatically_ = value; }
    /// The mode of states whose own mode is Default (Default: the clip's).
    WrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode value) { wrapMode_ = value; }

    /// Adds a clip under a name (replacing a state of that name). ArgumentNullException for an
    /// empty clip.
    void AddClip(const Ref<AnimationClip>& clip, const std::string& newName);
    /// Removes the state of that name (nothing when there is none).
    void RemoveClip(std::string_view name);
    /// Removes every state of that clip.
    void RemoveClip(const Ref<AnimationClip>& clip);
    /// The clip of a state, or empty.
    Ref<AnimationClip> GetClip(std::string_view name) const;
    std::int32_t GetClipCount() const { return static_cast<std::int32_t>(states_.size()); }
    /// The state of that name, or null (valid while the state is in the component).
    AnimationState* GetState(std::string_view name) const;
    AnimationState* operator[](std::string_view name) const { return GetState(name); }
    /// The states in the order they were added.
    std::vector<AnimationState*> States() const;

    /// Plays the default clip; false when there is none.
    bool Play();
    /// Plays the state of that name alone; false (and nothing changes) when there is none.
    bool Play(std::string_view name);
    /// Play, as there is no blending here.
    bool CrossFade(std::string_view name, float fadeLength = 0.3f);
    /// Stops and rewinds every state.
    void Stop();
    /// Stops and rewinds one state.
    void Stop(std::string_view name);
    /// Sets every state's time to 0.
    void Rewind();
    void Rewind(std::string_view name);
    /// Writes the pose of every playing state now.
    void Sample();
    /// Whether any state plays.
    bool isPlaying() const;
    /// Whether the state of that name plays.
    bool IsPlaying(std::string_view name) const;

protected:
    void CreationStep() override;
    void EnableStep() override;
    void AfterFrameStep() override;

private:
    /// The mode a state runs with.
    WrapMode EffectiveWrapMode(const AnimationState& state) const;
    /// The clip time a state's time stands for under its wrap mode.
    float WrappedTime(const AnimationState& state) const;
    void SampleState(const AnimationState& state, float time);
    void EnsureState(const Ref<AnimationClip>& clip);

    Ref<AnimationClip> clip_;
    std::vector<Ref<AnimationClip>> clips_;
    bool playAutomatically_ = true;
    WrapMode wrapMode_ = WrapMode::Default;
    /// Shared only with the snapshots the passes walk, so that code run by a curve's write (an
    /// enable step after "activeSelf") may remove states safely.
    std::vector<std::shared_ptr<AnimationState>> states_;
};

} // namespace Engine
