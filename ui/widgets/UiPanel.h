#pragma once
// The root behaviour of a panel scene: names what the UI manager reads when the panel loads (its
// data storages, the event system authored for editing, occluders, raycasters and canvases).
// It checks nothing itself; the UI manager refuses a panel whose root lacks a required field.

#include <optional>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "framework/core/enginewrapper/EngineBehaviour.h"

namespace Engine::UI {
class Canvas;
class EventSystem;
class GraphicRaycaster;
} // namespace Engine::UI

namespace Kestrune::Ui {

class GraphicRaycaster;
class Occluder;
class UiDataStorage;

/// A panel scene's root (see the top of this header).
class UiPanel : public EngineWrapper::EngineBehaviour {
    ENGINE_COMPONENT(UiPanel, EngineWrapper::EngineBehaviour)

public:
    /// The panel's primary data storage.
    Engine::Ref<UiDataStorage> dataStorage;
    /// The event system authored into the scene for editing; the UI manager destroys it on load.
    Engine::Ref<Engine::UI::EventSystem> eventSystem;
    /// The storages shared with other panels; absent (not empty) when the field was not authored.
    std::optional<std::vector<Engine::Ref<UiDataStorage>>> secondaryDataStorageList;
    std::vector<Engine::Ref<Occluder>> occluders;
    std::vector<Engine::Ref<Engine::UI::Canvas>> canvases;
    /// The panel's own raycasters, which enter and leave by themselves.
    std::vector<Engine::Ref<GraphicRaycaster>> raycasters;
    /// The engine's graphic raycasters of the panel.
    std::vector<Engine::Ref<Engine::UI::GraphicRaycaster>> legacyRaycasters;

    Engine::Ref<UiDataStorage> PrimaryDataStorage() const { return dataStorage; }
    const std::optional<std::vector<Engine::Ref<UiDataStorage>>>& SecondaryDataStorage() const { return secondaryDataStorageList; }
    Engine::Ref<Engine::UI::EventSystem> RemovableEventSystem() const { return eventSystem; }
    const std::vector<Engine::Ref<Occluder>>& OccluderList() const { return occluders; }
    const std::vector<Engine::Ref<GraphicRaycaster>>& RaycasterList() const { return raycasters; }
    const std::vector<Engine::Ref<Engine::UI::GraphicRaycaster>>& LegacyRaycasterList() const { return legacyRaycasters; }
    const std::vector<Engine::Ref<Engine::UI::Canvas>>& CanvasList() const { return canvases; }

    /// A raycaster of the panel came into being.
    void OnRaycasterAdded(const Engine::Ref<GraphicRaycaster>& raycaster);
    /// A raycaster of the panel is going; every entry of it leaves.
    void OnRaycasterRemoved(const Engine::Ref<GraphicRaycaster>& raycaster);

    /// Called when authoring tools validate a storage; nothing at run time.
    static void RegisterDataStorage(const Engine::Ref<UiDataStorage>& storage);

private:
    static void Reflect(Engine::TypeBuilder<UiPanel>& builder);
};

} // namespace Kestrune::Ui
