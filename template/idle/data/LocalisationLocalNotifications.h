#pragma once

#include "engine/lang/Reflected.h"
#include "framework/services/localisation/LocalisationDataStorageNode.h"

namespace Template {

/// A localisation key of the sheet for the reminder notifications and their channel.
class LocalisationLocalNotifications : public Kestrune::LocalisationDataStorageNode {
    ENGINE_REFLECTED(LocalisationLocalNotifications, Kestrune::LocalisationDataStorageNode)
};

} // namespace Template
