/*
 * Creates timelines at run time and derives their length from the clips, which stay in the order
 * they were added.
 */
#include "engine/animation/timeline/TimelineAsset.h"

#include <algorithm>

#include "engine/lang/Exception.h"

namespace Engine {

Ref<TimelineAsset> TimelineAsset::Create(std::string name) {
    Ref<TimelineAsset> timeline = DataObject::CreateInstance<TimelineAsset>();
    timeline->SetName(std::move(name));
    return timeline;
}

void TimelineAsset::AddClip(const Ref<PlayableAsset>& asset, double start, double duration, std::string displayName) {
    // The negated comparison also rejects NaN, for which start >= 0.0 is false.
    if (!(start >= 0.0)) throw ArgumentOutOfRangeException("start", "A clip cannot start before the timeline.");
    if (!(duration >= 0.0)) throw ArgumentOutOfRangeException("duration", "A clip cannot last less than no time.");
    clips_.push_back(TimelineClip{start, duration, std::move(displayName), asset});
}

double TimelineAsset::duration() const {
    double end = 0.0;
    // Clips may overlap and need no order: 0 to 5 followed by 1 to 3 gives 5.
    for (const TimelineClip& clip : clips_) end = std::max(end, clip.end());
    return end;
}

} // namespace Engine
