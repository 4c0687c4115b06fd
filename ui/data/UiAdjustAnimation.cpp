/*
 * Swaps the clip and poses it in the same call, so an orientation change keeps the playback
 * position instead of restarting the animation.
 */
#include "ui/data/UiAdjustAnimation.h"

namespace Kestrune::Ui {

void UiAdjustAnimation::CacheUiComponent() {
    animationComponent = GetComponent<Engine::Animation>();
    animatePopulator = GetComponent<UiAnimatePopulator>();
}

void UiAdjustAnimation::ApplyAdjustDelta(const Clip& clip) {
    Engine::Animation* animation = animationComponent.TryGet();
    if (animation == nullptr) return;
    animation->SetClip(clip);
    // An empty clip is still set above, but it has no state to place or play.
    if (!clip) return;
    if (Engine::AnimationState* state = animation->GetState(clip->name())) {
        // Stays 0, the start of the clip, without a populator or node.
        float time = 0.0f;
        const UiAnimatePopulator* populator = animatePopulator.TryGet();
        if (const UiDataStorageNodeAnimate* node = populator != nullptr ? populator->animationData.TryGet() : nullptr)
            time = node->NormalizedPlaybackTime();
        state->SetNormalizedTime(time);
    }
    animation->Play();
    animation->Sample();
}

} // namespace Kestrune::Ui
