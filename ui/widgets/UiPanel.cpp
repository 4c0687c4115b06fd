/*
 * Keeps the panel's raycaster list current and names the panel's fields for reflection. Raycasters
 * join and leave through the two callbacks, while the other lists are filled from authored data.
 */
#include "ui/widgets/UiPanel.h"

#include <algorithm>

#include "engine/lang/Registry.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "ui/data/UiDataStorage.h"
#include "ui/widgets/GraphicRaycaster.h"
#include "ui/widgets/Occluder.h"

namespace Kestrune::Ui {

// Does not look for duplicates; removal copes with them by erasing each matching entry.
void UiPanel::OnRaycasterAdded(const Engine::Ref<GraphicRaycaster>& raycaster) { raycasters.push_back(raycaster); }

void UiPanel::OnRaycasterRemoved(const Engine::Ref<GraphicRaycaster>& raycaster) {
    // Entries are compared by the object they resolve to, so a reference resolving to null takes
    // out the entries that resolve to null as well.
    const GraphicRaycaster* target = raycaster.TryGet();
    raycasters.erase(std::remove_if(raycasters.begin(), raycasters.end(),
                                    [target](const Engine::Ref<GraphicRaycaster>& entry) { return entry.TryGet() == target; }),
                     raycasters.end());
}

void UiPanel::RegisterDataStorage(const Engine::Ref<UiDataStorage>& storage) { static_cast<void>(storage); }

void UiPanel::Reflect(Engine::TypeBuilder<UiPanel>& builder) {
    builder.Field("dataStorage", &UiPanel::dataStorage);
    builder.Field("eventSystem", &UiPanel::eventSystem);
    builder.Field("secondaryDataStorageList", &UiPanel::secondaryDataStorageList);
    builder.Field("occluders", &UiPanel::occluders);
    builder.Field("canvases", &UiPanel::canvases);
    // Not stored, because the list is rebuilt at run time by OnRaycasterAdded.
    builder.Field("raycasters", &UiPanel::raycasters).Stored(false);
    builder.Field("legacyRaycasters", &UiPanel::legacyRaycasters);
}

} // namespace Kestrune::Ui
