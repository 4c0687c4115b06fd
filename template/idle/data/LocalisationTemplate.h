#pragma once

#include "engine/lang/Reflected.h"
#include "framework/services/localisation/LocalisationDataStorageNode.h"

namespace Template {

/// A localisation key of the sheet for the template's own panels (busy, overlay messages).
class LocalisationTemplate : public Kestrune::LocalisationDataStorageNode {
    ENGINE_REFLECTED(LocalisationTemplate, Kestrune::LocalisationDataStorageNode)
};

} // namespace Template
