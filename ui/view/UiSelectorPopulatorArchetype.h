#pragma once
// Shows one object template per state (single state, every refresh). The matching entry's
// template is instantiated under the entry's parent and bound to the entry's node by a controller;
// the controller copies the node's values into the instance in every refresh.
//   - a new template: the old instance's removal is reported to the node it was bound to, the
//     binding is cleared and the instance destroyed; then the new one is made and bound;
//   - the same template under another entry's node: the instance stays and is rebound;
//   - no valid match: the instance is reported removed, unbound and destroyed.
// The populator owns its instance: destroying the populator ends it the same way.

#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/SceneObjectTemplate.h"
#include "ui/data/UiArchetypeController.h"
#include "ui/data/UiDataStorageNodeArchetype.h"
#include "ui/view/UiSelectorPopulator.h"

namespace Kestrune::Ui {

/// One object template per state (see the top of this header).
class UiSelectorPopulatorArchetype : public UiSelectorPopulator {
    ENGINE_COMPONENT(UiSelectorPopulatorArchetype, UiSelectorPopulator)

public:
    class StateEntry {
    public:
        std::string state;
        Engine::Ref<UiDataStorageNodeArchetype> archetypeData;
        UiArchetypeController::Progress progress;
        static void Reflect(Engine::TypeBuilder<StateEntry>& builder);
    };

    std::vector<StateEntry> stateList;

    bool Setup() override;
    void Refresh() override;
    /// Reports the instance removed and destroys it.
    void Shutdown() override;
    std::vector<std::string> StateNameList() const;

    const Engine::Ref<Engine::SceneObject>& ArchetypeInstance() const { return archetypeInstance; }
    const UiArchetypeController* ArchetypeController() const { return archetypeController.get(); }

private:
    static void Reflect(Engine::TypeBuilder<UiSelectorPopulatorArchetype>& builder);
    struct Values {
        std::unique_ptr<ArchetypeValue> archetype;
        std::unique_ptr<RectTransformChildValue> parent;
    };
    /// Reports the removal to the bound node, clears the binding and destroys the instance.
    void EndInstance();

    std::vector<Values> values;
    Engine::Ref<Engine::SceneObjectTemplate> archetypeReference;
    Engine::Ref<Engine::SceneObject> archetypeInstance;
    /// The node the instance is bound to.
    Engine::Ref<UiDataStorageNodeArchetype> boundData;
    std::unique_ptr<UiArchetypeController> archetypeController;
};

} // namespace Kestrune::Ui
