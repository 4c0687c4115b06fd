#pragma once

#include <string>

#include "engine/animation/timeline/PlayableAsset.h"
#include "engine/object/Ref.h"

namespace Engine {

template <typename T>
class TypeBuilder;

/// One clip of a timeline: its asset placed from `start` for `duration` seconds.
struct TimelineClip {
    static void Reflect(TypeBuilder<TimelineClip>& builder);

    double start = 0.0;
    double duration = 0.0;
    std::string displayName;
    Ref<PlayableAsset> asset;

    double end() const { return start + duration; }
};

} // namespace Engine
