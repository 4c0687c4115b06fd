/*
 * Registers the reflected data classes with the engine's registry through a single function. The
 * meta data classes come in families in which a storage names its asset type and the asset names
 * its base node type, both through Engine::TypeOf. The localisation classes add no fields of their
 * own and differ only by type.
 */
#include "engine/lang/Registry.h"
#include "template/TemplateTypeLists.h"
#include "template/idle/data/CS_ImageData.h"
#include "template/idle/data/LocalisationChangelog.h"
#include "template/idle/data/LocalisationGdpr.h"
#include "template/idle/data/LocalisationIdle.h"
#include "template/idle/data/LocalisationLoading.h"
#include "template/idle/data/LocalisationLocalNotifications.h"
#include "template/idle/data/LocalisationOrnaments.h"
#include "template/idle/data/LocalisationShared.h"
#include "template/idle/data/LocalisationTemplate.h"
#include "template/idle/data/LocalisationTitle.h"
#include "template/idle/data/LocalisationWorlds.h"
#include "template/idle/data/LocalisationZones.h"
#include "template/idle/data/MetaDataStorageChangelog.h"
#include "template/idle/data/MetaDataStorageChangelogAsset.h"
#include "template/idle/data/MetaDataStorageGame.h"
#include "template/idle/data/MetaDataStorageGameAsset.h"
#include "template/idle/data/UiConfigurationDataStorage.h"
#include "template/idle/data/UiConfigurationDataStorageAsset.h"
#include "template/idle/data/MetaDataStorageNodeChangelog.h"
#include "template/idle/data/MetaDataStorageNodeGame.h"
#include "template/idle/data/MetaDataStorageNodeTemplate.h"
#include "template/idle/data/MetaDataStorageTemplate.h"
#include "template/idle/data/MetaDataStorageTemplateAsset.h"
#include "template/idle/data/MetaDataStorageTemplateSegment.h"
#include "template/idle/data/MetaDataStorageTemplateSegmentTier.h"
#include "template/idle/data/TemplateDataManager.h"

namespace Template {

// A new data class needs its own line here. Within the families below, node types come before the
// asset and the asset before its storage.
void RegisterDataTypes(Engine::Registry& registry) {
    registry.Class<TemplateDataManager>();

    // The base node precedes the segment and tier classes that derive from it.
    registry.Class<MetaDataStorageNodeTemplate>();
    registry.Class<MetaDataStorageTemplateSegment>();
    registry.Class<MetaDataStorageTemplateSegmentTier>();
    registry.Class<MetaDataStorageTemplateAsset>();
    registry.Class<MetaDataStorageTemplate>();
    registry.Class<MetaDataStorageNodeGame>();
    registry.Class<MetaDataStorageGameAsset>();
    registry.Class<MetaDataStorageGame>();
    registry.Class<MetaDataStorageNodeChangelog>();
    registry.Class<MetaDataStorageChangelogAsset>();
    registry.Class<MetaDataStorageChangelog>();

    // One key type for each sheet of the localisation tables, in alphabetical order.
    registry.Class<LocalisationChangelog>();
    registry.Class<LocalisationGdpr>();
    registry.Class<LocalisationIdle>();
    registry.Class<LocalisationLoading>();
    registry.Class<LocalisationLocalNotifications>();
    registry.Class<LocalisationOrnaments>();
    registry.Class<LocalisationShared>();
    registry.Class<LocalisationTemplate>();
    registry.Class<LocalisationTitle>();
    registry.Class<LocalisationWorlds>();
    registry.Class<LocalisationZones>();

    registry.Class<UiConfigurationDataStorageAsset>();
    registry.Class<UiConfigurationDataStorage>();
    // Items is registered separately because it is a class with its own Reflect, used as the
    // element type of the SpriteValues field of CS_ImageData.
    registry.Class<CS_ImageData::Items>();
    registry.Class<CS_ImageData>();
}

} // namespace Template
