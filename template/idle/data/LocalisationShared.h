#pragma once

#include "engine/lang/Reflected.h"
#include "framework/services/localisation/LocalisationDataStorageNode.h"

namespace Template {

/// A localisation key of the sheet for words shared by many panels.
class LocalisationShared : public Kestrune::LocalisationDataStorageNode {
    ENGINE_REFLECTED(LocalisationShared, Kestrune::LocalisationDataStorageNode)
};

} // namespace Template
