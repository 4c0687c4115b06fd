#pragma once
// Shows the active states of a selector (multi state, on change) as the active flags of scene
// objects: every object listed under an active state is activated, then every other listed object
// is deactivated. Destroyed objects in the lists are skipped. A list naming the populator's own
// object or one of its ancestors would switch the populator off with it, so it could never switch
// the object back on: set-up reports that as an authoring error and leaves such objects alone.

#include <optional>
#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "ui/view/UiSelectorPopulator.h"

namespace Kestrune::Ui {

/// Scene objects active per state (see the top of this header).
class UiSelectorPopulatorEnable : public UiSelectorPopulator {
    ENGINE_COMPONENT(UiSelectorPopulatorEnable, UiSelectorPopulator)

public:
    class StateEntry {
    public:
        std::string state;
        std::vector<Engine::Ref<Engine::SceneObject>> enableList;
        static void Reflect(Engine::TypeBuilder<StateEntry>& builder);
    };

    std::vector<StateEntry> stateList;

    bool Setup() override;
    void Refresh() override;
    /// Removes the given objects from every list; a list is rebuilt only when it held one, without
    /// destroyed objects and duplicates.
    void Dereference(const SceneObjectSet& sceneObjects, const ComponentSet& components) override;
    /// Points every reference to `replaceObject` at `withObject` (an authoring aid).
    void ReplaceAllInstancesOfSceneObjectWith(const Engine::Ref<Engine::SceneObject>& replaceObject, const Engine::Ref<Engine::SceneObject>& withObject);

private:
    static void Reflect(Engine::TypeBuilder<UiSelectorPopulatorEnable>& builder);

    std::optional<std::string> previousState;
};

} // namespace Kestrune::Ui
