#pragma once

#include "engine/lang/Reflected.h"
#include "framework/services/localisation/LocalisationDataStorageNode.h"

namespace Template {

/// A localisation key of the sheet for the idle economy: upgrade names, gem items, tabs, the rating prompt.
class LocalisationIdle : public Kestrune::LocalisationDataStorageNode {
    ENGINE_REFLECTED(LocalisationIdle, Kestrune::LocalisationDataStorageNode)
};

} // namespace Template
