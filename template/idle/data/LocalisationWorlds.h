#pragma once

#include "engine/lang/Reflected.h"
#include "framework/services/localisation/LocalisationDataStorageNode.h"

namespace Template {

/// A localisation key of the sheet for the world names.
class LocalisationWorlds : public Kestrune::LocalisationDataStorageNode {
    ENGINE_REFLECTED(LocalisationWorlds, Kestrune::LocalisationDataStorageNode)
};

} // namespace Template
