#pragma once

#include <memory>

#include "framework/core/reflection/IReflectionTypeResult.h"

namespace Kestrune {

/// A question about the members of a type; AttributeHelper caches its answer per query object.
class IReflectionTypeQuery {
public:
    virtual ~IReflectionTypeQuery() = default;
    virtual const Engine::Type& objectType() const = 0;
    /// A new answer, computed now.
    virtual std::shared_ptr<IReflectionTypeResult> result() const = 0;
};

} // namespace Kestrune
