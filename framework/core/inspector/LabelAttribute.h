#pragma once

#include <string>
#include <utility>

#include "framework/core/inspector/PropertyAttribute.h"

namespace Kestrune {

/// Shows the field under another label.
class LabelAttribute : public PropertyAttribute {
    ENGINE_REFLECTED(LabelAttribute, PropertyAttribute)
    static void Reflect(::Engine::TypeBuilder<LabelAttribute>& builder);

public:
    /// An empty label keeps the field's own.
    explicit LabelAttribute(std::string overrideLabel) : label(std::move(overrideLabel)) {}

    std::string label;
};

} // namespace Kestrune
