#pragma once

#include "framework/core/inspector/PropertyAttribute.h"

namespace Kestrune {

/// Edits a data-object field in place, as an embedded object.
class EmbeddedDataObjectAttribute : public PropertyAttribute {
    ENGINE_REFLECTED(EmbeddedDataObjectAttribute, PropertyAttribute)

public:
    EmbeddedDataObjectAttribute() = default;
};

} // namespace Kestrune
