/*
 * Keeps what an attribute search needs until result() is called. The templated Create looks up the
 * registry type of TAttribute and forwards to the other overload.
 */
#pragma once

#include <memory>

#include "engine/lang/TypeOf.h"
#include "framework/core/reflection/BaseReflectionTypeQuery.h"

namespace Kestrune {

/// The fields and properties of a type, found with binding flags, that carry an attribute.
class AttributeBindingTypeQuery : public BaseReflectionTypeQuery {
public:
    AttributeBindingTypeQuery(const Engine::Type& objectType, const Engine::Type& attributeType, Engine::BindingFlags bindingFlags);

    static std::shared_ptr<AttributeBindingTypeQuery> Create(const Engine::Type& objectType, const Engine::Type& attributeType,
                                                             Engine::BindingFlags bindingFlags);
    template <typename TAttribute>
    static std::shared_ptr<AttributeBindingTypeQuery> Create(const Engine::Type& objectType, Engine::BindingFlags bindingFlags) {
        return Create(objectType, Engine::TypeOf<TAttribute>(), bindingFlags);
    }

    std::shared_ptr<IReflectionTypeResult> result() const override;

    // Kept by address, like the object type in the base class, so the Type must outlive this query
    // and its results.
    const Engine::Type* attributeType;
    Engine::BindingFlags bindingFlags;
};

} // namespace Kestrune
