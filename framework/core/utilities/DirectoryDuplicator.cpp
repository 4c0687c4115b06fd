/*
 * Registers the authored duplicateSelf flag, the only field this marker component adds.
 */
#include "framework/core/utilities/DirectoryDuplicator.h"

#include "engine/lang/Registry.h"

namespace Kestrune {

void DirectoryDuplicator::Reflect(Engine::TypeBuilder<DirectoryDuplicator>& builder) {
    builder.Field("duplicateSelf", &DirectoryDuplicator::duplicateSelf);
}

} // namespace Kestrune
