/*
 * Keeps at most one template instance alive and decides in each refresh whether to keep, rebind,
 * replace or end it. Setup builds one pair of value readers per entry, and Refresh reads the
 * matching pair and compares the result with archetypeReference and boundData, which describe what
 * is shown now. The copying of values is left to the controller, which is replaced whenever a
 * binding ends. Every path that removes an instance goes through EndInstance.
 */
#include "ui/view/UiSelectorPopulatorArchetype.h"

#include "engine/lang/Registry.h"
#include "engine/object/Object.h"
#include "engine/resources/Resources.h"
#include "engine/ui/core/RectTransform.h"

namespace Kestrune::Ui {

bool UiSelectorPopulatorArchetype::Setup() {
    if (!UiSelectorPopulator::Setup()) return false;
    const Engine::Ref<Engine::UI::RectTransform> own = transform().As<Engine::UI::RectTransform>();
    values.clear();
    // values runs parallel to stateList by index. An entry without a node keeps null readers,
    // which Refresh treats as no valid match.
    values.resize(stateList.size());
    for (std::size_t i = 0; i < stateList.size(); ++i) {
        const Engine::Ref<UiDataStorageNodeArchetype>& node = stateList[i].archetypeData;
        if (!node) continue;
        values[i].archetype = std::make_unique<ArchetypeValue>(node, &UiDataStorageNodeArchetype::archetype, Engine::Ref<Engine::SceneObjectTemplate>());
        values[i].parent = std::make_unique<RectTransformChildValue>(node, &UiDataStorageNodeArchetype::parent, own);
    }
    archetypeController = std::make_unique<UiArchetypeController>();
    return true;
}

void UiSelectorPopulatorArchetype::EndInstance() {
    // The removal is reported while the instance still exists and boundData still names its node;
    // both are cleared only at the end.
    if (archetypeInstance && archetypeController) archetypeController->ShutdownInstance(boundData);
    // A fresh controller: the old one's listeners and disabler tokens go with it.
    archetypeController = std::make_unique<UiArchetypeController>();
    if (archetypeInstance) Engine::Object::Destroy(archetypeInstance);
    archetypeInstance = nullptr;
    boundData = nullptr;
}

void UiSelectorPopulatorArchetype::Refresh() {
    const std::string state = CurrentState();
    std::size_t match = stateList.size();
    for (std::size_t i = 0; i < stateList.size(); ++i)
        if (stateList[i].state == state) {
            match = i;
            break;
        }
    // The second bound matters when stateList has grown since Setup and an entry has no readers
    // yet.
    const bool valid = match < stateList.size() && match < values.size() && values[match].archetype;
    if (!valid) {
        // Forgetting the template makes its return count as a change, so the instance is built
        // anew.
        archetypeReference = nullptr;
        if (archetypeInstance || boundData) EndInstance();
    } else {
        StateEntry& entry = stateList[match];
        const Engine::Ref<Engine::SceneObjectTemplate> chosen = values[match].archetype->Value();
        if (chosen != archetypeReference) {
            archetypeReference = chosen;
            // The old instance ends before the new one is made, and a null template stops after
            // this step with nothing shown.
            if (archetypeInstance || boundData) EndInstance();
            if (chosen) {
                // The parent is read only here, so an instance that is merely rebound stays where
                // it was created.
                const Engine::Ref<Engine::UI::RectTransform> parent = values[match].parent->Value().RectTransform();
                archetypeInstance = Engine::Resources::Instantiate(chosen, parent);
                boundData = entry.archetypeData;
                archetypeController->SetupInstance(boundData, archetypeInstance, &entry.progress);
            }
        } else if (archetypeInstance && entry.archetypeData != boundData) {
            // Same template for another node: keep the instance, move the binding.
            archetypeController->ShutdownInstance(boundData);
            archetypeController = std::make_unique<UiArchetypeController>();
            boundData = entry.archetypeData;
            archetypeController->SetupInstance(boundData, archetypeInstance, &entry.progress);
        }
    }
    // Runs after the binding is settled, so a new instance gets its values in the same refresh.
    if (archetypeController) archetypeController->Refresh();
}

void UiSelectorPopulatorArchetype::Shutdown() {
    if (archetypeInstance || boundData) EndInstance();
    archetypeReference = nullptr;
}

std::vector<std::string> UiSelectorPopulatorArchetype::StateNameList() const {
    std::vector<std::string> names;
    names.reserve(stateList.size());
    // Names come in list order, with repeats and empty ones included.
    for (const StateEntry& entry : stateList) names.push_back(entry.state);
    return names;
}

void UiSelectorPopulatorArchetype::StateEntry::Reflect(Engine::TypeBuilder<StateEntry>& builder) {
    builder.Field("state", &StateEntry::state);
    builder.Field("archetypeData", &StateEntry::archetypeData);
    builder.Field("progress", &StateEntry::progress);
}

void UiSelectorPopulatorArchetype::Reflect(Engine::TypeBuilder<UiSelectorPopulatorArchetype>& builder) {
    builder.Field("stateList", &UiSelectorPopulatorArchetype::stateList);
}

} // namespace Kestrune::Ui
