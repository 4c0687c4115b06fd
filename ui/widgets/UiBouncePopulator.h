#pragma once
// Plays the bounce clip a bounce node names on the populator's object, each frame: a new
// animation, or the node's restart pulse, starts its clip from the beginning; an unassigned
// animation (or one without a clip) stops the running one and puts the element back in its rest
// pose; a started clip seen stopped raises the node's finishedAction. Clips are
// "Animation/animation_bounce_<name in lower case>" and advance on UI time, so a game time scale
// (even 0) does not slow them. An animation component already on the object is used as it is.

#include <cstdint>
#include <map>
#include <optional>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "ui/view/UiPopulator.h"
#include "ui/widgets/UiDataStorageNodeBounce.h"

namespace Engine {
class Animation;
class AnimationClip;
} // namespace Engine

namespace Template {

/// The bounce's populator (see the top of this header).
class UiBouncePopulator : public Kestrune::Ui::UiPopulator {
    ENGINE_COMPONENT(UiBouncePopulator, Kestrune::Ui::UiPopulator)

public:
    using Animation = UiDataStorageNodeBounce::Animation;

    /// The resources path of an animation's clip.
    static std::string ClipPath(Animation animation);
    /// The clip's name in the animation component: "animation_bounce_" and the lower-case name.
    static std::string ClipName(Animation animation);

    Engine::Ref<UiDataStorageNodeBounce> bounceData;

    Engine::Ref<Kestrune::Ui::UiDataStorageNode> Node() const override { return bounceData; }
    void Register(const Engine::Ref<Kestrune::Ui::UiDataStorageNode>& node) override { bounceData = node.As<UiDataStorageNodeBounce>(); }
    bool Setup() override;
    void Refresh() override;

    /// The animation component the clips play on.
    const Engine::Ref<Engine::Animation>& AnimationBehaviour() const { return animationBehaviour; }
    std::optional<Animation> CurrentAnimation() const { return currentAnimation; }

protected:
    void EnableStep() override;
    void DisableStep() override;

private:
    static void Reflect(Engine::TypeBuilder<UiBouncePopulator>& builder);
    void Start(Animation animation);
    void StopAnimation();
    /// The UI time step of the node's manager; the game's frame time without one.
    float UiDeltaTime() const;

    Engine::Ref<Engine::Animation> animationBehaviour;
    std::optional<Animation> currentAnimation;
    std::map<Animation, Engine::Ref<Engine::AnimationClip>> animationMap;
    bool startedPlaying = false;
    bool wasPlaying = false;
};

} // namespace Template
