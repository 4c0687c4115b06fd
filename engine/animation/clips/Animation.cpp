/*
 * Keeps a list of named states, each pairing a clip with its own time, speed and play flag, and
 * moves the enabled ones forward in the after-frame pass. The creation step fills the list from
 * the authored clips, which the enable step relies on when it starts the default clip by name.
 * Play and Stop change only flags and times; poses are written by Sample and by the after-frame
 * pass, which both map a state's running time to clip time through its wrap mode.
 */
#include "engine/animation/clips/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/lang/Exception.h"
#include "engine/runtime/Time.h"

namespace Engine {

void Animation::SetClip(const Ref<AnimationClip>& clip) {
    clip_ = clip;
    // A default clip set at run time is playable at once, as an authored one is.
    if (clip_ && GetState(clip_->name()) == nullptr) EnsureState(clip_);
}

// Unlike AddClip this never replaces: a name already taken keeps its state, and an empty reference
// adds nothing.
void Animation::EnsureState(const Ref<AnimationClip>& clip) {
    if (clip && GetState(clip->name()) == nullptr) states_.push_back(std::make_shared<AnimationState>(clip->name(), clip));
}

void Animation::AddClip(const Ref<AnimationClip>& clip, const std::string& newName) {
    if (!clip) throw ArgumentNullException("clip");
    auto state = std::make_shared<AnimationState>(newName, clip);
    // Replacing in place keeps the state's position in the order of States(). The newcomer is a
    // fresh state, so the time and play flag of the old one are not carried over, and pointers
    // obtained earlier from GetState no longer refer to the component's state.
    for (auto& existing : states_)
        if (existing->name() == newName) {
            existing = std::move(state);
            return;
        }
    states_.push_back(std::move(state));
}

void Animation::RemoveClip(std::string_view name) {
    std::erase_if(states_, [&](const std::shared_ptr<AnimationState>& state) { return state->name() == name; });
}

void Animation::RemoveClip(const Ref<AnimationClip>& clip) {
    std::erase_if(states_, [&](const std::shared_ptr<AnimationState>& state) { return state->clip() == clip; });
}

Ref<AnimationClip> Animation::GetClip(std::string_view name) const {
    const AnimationState* state = GetState(name);
    return state != nullptr ? state->clip() : Ref<AnimationClip>();
}

AnimationState* Animation::GetState(std::string_view name) const {
    for (const auto& state : states_)
        if (state->name() == name) return state.get();
    return nullptr;
}

std::vector<AnimationState*> Animation::States() const {
    std::vector<AnimationState*> states;
    states.reserve(states_.size());
    for (const auto& state : states_) states.push_back(state.get());
    return states;
}

bool Animation::Play() { return clip_ ? Play(clip_->name()) : false; }

bool Animation::Play(std::string_view name) {
    AnimationState* chosen = GetState(name);
    if (chosen == nullptr) return false;
    // Only states that were playing are rewound; a stopped state whose time was set by hand keeps
    // it. The chosen state's time is left alone, so playing it again in mid-clip does not restart
    // it.
    for (const auto& state : states_)
        if (state.get() != chosen && state->enabled()) {
            state->SetEnabled(false);
            state->SetTime(0.0f);
        }
    chosen->SetEnabled(true);
    return true;
}

bool Animation::CrossFade(std::string_view name, float fadeLength) {
    (void)fadeLength;
    return Play(name);
}

void Animation::Stop() {
    for (const auto& state : states_) {
        state->SetEnabled(false);
        state->SetTime(0.0f);
    }
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* state = GetState(name)) {
        state->SetEnabled(false);
        state->SetTime(0.0f);
    }
}

void Animation::Rewind() {
    for (const auto& state : states_) state->SetTime(0.0f);
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* state = GetState(name)) state->SetTime(0.0f);
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& state) { return state->enabled(); });
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* state = GetState(name);
    return state != nullptr && state->enabled();
}

// The first mode that is not Default wins, asked in the order state, component, clip. With a
// Default state, a component on Loop and a clip on Once, the result is Loop. Default itself is
// never returned, so callers can compare with Once directly.
WrapMode Animation::EffectiveWrapMode(const AnimationState& state) const {
    WrapMode mode = state.wrapMode();
    if (mode == WrapMode::Default) mode = wrapMode_;
    if (mode == WrapMode::Default && state.clip()) mode = state.clip()->wrapMode();
    return mode == WrapMode::Default ? WrapMode::Once : mode;
}

float Animation::WrappedTime(const AnimationState& state) const {
    const float length = state.length();
    const float time = state.time();
    // Keeps a clip without duration away from fmod, where a zero divisor would give NaN.
    if (length <= 0.0f) return 0.0f;
    switch (EffectiveWrapMode(state)) {
    case WrapMode::Loop: {
        // fmod keeps the sign of the time, hence the correction: with length 2, time 5 gives 1,
        // and time -0.5 gives -0.5 and then 1.5.
        const float wrapped = std::fmod(time, length);
        return wrapped < 0.0f ? wrapped + length : wrapped;
    }
    case WrapMode::PingPong: {
        // One cycle is there and back, twice the length. With length 2, time 3 is past the turn
        // and gives 4 - 3 = 1; negative times mirror positive ones.
        float wrapped = std::fmod(std::fabs(time), 2.0f * length);
        return wrapped > length ? 2.0f * length - wrapped : wrapped;
    }
    // Once and ClampForever both hold the nearer end of the clip.
    default: return std::clamp(time, 0.0f, length);
    }
}

void Animation::SampleState(const AnimationState& state, float time) {
    if (state.clip()) state.clip()->SampleAnimation(sceneObject(), time);
}

void Animation::Sample() {
    // Walking a copy keeps the loop valid when a write leads to code that adds or removes states.
    const std::vector<std::shared_ptr<AnimationState>> snapshot = states_;
    for (const auto& state : snapshot)
        if (state->enabled()) SampleState(*state, WrappedTime(*state));
}

void Animation::CreationStep() {
    Behaviour::CreationStep();
    // The default clip goes first, so it heads the order and wins its name over an entry of the
    // list with the same name.
    EnsureState(clip_);
    for (const Ref<AnimationClip>& clip : clips_) EnsureState(clip);
}

void Animation::EnableStep() {
    Behaviour::EnableStep();
    // On enabling again, a default clip still playing goes on from its time, while another playing
    // state is stopped and rewound.
    if (playAutomatically_ && clip_) Play();
}

void Animation::AfterFrameStep() {
    Behaviour::AfterFrameStep();
    const float deltaTime = Time::deltaTime();
    const std::vector<std::shared_ptr<AnimationState>> snapshot = states_;
    for (const auto& state : snapshot) {
        // Checked at each state's turn, so one stopped by an earlier state's write in this pass is
        // skipped.
        if (!state->enabled()) continue;
        state->SetTime(state->time() + deltaTime * state->speed());
        const WrapMode mode = EffectiveWrapMode(*state);
        // The test follows the advance. With length 1, time 0.95 and a step of 0.1, the time is
        // 1.05 and the state ends, posed at 1. Running backwards it ends below 0, so a negative
        // speed needs a start time above 0 to show more than the first frame.
        const bool ended = (mode == WrapMode::Once) && (state->time() >= state->length() || state->time() < 0.0f);
        if (!ended) {
            SampleState(*state, WrappedTime(*state));
            continue;
        }
        // The last frame of the direction it ran in, then stopped and rewound.
        SampleState(*state, state->time() < 0.0f ? 0.0f : state->length());
        state->SetEnabled(false);
        state->SetTime(0.0f);
    }
}

} // namespace Engine
