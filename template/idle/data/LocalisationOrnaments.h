#pragma once

#include "engine/lang/Reflected.h"
#include "framework/services/localisation/LocalisationDataStorageNode.h"

namespace Template {

/// A localisation key of the sheet for the ornaments and hard-currency items.
class LocalisationOrnaments : public Kestrune::LocalisationDataStorageNode {
    ENGINE_REFLECTED(LocalisationOrnaments, Kestrune::LocalisationDataStorageNode)
};

} // namespace Template
