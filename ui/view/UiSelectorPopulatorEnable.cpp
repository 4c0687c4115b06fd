/*
 * Works out which listed scene objects belong to the active states and sets the active flags to
 * match, touching nothing that no list names. Setup first strips objects whose deactivation would
 * take the populator down too, and forgets the last applied state. Refresh then acts only when the
 * state string differs from that one. The two editing methods change the lists alone; active flags
 * follow at the next change of state.
 */
#include "ui/view/UiSelectorPopulatorEnable.h"

#include <algorithm>
#include <unordered_set>

#include "engine/lang/Registry.h"
#include "engine/log/Logger.h"
#include "engine/object/Transform.h"

namespace Kestrune::Ui {

bool UiSelectorPopulatorEnable::Setup() {
    if (!UiSelectorPopulator::Setup()) return false;
    std::unordered_set<const Engine::SceneObject*> ownLine;
    // Walks from the own transform up to the root, so one lookup covers the object itself and all
    // its ancestors.
    for (Engine::Ref<Engine::Transform> at = transform(); at; at = at->parent()) ownLine.insert(at->sceneObject().TryGet());
    for (StateEntry& entry : stateList) {
        const auto offending = [&](const Engine::Ref<Engine::SceneObject>& object) {
            const Engine::SceneObject* listed = object.TryGet();
            // Empty or destroyed references stay in the list; the later loops skip them.
            if (listed == nullptr || !ownLine.contains(listed)) return false;
            Engine::Debug::LogError("UiSelectorPopulatorEnable on '" + sceneObject()->name() + "': state '" + entry.state + "' lists '" + listed->name() +
                                        "', the populator's own object or an ancestor of it; it is left out",
                                    this);
            return true;
        };
        std::erase_if(entry.enableList, offending);
    }
    // An unset value differs from an empty string, so the first refresh applies even an empty
    // state and switches off the objects no active entry lists.
    previousState.reset();
    return true;
}

void UiSelectorPopulatorEnable::Refresh() {
    const std::string state = CurrentState();
    if (previousState && *previousState == state) return;
    const std::vector<std::string> names = SplitStates(state);
    std::vector<Engine::SceneObject*> active;
    std::unordered_set<const Engine::SceneObject*> union_;
    for (const StateEntry& entry : stateList) {
        if (std::find(names.begin(), names.end(), entry.state) == names.end()) continue;
        // An object shared by several active entries is taken once, since insert reports true only
        // the first time. The vector keeps list order for activation, which the set would not.
        for (const Engine::Ref<Engine::SceneObject>& object : entry.enableList)
            if (Engine::SceneObject* live = object.TryGet(); live != nullptr && union_.insert(live).second) active.push_back(live);
    }
    // Example: a lists X and Y, b lists Y and Z. Going from a to b activates Y and Z, then
    // deactivates X; Y is never switched off in between.
    for (Engine::SceneObject* object : active) object->SetActive(true);
    for (const StateEntry& entry : stateList)
        for (const Engine::Ref<Engine::SceneObject>& object : entry.enableList)
            if (Engine::SceneObject* live = object.TryGet(); live != nullptr && !union_.contains(live)) live->SetActive(false);
    previousState = state;
}

void UiSelectorPopulatorEnable::Dereference(const SceneObjectSet& sceneObjects, const ComponentSet& components) {
    // The lists hold scene objects only, so components have nothing to match here.
    static_cast<void>(components);
    for (StateEntry& entry : stateList) {
        const bool holds = std::any_of(entry.enableList.begin(), entry.enableList.end(), [&](const auto& object) { return sceneObjects.contains(object); });
        if (!holds) continue;
        std::vector<Engine::Ref<Engine::SceneObject>> kept;
        std::unordered_set<Engine::Ref<Engine::SceneObject>> seen;
        // Removing X from X, Y, Y, null, Z leaves Y, Z in their old order.
        for (const Engine::Ref<Engine::SceneObject>& object : entry.enableList)
            if (object && !sceneObjects.contains(object) && seen.insert(object).second) kept.push_back(object);
        entry.enableList = std::move(kept);
    }
}

void UiSelectorPopulatorEnable::ReplaceAllInstancesOfSceneObjectWith(const Engine::Ref<Engine::SceneObject>& replaceObject,
                                                                     const Engine::Ref<Engine::SceneObject>& withObject) {
    for (StateEntry& entry : stateList)
        for (Engine::Ref<Engine::SceneObject>& object : entry.enableList)
            if (object == replaceObject) object = withObject;
}

void UiSelectorPopulatorEnable::StateEntry::Reflect(Engine::TypeBuilder<StateEntry>& builder) {
    builder.Field("state", &StateEntry::state);
    builder.Field("enableList", &StateEntry::enableList);
}

void UiSelectorPopulatorEnable::Reflect(Engine::TypeBuilder<UiSelectorPopulatorEnable>& builder) {
    // previousState is not registered; it only tracks what was applied at run time.
    builder.Field("stateList", &UiSelectorPopulatorEnable::stateList);
}

} // namespace Kestrune::Ui
