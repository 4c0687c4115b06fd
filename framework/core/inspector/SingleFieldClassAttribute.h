#pragma once

#include <string>
#include <utility>

#include "framework/core/inspector/PropertyAttribute.h"

namespace Kestrune {

/// Edits a field of a class type as that class's one field named here.
class SingleFieldClassAttribute : public PropertyAttribute {
    ENGINE_REFLECTED(SingleFieldClassAttribute, PropertyAttribute)
    static void Reflect(::Engine::TypeBuilder<SingleFieldClassAttribute>& builder);

public:
    explicit SingleFieldClassAttribute(std::string singleFieldName) : fieldName(std::move(singleFieldName)) {}

    std::string fieldName;
};

} // namespace Kestrune
