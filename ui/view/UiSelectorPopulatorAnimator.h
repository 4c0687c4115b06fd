#pragma once
// Selector views on animator booleans.
// UiSelectorPopulatorAnimator (multi state, on change): every state name is a boolean parameter of
// its entry's animator (the entry's SelectorAnimator's when set, else the default one). A change
// sets the parameters of states that left to false, then those of states that came to true, and
// raises the change-started event with the changed names joined by ","; the change ends when the
// animation events of all of them have come back through Trigger, and at once when nothing changed.
// An animation event before the first change is ignored.
// UiSelectorPopulatorBoolAnimator (single state, on change): sets the matching entry's listed
// parameters in order and raises the state-started event.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/animator/AnimationEvent.h"
#include "engine/animation/animator/Animator.h"
#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "framework/core/enginewrapper/EngineBehaviour.h"
#include "ui/view/UiSelectorPopulator.h"

namespace Kestrune::Ui {

class UiSelectorPopulatorAnimator;

/// Placed on an animated object: its animator, and the animation events it hands to its owner.
class SelectorAnimator : public EngineWrapper::EngineBehaviour {
    ENGINE_COMPONENT(SelectorAnimator, EngineWrapper::EngineBehaviour)

public:
    Engine::Ref<Engine::Animator> animator;

    void Initialise(const Engine::Ref<UiSelectorPopulatorAnimator>& newOwner) { owner = newOwner; }
    /// Called by the clips' animation events; the string parameter names a state.
    void Trigger(const Engine::AnimationEvent& animationEvent);
    const Engine::Ref<UiSelectorPopulatorAnimator>& Owner() const { return owner; }

private:
    static void Reflect(Engine::TypeBuilder<SelectorAnimator>& builder);
    Engine::Ref<UiSelectorPopulatorAnimator> owner;
};

/// Animator booleans named by the active states (see the top of this header).
class UiSelectorPopulatorAnimator : public UiSelectorPopulator {
    ENGINE_COMPONENT(UiSelectorPopulatorAnimator, UiSelectorPopulator)

public:
    class StateEntry {
    public:
        std::string state;
        Engine::Ref<SelectorAnimator> selectorAnimator;
        static void Reflect(Engine::TypeBuilder<StateEntry>& builder);
    };

    Engine::Ref<Engine::Animator> defaultAnimator;
    std::vector<StateEntry> stateList;

    bool Setup() override;
    void Refresh() override;
    /// An animation event of one of the states being waited for.
    void Trigger(const Engine::AnimationEvent& animationEvent);

    const std::vector<std::string>& WaitingStates() const { return waitingStateSet; }

private:
    static void Reflect(Engine::TypeBuilder<UiSelectorPopulatorAnimator>& builder);
    Engine::Animator* AnimatorOf(const StateEntry& entry) const;

    std::unordered_map<std::string, std::size_t> stateMap;
    std::vector<std::string> previousStateSet;
    bool applied = false;
    std::string previousState;
    std::vector<std::string> waitingStateSet;
    std::vector<std::string> previousWaitingStateSet;
};

/// Listed animator booleans per state (see the top of this header).
class UiSelectorPopulatorBoolAnimator : public UiSelectorPopulator {
    ENGINE_COMPONENT(UiSelectorPopulatorBoolAnimator, UiSelectorPopulator)

public:
    class AnimatorTrigger {
    public:
        std::string parameter;
        bool parameterState = false;
        static void Reflect(Engine::TypeBuilder<AnimatorTrigger>& builder);
    };
    class StateEntry {
    public:
        std::string state;
        std::vector<AnimatorTrigger> animatorTriggers;
        static void Reflect(Engine::TypeBuilder<StateEntry>& builder);
    };

    Engine::Ref<Engine::Animator> animator;
    std::vector<StateEntry> stateList;

    bool Setup() override;
    void Refresh() override;

private:
    static void Reflect(Engine::TypeBuilder<UiSelectorPopulatorBoolAnimator>& builder);

    /// The name of the current entry; none before the first match.
    bool hasCurrent = false;
    std::string currentState;
};

} // namespace Kestrune::Ui
