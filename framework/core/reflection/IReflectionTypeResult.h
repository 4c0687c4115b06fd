#pragma once

#include <vector>

#include "engine/lang/Delegate.h"
#include "engine/lang/Type.h"

namespace Kestrune {

/// The members a reflection query found on a type.
class IReflectionTypeResult {
public:
    virtual ~IReflectionTypeResult() = default;
    virtual const Engine::Type& objectType() const = 0;
    /// The fields, filtered again at every call.
    virtual std::vector<const Engine::Member*> fields() const = 0;
    /// The properties, filtered again at every call.
    virtual std::vector<const Engine::Member*> properties() const = 0;
    virtual void ForeachField(const Engine::Action<const Engine::Member*>& onField) const = 0;
    virtual void ForeachProperty(const Engine::Action<const Engine::Member*>& onProperty) const = 0;
};

} // namespace Kestrune
