#pragma once
// A source of the silent audio model: it plays its clip on the engine's unscaled clock without
// producing a sound. Play() starts the clip now, PlayDelayed(d) after d seconds; from that call on
// the source is playing, during the delay too, until the clip has run its length (at the pitch's
// rate) unless it loops, or until Stop(). So a 1 s clip played with a 0.5 s delay at time t reads
// playing until t + 1.5 and stopped from then on. Nothing runs per frame: isPlaying() compares the
// clock with the end of the clip.
//
// Play does nothing without a clip or while the source is not active and enabled; disabling the
// source (or deactivating its object) stops it; with playOnAwake set it plays when it becomes active
// and enabled. Assigning another clip stops it. Pitch scales the rate (its sign is ignored; 0 holds
// the clip where it is); a pitch change while playing carries on from the current position.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/object/Behaviour.h"

namespace Engine {

/// A silent audio source (see the top of this header).
class AudioSource : public Behaviour {
    ENGINE_COMPONENT(AudioSource, Behaviour)
    static void Reflect(TypeBuilder<AudioSource>& builder);

public:
    AudioSource() = default;

    Ref<AudioClip> clip() const { return clip_; }
    /// Stops the source when it changes the clip.
    void SetClip(Ref<AudioClip> clip);
    /// Linear volume (1 is the clip's own level).
    float volume() const { return volume_; }
    void SetVolume(float volume) { volume_ = volume; }
    /// Playback rate (1 regular).
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    /// 0 is fully two-dimensional, 1 fully three-dimensional.
    float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float spatialBlend) { spatialBlend_ = spatialBlend; }
    /// Whether the source plays when it becomes active and enabled.
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }
    /// Where the output goes; empty for the default output.
    Ref<AudioMixerGroup> outputAudioMixerGroup() const { return outputAudioMixerGroup_; }
    void SetOutputAudioMixerGroup(Ref<AudioMixerGroup> group);

    /// Starts the clip from its beginning now (restarting it when playing).
    void Play();
    /// Starts the clip from its beginning after `delaySeconds` (a negative delay counts as 0).
    /// ArgumentOutOfRangeException for a delay that is not finite.
    void PlayDelayed(float delaySeconds);
    /// Stops the clip (nothing when it is not playing).
    void Stop();
    /// Playing from Play or PlayDelayed, the delay included, until the clip ends or Stop.
    bool isPlaying() const;
    /// The playback position in seconds inside the clip (0 during the delay and when not playing).
    float time() const;

protected:
    void EnableStep() override;
    void DisableStep() override;

private:
    /// Seconds into the clip at clock time `now`, before wrapping a looped clip.
    double Position(double now) const;
    double Rate() const;

    Ref<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    float spatialBlend_ = 0.0f;
    bool playOnAwake_ = true;
    Ref<AudioMixerGroup> outputAudioMixerGroup_;
    /// The group's mixer, which the source thereby keeps loaded.
    Ref<AudioMixer> outputMixer_;

    bool playing_ = false;
    /// Clock time (unscaled seconds) at which the clip runs from `startPosition_` on.
    double startAt_ = 0.0;
    double startPosition_ = 0.0;
};

} // namespace Engine
