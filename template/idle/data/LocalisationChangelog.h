#pragma once

#include "engine/lang/Reflected.h"
#include "framework/services/localisation/LocalisationDataStorageNode.h"

namespace Template {

/// A localisation key of the sheet for the changelog overlay's title and button.
class LocalisationChangelog : public Kestrune::LocalisationDataStorageNode {
    ENGINE_REFLECTED(LocalisationChangelog, Kestrune::LocalisationDataStorageNode)
};

} // namespace Template
