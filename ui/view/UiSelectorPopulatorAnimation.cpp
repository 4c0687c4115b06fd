/*
 * Each refresh compares the selector's state with the entry in current and, on a difference,
 * starts the new entry's clip on one of two players. The legacy component is polled: playing stays
 * set until a refresh finds it stopped. The single-clip view is listened to instead, through a
 * one-shot handler on its node. Both ways end in Complete, which names whatever current points at,
 * so current is set before anything can finish.
 */
#include "ui/view/UiSelectorPopulatorAnimation.h"

#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

bool UiSelectorPopulatorAnimation::Setup() {
    if (!UiSelectorPopulator::Setup()) return false;
    if (stateList.empty()) return MissingReference("stateList");
    if (!animationObject && !animateSingleClip) return MissingReference("animationObject or animateSingleClip");
    for (const StateEntry& entry : stateList) {
        if (!entry.animation) continue;
        // The component is preferred when both players are set, the same choice Refresh makes, so
        // the clips land on the player that will be asked for them.
        if (Engine::Animation* animation = animationObject.TryGet()) animation->AddClip(entry.animation, entry.animation->name());
        else if (UiAnimatePopulatorSingleClip* single = animateSingleClip.TryGet()) single->AddClip(entry.animation, entry.animation->name());
    }
    current = None;
    playing = false;
    return true;
}

void UiSelectorPopulatorAnimation::Complete() {
    // After a string without an entry current is None, so a late end of the earlier clip raises
    // nothing.
    if (current != None) selectorData->OnStateComplete(stateList[current].state);
}

void UiSelectorPopulatorAnimation::RemovePendingCompletion() {
    if (UiDataStorageNodeAnimate* node = pendingNode.TryGet()) node->stateHasChangedEvent -= pendingCompletion;
    pendingNode = nullptr;
    pendingCompletion = nullptr;
}

void UiSelectorPopulatorAnimation::OnClipStateChanged(bool inconsequential) {
    static_cast<void>(inconsequential);
    // Unsubscribing comes first, so the handler runs once and a listener of the completion finds
    // nothing pending.
    RemovePendingCompletion();
    Complete();
}

void UiSelectorPopulatorAnimation::Refresh() {
    if (!selectorData) return;
    const std::string state = CurrentState();
    if (current == None || stateList[current].state != state) {
        // current is None before the first match and again after a string without an entry, so
        // with animateAtStartup off the next match skips Play in both cases. The single-clip
        // branch does not look at silent.
        const bool silent = current == None && !animateAtStartup;
        current = None;
        for (std::size_t i = 0; i < stateList.size(); ++i)
            if (stateList[i].state == state) {
                current = i;
                break;
            }
        if (current != None) {
            const StateEntry& entry = stateList[current];
            selectorData->OnStateStarted(entry.state);
            if (UiAnimatePopulatorSingleClip* single = animateSingleClip.TryGet(); single != nullptr && !animationObject) {
                // One completion at a time: the state it waited for is no longer the one shown.
                RemovePendingCompletion();
                single->SetClip(entry.animation);
                if (!entry.animation) {
                    Complete();
                } else if (const Engine::Ref<UiDataStorageNodeAnimate> node = single->AnimationDataStorageNode()) {
                    pendingNode = node;
                    pendingCompletion = Engine::Action<bool>::Bind<&UiSelectorPopulatorAnimation::OnClipStateChanged>(*this);
                    node->stateHasChangedEvent += pendingCompletion;
                } else {
                    Complete();
                }
            } else if (Engine::Animation* animation = animationObject.TryGet(); animation != nullptr && !silent && entry.animation) {
                animation->SetClip(entry.animation);
                animation->Play(entry.animation->name());
                playing = true;
            } else {
                // Nothing plays, so nothing would ever report the end.
                playing = false;
                Complete();
            }
        }
    }
    // Reached without a state change too, which is how a clip's end is noticed: later refreshes
    // return while it plays, and the first one after that clears the flag and completes once.
    if (!playing) return;
    const Engine::Animation* animation = animationObject.TryGet();
    if (animation != nullptr && animation->isPlaying()) return;
    playing = false;
    Complete();
}

// The handler is bound to this object, so it has to leave the node before the populator goes away.
void UiSelectorPopulatorAnimation::Shutdown() { RemovePendingCompletion(); }

void UiSelectorPopulatorAnimation::StateEntry::Reflect(Engine::TypeBuilder<StateEntry>& builder) {
    builder.Field("state", &StateEntry::state);
    builder.Field("animation", &StateEntry::animation);
}

void UiSelectorPopulatorAnimation::Reflect(Engine::TypeBuilder<UiSelectorPopulatorAnimation>& builder) {
    builder.Field("stateList", &UiSelectorPopulatorAnimation::stateList);
    builder.Field("animationObject", &UiSelectorPopulatorAnimation::animationObject);
    builder.Field("animateSingleClip", &UiSelectorPopulatorAnimation::animateSingleClip);
    builder.Field("animateAtStartup", &UiSelectorPopulatorAnimation::animateAtStartup);
}

} // namespace Kestrune::Ui
