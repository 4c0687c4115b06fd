#pragma once

#include "framework/core/inspector/PropertyAttribute.h"

namespace Kestrune {

/// Edits an integer field as a layer.
class LayerAttribute : public PropertyAttribute {
    ENGINE_REFLECTED(LayerAttribute, PropertyAttribute)

public:
    LayerAttribute() = default;
};

} // namespace Kestrune
