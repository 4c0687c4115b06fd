/*
 * Simulates video playback as a small state machine driven by the frame step. Play and Prepare
 * only set flags; FrameStep later completes the preparation, advances the time and raises the
 * events. Changing the source, stopping and disabling all return the player to the unprepared
 * state at time 0.
 */
#include "engine/render/VideoPlayer.h"

#include <cctype>
#include <cmath>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/lang/Exception.h"
#include "engine/runtime/Time.h"

namespace Engine {

namespace {

/// The local file a URL names, or empty for a URL that stands for a stream.
std::string LocalFile(const std::string& url) {
    constexpr std::string_view fileScheme = "file://";
    if (url.size() >= fileScheme.size()) {
        std::string scheme = url.substr(0, fileScheme.size());
        for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (scheme == fileScheme) return url.substr(fileScheme.size());
    }
    return url.find("://") == std::string::npos ? url : std::string();
}

} // namespace

void VideoPlayer::SetSource(VideoSource value) {
    if (source_ == value) return;
    source_ = value;
    SourceChanged();
}

void VideoPlayer::SetUrl(std::string value) {
    // Compared before the members are overwritten. Setting the same URL while a clip is the source
    // still counts as a change.
    const bool changed = source_ != VideoSource::Url || url_ != value;
    url_ = std::move(value);
    source_ = VideoSource::Url;
    if (changed) SourceChanged();
}

void VideoPlayer::SetClip(const Ref<VideoClip>& value) {
    const bool changed = source_ != VideoSource::VideoClip || clip_.TryGet() != value.TryGet();
    clip_ = value;
    source_ = VideoSource::VideoClip;
    if (changed) SourceChanged();
}

void VideoPlayer::SetPlaybackSpeed(float value) {
    if (!std::isfinite(value) || value < 0.0f) throw ArgumentOutOfRangeException("value", "The playback speed must be a finite number of 0 or more.");
    playbackSpeed_ = value;
}

void VideoPlayer::SetUrlLength(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0) throw ArgumentOutOfRangeException("seconds", "The length must be a finite number of 0 or more.");
    urlLength_ = seconds;
}

double VideoPlayer::length() const {
    if (source_ == VideoSource::Url) return url_.empty() ? 0.0 : urlLength_;
    const VideoClip* video = clip_.TryGet();
    return video != nullptr ? video->length() : 0.0;
}

std::string VideoPlayer::SourceProblem() const {
    if (source_ == VideoSource::VideoClip) return clip_ ? std::string() : "No video clip to play.";
    if (url_.empty()) return "No URL to play.";
    const std::string file = LocalFile(url_);
    std::error_code ignored;
    // The error_code overload returns false instead of throwing, so a path that cannot be examined
    // is reported like a missing file.
    if (!file.empty() && !std::filesystem::is_regular_file(file, ignored)) return "Cannot read file: " + file;
    return {};
}

void VideoPlayer::SourceChanged() {
    // A paused run counts as stopped too, but a player that was merely preparing does not raise
    // stopCount_.
    const bool wasPlaying = playing_ || paused_;
    preparing_ = false;
    prepared_ = false;
    playing_ = false;
    paused_ = false;
    time_ = 0.0;
    if (wasPlaying) ++stopCount_;
}

void VideoPlayer::Prepare() {
    if (prepared_ || preparing_) return;
    preparing_ = true;
    // FrameStep demands a higher frame number than this, so a preparation begun in frame 7
    // completes in frame 8 at the earliest.
    preparingSince_ = Time::frameCount();
    ++prepareCount_;
}

void VideoPlayer::Play() {
    ++playCount_;
    playing_ = true;
    paused_ = false;
    // When resuming from a pause the preparation is still valid and time_ is kept, so playback
    // goes on where it was.
    if (!prepared_) Prepare();
}

void VideoPlayer::Pause() {
    if (!playing_) return;
    playing_ = false;
    paused_ = true;
}

void VideoPlayer::Stop() {
    ++stopCount_;
    preparing_ = false;
    prepared_ = false;
    playing_ = false;
    paused_ = false;
    time_ = 0.0;
}

void VideoPlayer::EnableStep() {
    Behaviour::EnableStep();
    // The source is checked first so that a player without a playable one stays idle instead of
    // raising errorReceived.
    if (playOnAwake_ && SourceProblem().empty()) Play();
}

void VideoPlayer::DisableStep() {
    // Stop() counts every call, so an idle player is skipped to keep stopCount_ unchanged.
    if (playing_ || paused_ || preparing_ || prepared_) Stop();
    Behaviour::DisableStep();
}

void VideoPlayer::FrameStep() {
    Behaviour::FrameStep();
    const Ref<VideoPlayer> self(this);
    if (preparing_ && Time::frameCount() > preparingSince_) {
        preparing_ = false;
        if (const std::string problem = SourceProblem(); !problem.empty()) {
            playing_ = false;
            if (errorReceived) errorReceived.Raise(self, problem);
            return;
        }
        prepared_ = true;
        if (prepareCompleted) prepareCompleted.Raise(self);
        // A handler may have stopped, re-sourced or destroyed the player.
        if (!self) return;
    }
    // The step that completes a preparation also falls through to here and advances the time if
    // Play was called.
    if (!playing_ || !prepared_) return;
    time_ += static_cast<double>(Time::deltaTime()) * playbackSpeed_;
    const double end = length();
    if (time_ < end) return;
    // With a length of 10, a time of 10.2 wraps to 0.2. A zero length is excluded because fmod by
    // zero gives NaN; such a video ends at once even when looping.
    if (isLooping_ && end > 0.0) time_ = std::fmod(time_, end);
    else {
        time_ = end;
        playing_ = false;
    }
    // Raised once per step, even if a long frame passes the end several times. It comes last, so
    // nothing here depends on what a handler changes.
    if (loopPointReached) loopPointReached.Raise(self);
}

} // namespace Engine
