/*
 * Registers the localisation types with the engine's registry in a single call, from the converter
 * interface and the key helpers to the nodes, the asset and the table itself.
 */
#include "engine/lang/Registry.h"
#include "framework/services/ServicesTypeLists.h"
#include "framework/services/localisation/ILocalisationConverter.h"
#include "framework/services/localisation/LocalisationDataStorage.h"
#include "framework/services/localisation/LocalisationDataStorageAsset.h"
#include "framework/services/localisation/LocalisationDataStorageBaseNode.h"
#include "framework/services/localisation/LocalisationDataStorageLanguage.h"
#include "framework/services/localisation/LocalisationDataStorageNode.h"
#include "framework/services/localisation/LocalisationHelper.h"
#include "framework/services/localisation/LocalisationString.h"

namespace Kestrune {

void RegisterLocalisationTypes(Engine::Registry& registry) {
    registry.Interface<ILocalisationConverter>();
    registry.Class<LocalisationHelper>();
    registry.Class<LocalisationString>();
    // Registered ahead of the language and key nodes, which derive from it.
    registry.Class<LocalisationDataStorageBaseNode>();
    registry.Class<LocalisationDataStorageLanguage>();
    // The element type of localisationList comes before the node whose Reflect adds that field.
    registry.Class<LocalisationDataStorageNode::Localisation>();
    // Registered although its Reflect marks it abstract; concrete key nodes derive from it.
    registry.Class<LocalisationDataStorageNode>();
    registry.Class<LocalisationDataStorageAsset>();
    registry.Class<LocalisationDataStorage>();
}

} // namespace Kestrune
