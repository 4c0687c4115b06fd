#pragma once

#include <string>
#include <utility>

#include "engine/lang/Value.h"
#include "framework/core/inspector/PropertyAttribute.h"

namespace Kestrune {

/// Disables the field while another property holds a value (or, inverted, while it does not).
class DisabledInInspectorAttribute : public PropertyAttribute {
    ENGINE_REFLECTED(DisabledInInspectorAttribute, PropertyAttribute)
    static void Reflect(::Engine::TypeBuilder<DisabledInInspectorAttribute>& builder);

public:
    /// Disabled while the property is `disablingValue`.
    DisabledInInspectorAttribute(std::string disablingProperty, bool disablingValue, bool absoluteProperty = false)
        : Property(std::move(disablingProperty)), Value(disablingValue), Inverted(false), Absolute(absoluteProperty) {}
    DisabledInInspectorAttribute(std::string disablingProperty, Engine::Value disablingValue, bool conditionInverted,
                                 bool absoluteProperty = false)
        : Property(std::move(disablingProperty)), Value(std::move(disablingValue)), Inverted(conditionInverted), Absolute(absoluteProperty) {}

    std::string Property;
    Engine::Value Value;
    bool Inverted = false;
    /// The property is named by its full path rather than beside the field.
    bool Absolute = false;
};

} // namespace Kestrune
