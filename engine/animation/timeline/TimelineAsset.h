#pragma once
// A timeline: clips placed in time. A data asset; clips name their assets as sub-objects of the
// file ({"class": "...PlayableAsset", "fields": {...}}) or as other assets ({"asset": path}):
//
//   {"class": "Engine.TimelineAsset", "fields": {"clips": [
//     {"start": 0, "duration": 2, "displayName": "Fade", "asset": {"class": "...", "fields": {...}}}]}}

#include <vector>

#include "engine/animation/timeline/TimelineClip.h"
#include "engine/object/DataObject.h"

namespace Engine {

/// Clips in time (see the top of this header).
class TimelineAsset : public DataObject {
    ENGINE_REFLECTED(TimelineAsset, DataObject)
    static void Reflect(::Engine::TypeBuilder<TimelineAsset>& builder);

public:
    TimelineAsset() = default;

    /// A new empty timeline made at run time.
    static Ref<TimelineAsset> Create(std::string name = "New Timeline");

    const std::vector<TimelineClip>& clips() const { return clips_; }
    /// Adds a clip. ArgumentException for a negative start or duration.
    void AddClip(const Ref<PlayableAsset>& asset, double start, double duration, std::string displayName = {});
    /// The end of the last clip in seconds.
    double duration() const;

private:
    std::vector<TimelineClip> clips_;
};

} // namespace Engine
