#pragma once

#include "engine/lang/Reflected.h"
#include "framework/services/localisation/LocalisationDataStorageNode.h"

namespace Template {

/// A localisation key of the sheet for the loading and start-up screens.
class LocalisationLoading : public Kestrune::LocalisationDataStorageNode {
    ENGINE_REFLECTED(LocalisationLoading, Kestrune::LocalisationDataStorageNode)
};

} // namespace Template
