/*
 * Starts a named animation on a legacy component at clip start, provided Setup was given a pack;
 * the optional stays empty otherwise and the start does nothing.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/animation/clips/Animation.h"
#include "engine/animation/timeline/PlayableBehaviour.h"
#include "engine/object/Ref.h"

namespace Kestrune::Timeline {

/// Plays a clip of a legacy animation component when the clip starts.
class LegacyAnimationPlayable : public Engine::PlayableBehaviour {
public:
    struct LegacyAnimationPack {
        Engine::Ref<Engine::Animation> legacyAnimation;
        std::string animationName;
    };

    void Setup(std::optional<LegacyAnimationPack> pack) { animation = std::move(pack); }
    void OnClipStart(const Engine::ClipFrameInfo& info) override {
        static_cast<void>(info);
        // The component is tested again here, as a pack can be present while its reference is
        // empty.
        if (animation && animation->legacyAnimation) animation->legacyAnimation->Play(animation->animationName);
    }

    std::optional<LegacyAnimationPack> animation;
};

} // namespace Kestrune::Timeline
