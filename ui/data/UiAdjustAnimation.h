#pragma once
// Switches the clip of a legacy animation component for a display type and orientation, and shows
// the new clip's pose for the playback position of the animate node its animation view shows.

#include <vector>

#include "engine/animation/clips/Animation.h"
#include "engine/animation/clips/AnimationClip.h"
#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "ui/data/UiAdjustGeneric.h"
#include "ui/view/UiAnimatePopulator.h"

namespace Kestrune::Ui {

/// The clip switch of an animation (see the top of this header).
class UiAdjustAnimation : public UiAdjustGeneric<Engine::Ref<Engine::AnimationClip>> {
    ENGINE_COMPONENT(UiAdjustAnimation, UiAdjustGeneric<Engine::Ref<Engine::AnimationClip>>)
    static void Reflect(Engine::TypeBuilder<UiAdjustAnimation>& builder) { builder.Field("adjustInfos", &UiAdjustAnimation::adjustInfos); }

public:
    using Clip = Engine::Ref<Engine::AnimationClip>;

    /// One authored clip switch.
    struct AdjustInfoAnimationClip : AdjustInfo {
        static void Reflect(Engine::TypeBuilder<AdjustInfoAnimationClip>& builder) { ReflectInfo(builder); }
    };

    std::vector<AdjustInfoAnimationClip> adjustInfos;

    std::vector<AdjustInfo> AdjustInfos() const override { return AdjustInfoList<Clip>(adjustInfos); }
    void CacheUiComponent() override;
    Clip CurrentUiValue() const override { return animationComponent ? animationComponent->clip() : Clip(); }
    /// The same switch as ApplyAdjustDelta.
    void SetUiValue(const Clip& value) override { ApplyAdjustDelta(value); }
    /// Sets the clip, places its state at the animate node's time (0 in Start, 1 in End) and samples it.
    void ApplyAdjustDelta(const Clip& clip) override;

private:
    Engine::Ref<Engine::Animation> animationComponent;
    Engine::Ref<UiAnimatePopulator> animatePopulator;
};

} // namespace Kestrune::Ui
