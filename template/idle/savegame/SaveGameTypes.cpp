/*
 * Makes the save game's reflected types known to the registry passed in: the value kinds, the
 * class whose valueList holds them, and the export container.
 */
#include "engine/lang/Registry.h"
#include "template/TemplateTypeLists.h"
#include "template/idle/TemplateSaveGameManager.h"
#include "template/idle/savegame/TemplateSaveGameManagerData.h"

namespace Template {

void RegisterSaveGameTypes(Engine::Registry& registry) {
    registry.Enum<TemplateSaveGameManagerData::ValueType>(ENGINE_ENUM_NAMES(Int, Bool, String, Float, Double, Dictionary));
    registry.Class<TemplateSaveGameManagerData>();
    registry.Struct<TemplateSaveGameManager::ExportContainer>();
}

} // namespace Template
