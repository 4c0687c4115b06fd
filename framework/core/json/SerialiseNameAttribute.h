#pragma once

#include <string>
#include <utility>

#include "framework/core/json/SerialiseIncludeAttribute.h"

namespace Kestrune {

/// An include that also gives the member's name in the JSON.
class SerialiseNameAttribute : public SerialiseIncludeAttribute {
    ENGINE_REFLECTED(SerialiseNameAttribute, SerialiseIncludeAttribute)
    static void Reflect(::Engine::TypeBuilder<SerialiseNameAttribute>& builder);

public:
    explicit SerialiseNameAttribute(std::string propertyName) : Name(std::move(propertyName)) {}

    /// The member's name in the JSON.
    std::string Name;
};

} // namespace Kestrune
