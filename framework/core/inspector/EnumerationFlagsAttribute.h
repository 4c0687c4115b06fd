#pragma once

#include "framework/core/inspector/PropertyAttribute.h"

namespace Kestrune {

/// Edits an enumeration field as a set of flags.
class EnumerationFlagsAttribute : public PropertyAttribute {
    ENGINE_REFLECTED(EnumerationFlagsAttribute, PropertyAttribute)

public:
    EnumerationFlagsAttribute() = default;
};

} // namespace Kestrune
