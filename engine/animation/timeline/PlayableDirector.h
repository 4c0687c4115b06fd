#pragma once
// Plays a timeline asset on its scene object: builds one behaviour per clip (PlayableBehaviour)
// and calls them at their times.
//
// - Building: on the first Play or Evaluate (and again after Stop), each clip's asset makes its
//   behaviour, resolving exposed references through this director's table of references.
// - Playing: Play evaluates at once at the current time; then the frame step of every frame moves
//   the time by the frame time (scaled, unscaled or not at all by `timeUpdateMode`) and evaluates.
//   A clip is active while start <= time < end; at the timeline's end the last frame is evaluated
//   with clips that end there still active. A clip that begins and ends between two evaluations
//   is started, given one frame at its end and stopped in the later one, so no clip is lost to a
//   long frame.
// - The end (`extrapolationMode`): Hold keeps the time at the end and goes on calling the frame of
//   clips that end there; Loop wraps to the start (every active clip stops, and
//   the clips at the new time start); None stops.
// - Pause stops every active clip and keeps the time; Play resumes there. Stop stops the active
//   clips, destroys the behaviours (OnDestruction), rewinds to 0 and raises `stopped`.
// - Evaluate evaluates at the current time without playing (the calls say `evaluatedByHand` while
//   the director is not playing); SetTime moves the time for the next evaluation.
// - With `playOnAwake` the director plays when it is first enabled. Disabling it (or deactivating
//   its object) pauses a playing director, enabling it again resumes; destroying it stops the
//   active clips and destroys the behaviours.
// Behaviours may stop, pause or play the director, or destroy objects, from any call: an
// evaluation ends when the timeline was stopped under it.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/timeline/ClipFrameInfo.h"
#include "engine/animation/timeline/DirectorWrapMode.h"
#include "engine/animation/timeline/IExposedPropertyTable.h"
#include "engine/animation/timeline/TimelineAsset.h"
#include "engine/lang/Event.h"
#include "engine/object/Behaviour.h"

namespace Engine {

class PlayableBehaviour;

/// Plays a timeline (see the top of this header).
class PlayableDirector : public Behaviour, public IExposedPropertyTable {
    ENGINE_COMPONENT(PlayableDirector, Behaviour)
    ENGINE_INTERFACES(IExposedPropertyTable);
    static void Reflect(::Engine::TypeBuilder<PlayableDirector>& builder);

public:
    PlayableDirector() = default;

    Ref<TimelineAsset> playableAsset() const { return playableAsset_; }
    /// Sets the timeline; a built one is stopped first.
    void SetPlayableAsset(const Ref<TimelineAsset>& asset);
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool value) { playOnAwake_ = value; }
    DirectorWrapMode extrapolationMode() const { return extrapolationMode_; }
    void SetExtrapolationMode(DirectorWrapMode value) { extrapolationMode_ = value; }
    DirectorUpdateMode timeUpdateMode() const { return timeUpdateMode_; }
    void SetTimeUpdateMode(DirectorUpdateMode value) { timeUpdateMode_ = value; }

    PlayState state() const { return state_; }
    /// Seconds into the timeline.
    double time() const { return time_; }
    void SetTime(double value) { time_ = value < 0.0 ? 0.0 : value; }
    /// The timeline's length (0 without one).
    double duration() const;

    void Play();
    void Pause();
    void Resume() { Play(); }
    void Stop();
    void Evaluate();
    /// Stops and builds the behaviours again.
    void RebuildGraph();

    /// Raised after Play started or resumed, after Pause, and after Stop (also at the end with None).
    Event<const Ref<PlayableDirector>&> played;
    Event<const Ref<PlayableDirector>&> paused;
    Event<const Ref<PlayableDirector>&> stopped;

    Ref<Object> GetReferenceValue(const std::string& id, bool& idValid) const override;
    void SetReferenceValue(const std::string& id, const Ref<Object>& value) override;
    void ClearReferenceValue(const std::string& id) override;

protected:
    void EnableStep() override;
    void DisableStep() override;
    void FrameStep() override;
    void DestructionStep() override;

private:
    struct Entry {
        TimelineClip clip;
        std::shared_ptr<PlayableBehaviour> behaviour;
        bool active = false;
    };

    void Build();
    /// Stops the active clips and destroys the behaviours; false when nothing was built.
    bool DestroyGraph();
    void StopActiveClips(bool byHand);
    /// Evaluates at `now`, coming from `previous`; `atEnd` keeps clips ending at `now` active.
    void EvaluateAt(double previous, double now, float deltaTime, bool byHand, bool atEnd);
    ClipFrameInfo Info(const Entry& entry, double now, float deltaTime, bool byHand);

    Ref<TimelineAsset> playableAsset_;
    bool playOnAwake_ = true;
    DirectorWrapMode extrapolationMode_ = DirectorWrapMode::None;
    DirectorUpdateMode timeUpdateMode_ = DirectorUpdateMode::GameTime;
    std::map<std::string, Ref<Object>> references_;

    PlayState state_ = PlayState::Paused;
    double time_ = 0.0;
    bool built_ = false;
    bool awoken_ = false;
    bool resumeOnEnable_ = false;
    /// Changes whenever the behaviours are built or destroyed, so a walk notices it.
    std::uint32_t graphVersion_ = 0;
    std::vector<std::shared_ptr<Entry>> graph_;
};

} // namespace Engine
