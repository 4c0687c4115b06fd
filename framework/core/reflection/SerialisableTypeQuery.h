#pragma once

#include "framework/core/reflection/BaseReflectionTypeQuery.h"

namespace Kestrune {

/// The fields and properties of a type that count as serialisable (TypeExtensions).
class SerialisableTypeQuery : public BaseReflectionTypeQuery {
public:
    explicit SerialisableTypeQuery(const Engine::Type& objectType) : BaseReflectionTypeQuery(objectType) {}

    std::shared_ptr<IReflectionTypeResult> result() const override;
};

} // namespace Kestrune
