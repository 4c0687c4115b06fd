/*
 * Drives the behaviours of a timeline's clips through start, frame, stop and destruction. Play,
 * Evaluate and FrameStep settle on a time and hand it to EvaluateAt, which compares it with the
 * clips and makes the calls; Pause, Stop and RebuildGraph end clips through StopActiveClips. A
 * behaviour may call back into the director, so the walks that start and stop clips go over a copy
 * of the entry list and give up once graphVersion_ has changed, or in EvaluateAt also state_.
 */
#include "engine/animation/timeline/PlayableDirector.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/timeline/PlayableAsset.h"
#include "engine/animation/timeline/PlayableBehaviour.h"
#include "engine/runtime/EngineError.h"
#include "engine/runtime/Time.h"

namespace Engine {

namespace {

constexpr const char* kStep = "Timeline";

} // namespace

void PlayableDirector::SetPlayableAsset(const Ref<TimelineAsset>& asset) {
    // Stopping first lets the old clips end while their own timeline is still set; it also rewinds
    // to 0 and raises stopped.
    if (built_) Stop();
    playableAsset_ = asset;
}

double PlayableDirector::duration() const { return playableAsset_ ? playableAsset_->duration() : 0.0; }

Ref<Object> PlayableDirector::GetReferenceValue(const std::string& id, bool& idValid) const {
    const auto found = references_.find(id);
    // An entry that holds an empty reference still counts as found, so ExposedReference::Resolve
    // does not fall back to its default value.
    idValid = found != references_.end();
    return idValid ? found->second : Ref<Object>();
}

void PlayableDirector::SetReferenceValue(const std::string& id, const Ref<Object>& value) { references_[id] = value; }

void PlayableDirector::ClearReferenceValue(const std::string& id) { references_.erase(id); }

void PlayableDirector::Build() {
    DestroyGraph();
    // Set even without an asset, so an empty graph also counts as built and a later Stop raises
    // stopped.
    built_ = true;
    ++graphVersion_;
    if (!playableAsset_) return;
    // A copy: an asset's CreatePlayable may change the timeline.
    const std::vector<TimelineClip> clips = playableAsset_->clips();
    for (const TimelineClip& clip : clips) {
        auto entry = std::make_shared<Entry>();
        entry->clip = clip;
        if (PlayableAsset* asset = clip.asset.TryGet())
            Detail::Guarded(this, kStep, [&] { entry->behaviour = asset->CreatePlayable(*this); });
        graph_.push_back(std::move(entry));
    }
}

ClipFrameInfo PlayableDirector::Info(const Entry& entry, double now, float deltaTime, bool byHand) {
    ClipFrameInfo info;
    info.duration = entry.clip.duration;
    // For a clip at 2 lasting 3, a time of 6 gives 3 and a time of 1, possible after a seek, gives
    // 0.
    info.time = std::clamp(now - entry.clip.start, 0.0, entry.clip.duration);
    info.deltaTime = deltaTime;
    info.evaluatedByHand = byHand;
    info.director = this;
    return info;
}

void PlayableDirector::StopActiveClips(bool byHand) {
    const std::uint32_t version = graphVersion_;
    const std::vector<std::shared_ptr<Entry>> snapshot = graph_;
    for (const auto& entry : snapshot) {
        if (!entry->active) continue;
        // Cleared before the call, so a Stop or Pause made from OnClipStop does not stop this clip
        // a second time.
        entry->active = false;
        if (entry->behaviour) {
            const ClipFrameInfo info = Info(*entry, time_, 0.0f, byHand);
            Detail::Guarded(this, kStep, [&] { entry->behaviour->OnClipStop(info); });
        }
        if (version != graphVersion_) return;
    }
}

bool PlayableDirector::DestroyGraph() {
    if (!built_) return false;
    // Must run before the state is reset: the state at this point decides whether the OnClipStop
    // calls say evaluatedByHand.
    StopActiveClips(state_ != PlayState::Playing);
    const std::vector<std::shared_ptr<Entry>> destroyed = std::move(graph_);
    graph_.clear();
    // The graph is detached before OnDestruction runs, so a call into the director from there
    // finds nothing built.
    built_ = false;
    ++graphVersion_;
    for (const auto& entry : destroyed)
        if (entry->behaviour) Detail::Guarded(this, kStep, [&] { entry->behaviour->OnDestruction(); });
    return true;
}

void PlayableDirector::EvaluateAt(double previous, double now, float deltaTime, bool byHand, bool atEnd) {
    const std::uint32_t version = graphVersion_;
    const PlayState state = state_;
    // A behaviour that stopped, paused or played the director ends this evaluation.
    const auto changed = [&] { return version != graphVersion_ || state != state_; };
    const std::vector<std::shared_ptr<Entry>> snapshot = graph_;
    for (const auto& entry : snapshot) {
        const TimelineClip& clip = entry->clip;
        // A clip from 1 to 3 is active at 1 but not at 3, unless atEnd is set.
        const bool nowActive = clip.start <= now && (now < clip.end() || (atEnd && now <= clip.end()));
        PlayableBehaviour* behaviour = entry->behaviour.get();
        if (nowActive) {
            const bool starting = !entry->active;
            // Set before OnClipStart, so if that call pauses or stops the director, this clip gets
            // its matching OnClipStop.
            entry->active = true;
            if (behaviour != nullptr) {
                const ClipFrameInfo info = Info(*entry, now, deltaTime, byHand);
                if (starting) Detail::Guarded(this, kStep, [&] { behaviour->OnClipStart(info); });
                if (changed()) return;
                // OnClipStart may have moved the time and called Evaluate, which can stop this
                // clip without changing the version or the state.
                if (entry->active) Detail::Guarded(this, kStep, [&] { behaviour->OnFrame(info); });
            }
        } else if (entry->active) {
            entry->active = false;
            if (behaviour != nullptr) {
                const ClipFrameInfo info = Info(*entry, now, deltaTime, byHand);
                Detail::Guarded(this, kStep, [&] { behaviour->OnClipStop(info); });
            }
        } else if (!byHand && previous < clip.start && clip.end() <= now && behaviour != nullptr) {
            // Begun and ended within this step.
            const ClipFrameInfo info = Info(*entry, clip.end(), deltaTime, byHand);
            // A step from 0.9 to 1.1 over a clip from 1.0 to 1.05 makes all three calls here, each
            // with the clip time at its end, about 0.05.
            Detail::Guarded(this, kStep, [&] { behaviour->OnClipStart(info); });
            if (changed()) return;
            Detail::Guarded(this, kStep, [&] { behaviour->OnFrame(info); });
            if (changed()) return;
            Detail::Guarded(this, kStep, [&] { behaviour->OnClipStop(info); });
        }
        if (changed()) return;
    }
}

void PlayableDirector::Play() {
    if (state_ == PlayState::Playing) return;
    if (!built_) Build();
    state_ = PlayState::Playing;
    resumeOnEnable_ = false;
    const double end = duration();
    // Previous and current time are equal, so no clip counts as skipped over. After a pause the
    // clips are inactive and get OnClipStart again.
    EvaluateAt(time_, time_, 0.0f, false, time_ >= end);
    played.Raise(Ref<PlayableDirector>(this));
}

void PlayableDirector::Pause() {
    if (state_ != PlayState::Playing) return;
    StopActiveClips(false);
    state_ = PlayState::Paused;
    paused.Raise(Ref<PlayableDirector>(this));
}

void PlayableDirector::Stop() {
    const bool wasBuilt = DestroyGraph();
    const bool wasPlaying = state_ == PlayState::Playing;
    state_ = PlayState::Paused;
    time_ = 0.0;
    resumeOnEnable_ = false;
    // Time and state are already reset, so a listener sees a paused director at 0 and may call
    // Play. Stopping an idle director with nothing built raises nothing.
    if (wasBuilt || wasPlaying) stopped.Raise(Ref<PlayableDirector>(this));
}

void PlayableDirector::Evaluate() {
    if (!built_) Build();
    EvaluateAt(time_, time_, 0.0f, state_ != PlayState::Playing, time_ >= duration());
}

void PlayableDirector::RebuildGraph() {
    const bool wasPlaying = state_ == PlayState::Playing;
    DestroyGraph();
    Build();
    // Time and state were kept and no event is raised. The new entries begin inactive, so clips
    // under the current time get OnClipStart.
    if (wasPlaying) EvaluateAt(time_, time_, 0.0f, false, time_ >= duration());
}

void PlayableDirector::FrameStep() {
    Behaviour::FrameStep();
    if (state_ != PlayState::Playing || timeUpdateMode_ == DirectorUpdateMode::Manual) return;
    const float deltaTime = timeUpdateMode_ == DirectorUpdateMode::UnscaledGameTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    const double previous = time_;
    const double end = duration();
    time_ += deltaTime;
    if (time_ < end) {
        EvaluateAt(previous, time_, deltaTime, false, false);
        return;
    }
    switch (extrapolationMode_) {
    case DirectorWrapMode::Hold:
        // Each later frame overshoots the end again and is put back here, which keeps OnFrame
        // coming.
        time_ = end;
        EvaluateAt(previous, end, deltaTime, false, true);
        return;
    case DirectorWrapMode::Loop: {
        // An empty timeline has no length to wrap by: fmod with a divisor of 0 gives NaN.
        if (end <= 0.0) {
            time_ = 0.0;
            EvaluateAt(previous, 0.0, deltaTime, false, true);
            return;
        }
        const std::uint32_t version = graphVersion_;
        // With an end of 10, a step from 9.5 to 10.5 evaluates at 10, stops the clips and goes on
        // at 0.5. A step to 25 goes on at 5, without playing the full lap between.
        const double wrapped = std::fmod(time_, end);
        time_ = end;
        EvaluateAt(previous, end, deltaTime, false, true);
        if (version != graphVersion_ || state_ != PlayState::Playing) return;
        // Every clip ends with the loop and starts again from the beginning.
        StopActiveClips(false);
        if (version != graphVersion_ || state_ != PlayState::Playing) return;
        time_ = wrapped;
        // From before the start, so clips lying wholly in the wrapped part still run.
        EvaluateAt(-1.0, wrapped, deltaTime, false, false);
        return;
    }
    case DirectorWrapMode::None: {
        const std::uint32_t version = graphVersion_;
        time_ = end;
        EvaluateAt(previous, end, deltaTime, false, true);
        // Skipped when a behaviour has already stopped, paused or rebuilt the timeline during the
        // last frame, so that its choice stands.
        if (version == graphVersion_ && state_ == PlayState::Playing) Stop();
        return;
    }
    }
}

void PlayableDirector::EnableStep() {
    Behaviour::EnableStep();
    // playOnAwake counts for the first enabling only; later ones play just when DisableStep paused
    // a playing director.
    if (!awoken_) {
        awoken_ = true;
        if (playOnAwake_) Play();
        return;
    }
    if (resumeOnEnable_) Play();
}

void PlayableDirector::DisableStep() {
    if (state_ == PlayState::Playing) {
        Pause();
        // Only a director that was playing gets this flag, so one paused by hand stays paused when
        // enabled again. Play and Stop clear it.
        resumeOnEnable_ = true;
    }
    Behaviour::DisableStep();
}

void PlayableDirector::DestructionStep() {
    // Unlike Stop, this raises no stopped event and does not rewind.
    DestroyGraph();
    state_ = PlayState::Paused;
    Behaviour::DestructionStep();
}

} // namespace Engine
