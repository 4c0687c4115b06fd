/*
 * Turns state strings into boolean parameters on animators, in two independent views. The first
 * compares the set of active names with the last one applied, writes only the differences, and
 * keeps a waiting list that animation events drain one name at a time. Those events travel from a
 * SelectorAnimator through its owner reference to the populator's Trigger, so Setup has to hand
 * out that reference first. The second view waits for nothing: it applies the matching entry's
 * parameter list and is done.
 */
#include "ui/view/UiSelectorPopulatorAnimator.h"

#include <algorithm>

#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

namespace {

// The separator goes in front of every name but the first: open and hot give open,hot, and an
// empty list gives an empty string.
std::string Join(const std::vector<std::string>& names) {
    std::string joined;
    for (std::size_t i = 0; i < names.size(); ++i) joined += (i == 0 ? "" : ",") + names[i];
    return joined;
}

bool Contains(const std::vector<std::string>& names, const std::string& name) { return std::find(names.begin(), names.end(), name) != names.end(); }

} // namespace

void SelectorAnimator::Trigger(const Engine::AnimationEvent& animationEvent) {
    // Before Initialise, or once the owner is destroyed, the event is dropped.
    if (UiSelectorPopulatorAnimator* target = owner.TryGet()) target->Trigger(animationEvent);
}

// The owner is not registered because Initialise fills it in at run time.
void SelectorAnimator::Reflect(Engine::TypeBuilder<SelectorAnimator>& builder) { builder.Field("animator", &SelectorAnimator::animator); }

bool UiSelectorPopulatorAnimator::Setup() {
    if (!UiSelectorPopulator::Setup()) return false;
    stateMap.clear();
    for (std::size_t i = 0; i < stateList.size(); ++i) {
        if (stateList[i].state.empty()) continue;
        // The map holds positions in stateList, so the list must keep its order and length after
        // set-up. For a name listed twice the later entry wins.
        stateMap.insert_or_assign(stateList[i].state, i);
        if (SelectorAnimator* reporter = stateList[i].selectorAnimator.TryGet()) reporter->Initialise(Engine::Ref<UiSelectorPopulatorAnimator>(this));
    }
    // With applied false the next Refresh ignores previousState, which therefore needs no
    // clearing.
    applied = false;
    previousStateSet.clear();
    waitingStateSet.clear();
    previousWaitingStateSet.clear();
    return true;
}

Engine::Animator* UiSelectorPopulatorAnimator::AnimatorOf(const StateEntry& entry) const {
    if (const SelectorAnimator* reporter = entry.selectorAnimator.TryGet())
        if (Engine::Animator* own = reporter->animator.TryGet()) return own;
    return defaultAnimator.TryGet();
}

void UiSelectorPopulatorAnimator::Refresh() {
    const std::string state = CurrentState();
    if (applied && state == previousState) return;
    std::vector<std::string> active;
    // Names without an entry and repeats are dropped here, so every name in the sets is a key of
    // stateMap and the at() calls below find it.
    for (const std::string& name : SplitStates(state))
        if (stateMap.contains(name) && !Contains(active, name)) active.push_back(name);
    // Going from open and hot to hot and busy gives added busy and removed open; hot is left
    // untouched and the changed text is busy,open. The same names in another order pass the string
    // check above but give two empty lists.
    std::vector<std::string> added, removed;
    for (const std::string& name : active)
        if (!Contains(previousStateSet, name)) added.push_back(name);
    for (const std::string& name : previousStateSet)
        if (!Contains(active, name)) removed.push_back(name);
    for (const std::string& name : removed)
        if (Engine::Animator* animator = AnimatorOf(stateList[stateMap.at(name)])) animator->SetBool(name, false);
    for (const std::string& name : added)
        if (Engine::Animator* animator = AnimatorOf(stateList[stateMap.at(name)])) animator->SetBool(name, true);
    // This replaces the list of a change still running, so events for names that only the older
    // change waited for are ignored from now on.
    waitingStateSet = added;
    waitingStateSet.insert(waitingStateSet.end(), removed.begin(), removed.end());
    previousState = state;
    previousStateSet = active;
    previousWaitingStateSet = waitingStateSet;
    applied = true;
    const std::string changed = Join(waitingStateSet);
    selectorData->OnStateChangeStarted(changed);
    // Nothing to wait for: no animation event will come to end the change.
    if (waitingStateSet.empty()) selectorData->OnStateChangeEnded(changed);
}

void UiSelectorPopulatorAnimator::Trigger(const Engine::AnimationEvent& animationEvent) {
    if (!applied || !selectorData) return;
    const std::string& name = animationEvent.stringParameter;
    if (!stateMap.contains(name)) return;
    // A name counts once per change, because it is erased when its event arrives.
    const auto found = std::find(waitingStateSet.begin(), waitingStateSet.end(), name);
    if (found == waitingStateSet.end()) return;
    waitingStateSet.erase(found);
    // The waiting list is empty by now, so the text comes from the copy made in Refresh and equals
    // the one sent at the start.
    if (waitingStateSet.empty()) selectorData->OnStateChangeEnded(Join(previousWaitingStateSet));
}

void UiSelectorPopulatorAnimator::StateEntry::Reflect(Engine::TypeBuilder<StateEntry>& builder) {
    builder.Field("state", &StateEntry::state);
    builder.Field("selectorAnimator", &StateEntry::selectorAnimator);
}

void UiSelectorPopulatorAnimator::Reflect(Engine::TypeBuilder<UiSelectorPopulatorAnimator>& builder) {
    builder.Field("defaultAnimator", &UiSelectorPopulatorAnimator::defaultAnimator);
    builder.Field("stateList", &UiSelectorPopulatorAnimator::stateList);
}

bool UiSelectorPopulatorBoolAnimator::Setup() {
    if (!UiSelectorPopulator::Setup()) return false;
    if (!animator) return MissingReference("animator");
    hasCurrent = false;
    return true;
}

void UiSelectorPopulatorBoolAnimator::Refresh() {
    const std::string state = CurrentState();
    // An unmatched string leaves hasCurrent false, so returning to the earlier state applies its
    // entry again: open, unknown, open sets open's parameters twice.
    if (hasCurrent && currentState == state) return;
    hasCurrent = false;
    for (const StateEntry& entry : stateList) {
        if (entry.state != state) continue;
        hasCurrent = true;
        currentState = entry.state;
        // The event goes out before the parameters change. Those of the state left behind are not
        // reset, so an entry must list as false whatever it needs off.
        selectorData->OnStateStarted(entry.state);
        if (Engine::Animator* target = animator.TryGet())
            for (const AnimatorTrigger& trigger : entry.animatorTriggers) target->SetBool(trigger.parameter, trigger.parameterState);
        break;
    }
}

void UiSelectorPopulatorBoolAnimator::AnimatorTrigger::Reflect(Engine::TypeBuilder<AnimatorTrigger>& builder) {
    builder.Field("parameter", &AnimatorTrigger::parameter);
    builder.Field("parameterState", &AnimatorTrigger::parameterState);
}

void UiSelectorPopulatorBoolAnimator::StateEntry::Reflect(Engine::TypeBuilder<StateEntry>& builder) {
    builder.Field("state", &StateEntry::state);
    builder.Field("animatorTriggers", &StateEntry::animatorTriggers);
}

void UiSelectorPopulatorBoolAnimator::Reflect(Engine::TypeBuilder<UiSelectorPopulatorBoolAnimator>& builder) {
    builder.Field("animator", &UiSelectorPopulatorBoolAnimator::animator);
    builder.Field("stateList", &UiSelectorPopulatorBoolAnimator::stateList);
}

} // namespace Kestrune::Ui
