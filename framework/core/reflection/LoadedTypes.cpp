/*
 * Walks the current registry again at each call and caches nothing; a generic type passes only as
 * its open definition.
 */
#include "framework/core/reflection/LoadedTypes.h"

#include "engine/lang/Registry.h"

namespace Kestrune::Detail {

std::vector<const Engine::Type*> LoadedTypes() {
    std::vector<const Engine::Type*> types;
    for (const Engine::Type* type : Engine::Registry::Current().AllTypes())
        if (!type->IsGenericType() || type->IsGenericTypeDefinition()) types.push_back(type);
    return types;
}

} // namespace Kestrune::Detail
