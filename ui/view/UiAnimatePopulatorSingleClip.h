#pragma once
// Samples the clip of a legacy animation component at the animate node's time. Each refresh stops
// the component if it plays, poses the object once at the node's time and leaves the clip's state
// stopped, so the component's own clock never moves the pose past the node's time. Resting in Start
// or End, the pose is sampled once and then left alone until the state changes or the view is
// enabled again. SetClip swaps the clip (the selector clip view does); a clip of no length jumps to
// its only pose, and no clip poses nothing.

#include <string>

#include "engine/animation/clips/Animation.h"
#include "engine/animation/clips/AnimationClip.h"
#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "ui/view/UiAnimatePopulator.h"

namespace Kestrune::Ui {

/// A legacy clip posed at the node's time (see the top of this header).
class UiAnimatePopulatorSingleClip : public UiAnimatePopulator {
    ENGINE_COMPONENT(UiAnimatePopulatorSingleClip, UiAnimatePopulator)

public:
    /// The legacy animation component; the object's own when none is authored.
    Engine::Ref<Engine::Animation> cachedAnimation;
    /// Set while a resting pose has been sampled.
    bool skipAnimationUpdate = false;
    bool hasCalledSetup = false;

    /// Needs the component and its clip, then the base set-up.
    bool Setup() override;
    void RefreshAnimate() override;
    /// The current clip's length; 0 without one.
    float TotalAnimationTime() const override;
    void StateHasChangedListener(bool inconsequential) override;

    /// Adds a clip to the component under `name`; nothing for no clip.
    void AddClip(const Engine::Ref<Engine::AnimationClip>& clip, const std::string& name);
    /// Makes `clip` the component's clip, then the data update and RefreshAnimate.
    void SetClip(const Engine::Ref<Engine::AnimationClip>& clip);
    /// The current clip's name; empty without one.
    std::string ClipName() const;
    const Engine::Ref<UiDataStorageNodeAnimate>& AnimationDataStorageNode() const { return animationData; }

protected:
    void EnableStep() override;

private:
    static void Reflect(Engine::TypeBuilder<UiAnimatePopulatorSingleClip>& builder);
    /// The authored component, else the object's own.
    Engine::Animation* Component();
};

} // namespace Kestrune::Ui
