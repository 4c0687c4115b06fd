#pragma once

#include "framework/core/reflection/IReflectionTypeQuery.h"

namespace Kestrune {

/// A query about one type, set once by the constructor.
class BaseReflectionTypeQuery : public IReflectionTypeQuery {
public:
    explicit BaseReflectionTypeQuery(const Engine::Type& objectType) : objectType_(&objectType) {}

    const Engine::Type& objectType() const override { return *objectType_; }

private:
    const Engine::Type* objectType_;
};

} // namespace Kestrune
