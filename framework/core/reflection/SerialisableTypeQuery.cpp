/*
 * Defers both serialisable-member searches until the result is enumerated. The lambdas capture the
 * type pointer rather than the query, so a result can outlive its query.
 */
#include "framework/core/reflection/SerialisableTypeQuery.h"

#include "framework/core/reflection/ReflectionTypeResult.h"
#include "framework/core/reflection/TypeExtensions.h"

namespace Kestrune {

std::shared_ptr<IReflectionTypeResult> SerialisableTypeQuery::result() const {
    const Engine::Type* type = &objectType();
    return std::make_shared<ReflectionTypeResult>(
        *type, [type] { return TypeExtensions::GetSerialisableFields(*type); },
        [type] { return TypeExtensions::GetSerialisableProperties(*type); });
}

} // namespace Kestrune
