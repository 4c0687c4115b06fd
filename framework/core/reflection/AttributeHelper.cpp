/*
 * Looks up or fills the cache under one lock, held while result() runs, so result() must not
 * re-enter.
 */
#include "framework/core/reflection/AttributeHelper.h"

namespace Kestrune {

std::shared_ptr<IReflectionTypeResult> AttributeHelper::GetReflectionTypeResult(const std::shared_ptr<IReflectionTypeQuery>& query) {
    const std::lock_guard lock(mutex_);
    auto& stored = reflectionTypeResultsByQuery[query];
    if (!stored) stored = query->result();
    return stored;
}

} // namespace Kestrune
