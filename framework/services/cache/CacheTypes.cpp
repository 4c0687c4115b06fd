/*
 * Registers the cache manager, its nested grant, handle and operation types, and CacheUrl with the
 * reflection registry in one call.
 */
#include "engine/lang/Registry.h"
#include "framework/services/ServicesTypeLists.h"
#include "framework/services/cache/CacheManager.h"
#include "framework/services/cache/CacheUrl.h"

namespace Kestrune {

void RegisterCacheTypes(Engine::Registry& registry) {
    registry.Class<CacheManager>();
    registry.Interface<CacheManager::IFilePath>();
    registry.Class<CacheManager::FilePath>();
    registry.Class<CacheManager::GetPathHandle>();
    registry.Class<CacheManager::FilePathAsynchronousOperationFailure>();
    registry.Class<CacheManager::FilePathAsynchronousOperation<>>("Kestrune.CacheManager+FilePathAsynchronousOperation");
    // A template has no single C++ type to register, so the one-argument form is described by
    // name, kind and base; the entry above is its void specialisation, under a name without the
    // arity suffix.
    registry.GenericDefinition("Kestrune.CacheManager+FilePathAsynchronousOperation`1", Engine::TypeKind::Class,
                               {.baseFullName = "Kestrune.CacheManager+FilePathAsynchronousOperationFailure", .isAbstract = false});
    registry.Class<CacheUrl>();
}

} // namespace Kestrune
