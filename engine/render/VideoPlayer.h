#pragma once
// A video player stand-in: nothing is decoded or drawn, but the player keeps the timing a caller
// can see, on the virtual clock.
//
// Source. A clip (`clip`) or a URL (`url`); setting one selects it as the source (`source`). A
// URL that names a local file (a plain path or a "file:" URL) must exist when it is prepared;
// any other URL stands for a stream and is prepared without a connection. The stand-in cannot
// read a length from a URL, so a URL video lasts `urlLength` seconds; a clip lasts its length.
// Changing the source (to another value) stops the player and drops its preparation.
//
// Preparing. Prepare() starts a preparation that completes in the frame step of a later frame
// (never inside the call): isPrepared turns true and prepareCompleted is raised. A source that
// cannot play (no clip, an empty URL, a missing file) raises errorReceived with the reason
// instead and stays unprepared.
//
// Playing. Play() plays at once when prepared, else prepares first and plays when prepared. While
// it plays, each frame step advances `time` by the frame's scaled time x `playbackSpeed`;
// reaching the length raises loopPointReached: a looping player starts over (keeping what it ran
// past the end), another stops at the end (isPlaying false). Pause() keeps the time; Stop() also
// drops the preparation and sets the time to 0. With `playOnAwake`, a player with a source plays
// whenever it becomes active and enabled; becoming inactive or disabled stops it.
//
// Counters for tests: how often it was played, prepared and stopped.

#include <cstdint>
#include <string>

#include "engine/lang/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/render/VideoClip.h"

namespace Engine {

/// What a video player plays.
enum class VideoSource { VideoClip, Url };

/// A video player stand-in (see the top of this header).
class VideoPlayer : public Behaviour {
    ENGINE_COMPONENT(VideoPlayer, Behaviour)
    static void Reflect(TypeBuilder<VideoPlayer>& builder);

public:
    VideoPlayer() = default;

    using PlayerEvent = Event<const Ref<VideoPlayer>&>;

    VideoSource source() const { return source_; }
    /// Selects the source without changing the clip or URL.
    void SetSource(VideoSource value);
    const std::string& url() const { return url_; }
    /// Sets the URL and makes it the source.
    void SetUrl(std::string value);
    Ref<VideoClip> clip() const { return clip_; }
    /// Sets the clip and makes it the source.
    void SetClip(const Ref<VideoClip>& value);

    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool value) { playOnAwake_ = value; }
    bool isLooping() const { return isLooping_; }
    void SetIsLooping(bool value) { isLooping_ = value; }
    float playbackSpeed() const { return playbackSpeed_; }
    /// ArgumentOutOfRangeException for a negative or non-finite speed.
    void SetPlaybackSpeed(float value);
    /// The length of a URL video (see the top of this header).
    double urlLength() const { return urlLength_; }
    /// ArgumentOutOfRangeException for a negative or non-finite length.
    void SetUrlLength(double seconds);

    void Prepare();
    void Play();
    void Pause();
    void Stop();

    bool isPrepared() const { return prepared_; }
    /// From Play until Pause, Stop, a change of source or the end of a video that does not loop.
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    /// Seconds into the video.
    double time() const { return time_; }
    /// The source's length in seconds (0 without one).
    double length() const;

    std::int32_t playCount() const { return playCount_; }
    std::int32_t prepareCount() const { return prepareCount_; }
    std::int32_t stopCount() const { return stopCount_; }

    PlayerEvent prepareCompleted;
    PlayerEvent loopPointReached;
    Event<const Ref<VideoPlayer>&, const std::string&> errorReceived;

protected:
    void EnableStep() override;
    void DisableStep() override;
    void FrameStep() override;

private:
    /// Why the source cannot play; empty when it can.
    std::string SourceProblem() const;
    /// Drops the preparation and the run after a change of source.
    void SourceChanged();

    VideoSource source_ = VideoSource::VideoClip;
    std::string url_;
    Ref<VideoClip> clip_;
    bool playOnAwake_ = true;
    bool isLooping_ = false;
    float playbackSpeed_ = 1.0f;
    double urlLength_ = 1.0;

    bool preparing_ = false;
    /// The frame in which the preparation started; it completes in a later one.
    std::int32_t preparingSince_ = 0;
    bool prepared_ = false;
    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0.0;
    std::int32_t playCount_ = 0;
    std::int32_t prepareCount_ = 0;
    std::int32_t stopCount_ = 0;
};

} // namespace Engine
