/*
 * Works out playback from the clock instead of advancing it: a start time, the position at that
 * time and the pitch give the current position whenever it is asked for. playing_ records only
 * that playback was started and not stopped; the end of a one-shot clip is found by comparing
 * position with length. A new pitch during playback first moves the start point to now, so that
 * the new rate does not apply to time already played.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>
#include <limits>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/runtime/Time.h"

namespace Engine {

namespace {
double Now() { return Time::unscaledTimeAsDouble(); }
} // namespace

void AudioSource::SetClip(Ref<AudioClip> clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetPitch(float pitch) {
    if (!playing_ || pitch == pitch_) {
        pitch_ = pitch;
        return;
    }
    // Carry on from where the clip is; during the delay nothing has run yet.
    const double now = Now();
    if (now > startAt_) {
        // Position still uses the old pitch and the old start, so it must run before both change.
        // Started at 10 with pitch 1 and set to 2 at 13, the source holds position 3; at 14 it
        // reads 3 + 1 * 2 = 5.
        startPosition_ = Position(now);
        startAt_ = now;
    }
    pitch_ = pitch;
}

void AudioSource::SetLoop(bool loop) {
    if (loop == loop_) return;
    // A looped clip that is switched back to one-shot finishes the lap it is in.
    if (playing_ && loop_ && clip_ && clip_->length() > 0.0f) {
        const double now = Now();
        if (now > startAt_) {
            // At 7 s into a looped 3 s clip the lap position is 1; left at 7, the one-shot test
            // would find the clip already over.
            startPosition_ = std::fmod(Position(now), static_cast<double>(clip_->length()));
            startAt_ = now;
        }
    }
    loop_ = loop;
}

void AudioSource::SetOutputAudioMixerGroup(Ref<AudioMixerGroup> group) {
    // The mixer is read before the group is moved from on the next line.
    outputMixer_ = group ? group->audioMixer() : Ref<AudioMixer>();
    outputAudioMixerGroup_ = std::move(group);
}

void AudioSource::Play() { PlayDelayed(0.0f); }

void AudioSource::PlayDelayed(float delaySeconds) {
    if (!std::isfinite(delaySeconds)) throw ArgumentOutOfRangeException("delaySeconds", "A delay is a finite number of seconds.");
    if (!clip_ || !isActiveAndEnabled()) return;
    playing_ = true;
    startAt_ = Now() + static_cast<double>(std::max(delaySeconds, 0.0f));
    startPosition_ = 0.0;
}

void AudioSource::Stop() { playing_ = false; }

bool AudioSource::isPlaying() const {
    if (!playing_ || !clip_) return false;
    if (loop_) return true;
    const double now = Now();
    if (now < startAt_) return true;
    return Position(now) < static_cast<double>(clip_->length());
}

float AudioSource::time() const {
    if (!isPlaying()) return 0.0f;
    const double position = Position(Now());
    const double length = static_cast<double>(clip_->length());
    // A zero length would make fmod return NaN, hence the guard.
    return static_cast<float>(loop_ && length > 0.0 ? std::fmod(position, length) : position);
}

double AudioSource::Rate() const { return std::fabs(static_cast<double>(pitch_)); }

// During a delay the difference is negative and clamps to 0, so the position holds at its start.
double AudioSource::Position(double now) const { return startPosition_ + std::max(now - startAt_, 0.0) * Rate(); }

void AudioSource::EnableStep() {
    Behaviour::EnableStep();
    if (playOnAwake_) Play();
}

void AudioSource::DisableStep() {
    Stop();
    Behaviour::DisableStep();
}

void AudioSource::Reflect(TypeBuilder<AudioSource>& builder) {
    // The unused-asset sweep sees fields: the clip and the output group's mixer are fields, so that
    // a source keeps them loaded.
    builder.Field("clip", &AudioSource::clip_).Private().Stored();
    builder.Field("volume", &AudioSource::volume_).Private().Stored();
    builder.Field("pitch", &AudioSource::pitch_).Private().Stored();
    builder.Field("loop", &AudioSource::loop_).Private().Stored();
    builder.Field("spatialBlend", &AudioSource::spatialBlend_).Private().Stored();
    builder.Field("playOnAwake", &AudioSource::playOnAwake_).Private().Stored();
    builder.Property("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup, &AudioSource::SetOutputAudioMixerGroup).Stored();
    builder.Field("outputMixer", &AudioSource::outputMixer_).Private();
    builder.Property("isPlaying", &AudioSource::isPlaying);
}

} // namespace Engine
