#pragma once

#include "engine/lang/Reflected.h"
#include "framework/services/localisation/LocalisationDataStorageNode.h"

namespace Template {

/// A localisation key of the sheet for menu titles, board statuses and destination names.
class LocalisationTitle : public Kestrune::LocalisationDataStorageNode {
    ENGINE_REFLECTED(LocalisationTitle, Kestrune::LocalisationDataStorageNode)
};

} // namespace Template
