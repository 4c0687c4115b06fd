#pragma once

#include "engine/lang/Reflected.h"
#include "framework/services/localisation/LocalisationDataStorageNode.h"

namespace Template {

/// A localisation key of the sheet for the privacy consent panels.
class LocalisationGdpr : public Kestrune::LocalisationDataStorageNode {
    ENGINE_REFLECTED(LocalisationGdpr, Kestrune::LocalisationDataStorageNode)
};

} // namespace Template
