/*
 * Describes the save-game types to the engine's registry, listing the fields of
 * SavedGameDataGameCenter by name.
 */
#include "engine/lang/Registry.h"
#include "framework/core/CoreTypeLists.h"
#include "framework/core/savegame/PreferencesHelper.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "framework/core/savegame/SavedGameDataGameCenter.h"

namespace Kestrune {

void SavedGameDataGameCenter::Reflect(Engine::TypeBuilder<SavedGameDataGameCenter>& builder) {
    builder.Field("deviceName", &SavedGameDataGameCenter::deviceName);
    builder.Field("name", &SavedGameDataGameCenter::name);
    builder.Field("modificationDate", &SavedGameDataGameCenter::modificationDate);
}

void RegisterSaveGameTypes(Engine::Registry& registry) {
    registry.Class<PreferencesHelper>();
    // Registered as abstract, unlike the two classes around it, which are entered as plain
    // classes.
    registry.Class<SaveGameManager>().Abstract();
    registry.Class<SavedGameDataGameCenter>();
}

} // namespace Kestrune
