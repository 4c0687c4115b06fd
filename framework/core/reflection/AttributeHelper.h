#pragma once

#include <memory>
#include <mutex>
#include <unordered_map>

#include "framework/core/reflection/IReflectionTypeQuery.h"

namespace Kestrune {

/// Caches reflection results per query object (by identity), for the whole run.
class AttributeHelper {
public:
    AttributeHelper() = delete;

    /// The result stored for this very query object, or its result computed and stored now. The
    /// cache keeps the query alive, so its identity is never reused.
    static std::shared_ptr<IReflectionTypeResult> GetReflectionTypeResult(const std::shared_ptr<IReflectionTypeQuery>& query);

    static inline std::unordered_map<std::shared_ptr<IReflectionTypeQuery>, std::shared_ptr<IReflectionTypeResult>>
        reflectionTypeResultsByQuery;

private:
    static inline std::mutex mutex_;
};

} // namespace Kestrune
