#pragma once

#include "engine/lang/Reflected.h"
#include "framework/services/localisation/LocalisationDataStorageNode.h"

namespace Template {

/// A localisation key of the sheet for the station zones.
class LocalisationZones : public Kestrune::LocalisationDataStorageNode {
    ENGINE_REFLECTED(LocalisationZones, Kestrune::LocalisationDataStorageNode)
};

} // namespace Template
