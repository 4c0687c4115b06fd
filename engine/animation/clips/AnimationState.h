#pragma once
// The playback state of one clip in an Animation component: its name there, time, speed, wrap
// mode and whether it plays. Owned by its Animation; a pointer to it stays valid until the clip is
// removed from the component or the component is destroyed.

#include <string>

#include "engine/animation/clips/AnimationClip.h"
#include "engine/animation/clips/WrapMode.h"

namespace Engine {

/// One clip's playback in an Animation (see the top of this header).
class AnimationState {
public:
    AnimationState(std::string name, Ref<AnimationClip> clip) : name_(std::move(name)), clip_(std::move(clip)) {}

    const std::string& name() const { return name_; }
    const Ref<AnimationClip>& clip() const { return clip_; }
    /// Whether the state plays (C#'s `enabled`).
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value) { enabled_ = value; }
    /// Seconds into the clip (beyond its length while looping: the clip wraps when sampled).
    float time() const { return time_; }
    void SetTime(float value) { time_ = value; }
    /// The time as a fraction of the length (0 for a clip of no length).
    float normalizedTime() const { return length() > 0.0f ? time_ / length() : 0.0f; }
    void SetNormalizedTime(float value) { time_ = value * length(); }
    float speed() const { return speed_; }
    void SetSpeed(float value) { speed_ = value; }
    float weight() const { return weight_; }
    void SetWeight(float value) { weight_ = value; }
    /// The state's own mode; Default follows the component's and then the clip's.
    WrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode value) { wrapMode_ = value; }
    /// The clip's length in seconds.
    float length() const { return clip_ ? clip_->length() : 0.0f; }

private:
    std::string name_;
    Ref<AnimationClip> clip_;
    bool enabled_ = false;
    float time_ = 0.0f;
    float speed_ = 1.0f;
    float weight_ = 1.0f;
    WrapMode wrapMode_ = WrapMode::Default;
};

} // namespace Engine
