#pragma once

#include <string>
#include <utility>

#include "framework/core/json/SerialiseIncludeAttribute.h"

namespace Kestrune {

/// An include that writes and reads an enumeration member by its name rather than its number.
class SerialiseEnumerationAsStringAttribute : public SerialiseIncludeAttribute {
    ENGINE_REFLECTED(SerialiseEnumerationAsStringAttribute, SerialiseIncludeAttribute)
    static void Reflect(::Engine::TypeBuilder<SerialiseEnumerationAsStringAttribute>& builder);

public:
    explicit SerialiseEnumerationAsStringAttribute(std::string propertyName = {}, bool forceLowerCase = false)
        : Name(std::move(propertyName)), LowerCase(forceLowerCase) {}

    /// The member's name in the JSON when not empty.
    std::string Name;
    /// Write the member name in lower case.
    bool LowerCase;
};

} // namespace Kestrune
