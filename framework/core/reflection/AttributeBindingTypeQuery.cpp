/*
 * Packs a type, an attribute and binding flags into a query whose answer is lazy. result() does no
 * searching itself: it hands two lambdas to ReflectionTypeResult, which calls TypeExtensions when
 * fields or properties are enumerated.
 */
#include "framework/core/reflection/AttributeBindingTypeQuery.h"

#include "framework/core/reflection/ReflectionTypeResult.h"
#include "framework/core/reflection/TypeExtensions.h"

namespace Kestrune {

AttributeBindingTypeQuery::AttributeBindingTypeQuery(const Engine::Type& objectType, const Engine::Type& attribute,
                                                     Engine::BindingFlags flags)
    : BaseReflectionTypeQuery(objectType), attributeType(&attribute), bindingFlags(flags) {}

std::shared_ptr<AttributeBindingTypeQuery> AttributeBindingTypeQuery::Create(const Engine::Type& objectType,
                                                                             const Engine::Type& attributeType,
                                                                             Engine::BindingFlags bindingFlags) {
    return std::make_shared<AttributeBindingTypeQuery>(objectType, attributeType, bindingFlags);
}

std::shared_ptr<IReflectionTypeResult> AttributeBindingTypeQuery::result() const {
    // Copied into locals so that [=] captures these values and not this. Naming attributeType or
    // bindingFlags inside the lambdas would tie the result to the query's lifetime.
    const Engine::Type* type = &objectType();
    const Engine::Type* attribute = attributeType;
    const Engine::BindingFlags flags = bindingFlags;
    return std::make_shared<ReflectionTypeResult>(
        *type, [=] { return TypeExtensions::GetFieldsWithAttribute(*type, *attribute, flags); },
        [=] { return TypeExtensions::GetPropertiesWithAttribute(*type, *attribute, flags); });
}

} // namespace Kestrune
