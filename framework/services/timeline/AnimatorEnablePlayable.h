/*
 * Holds a component and a flag given through Setup and applies the flag when the clip starts;
 * nothing here restores the former state when the clip ends.
 */
#pragma once

#include "engine/animation/timeline/PlayableBehaviour.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Kestrune::Timeline {

/// Enables or disables an animator when the clip starts.
class AnimatorEnablePlayable : public Engine::PlayableBehaviour {
public:
    void Setup(Engine::Ref<Engine::Behaviour> animator, bool enable) {
        animatorBehaviour = animator;
        toEnable = enable;
    }
    void OnClipStart(const Engine::ClipFrameInfo& info) override {
        static_cast<void>(info);
        // Without a Setup call the reference is empty and the clip does nothing.
        if (animatorBehaviour) animatorBehaviour->SetEnabled(toEnable);
    }

    Engine::Ref<Engine::Behaviour> animatorBehaviour;
    bool toEnable = false;
};

} // namespace Kestrune::Timeline
