#pragma once

#include "engine/lang/Attribute.h"

namespace Kestrune {

/// Base of the attributes that tell the authoring tools how a field is shown and edited. The engine
/// has no editor, so this stands in for its property-attribute base; at run time these attributes
/// are plain data on the registry's records.
class PropertyAttribute : public Engine::Attribute {
    ENGINE_REFLECTED(PropertyAttribute, Engine::Attribute)

protected:
    PropertyAttribute() = default;
};

} // namespace Kestrune
