#pragma once

#include <string>
#include <vector>

#include "engine/animation/timeline/PlayableBehaviour.h"
#include "framework/services/timeline/ITimelineGraphic.h"
#include "framework/services/timeline/TimelineTargets.h"

namespace Kestrune::Timeline {

/// Forces animators into the end pose of chosen states when the clip starts.
class SetAnimatorStatePlayable : public Engine::PlayableBehaviour {
public:
    struct AnimatorState {
        TargetRef<ITimelineAnimator> animator;
        int layer = 0;
        std::string stateName;
        bool setAndDisable = false;
    };

    void Setup(std::vector<AnimatorState> setStates) { states = std::move(setStates); }
    void OnClipStart(const Engine::ClipFrameInfo& info) override;

    std::vector<AnimatorState> states;
};

} // namespace Kestrune::Timeline
