#pragma once

#include <functional>

#include "framework/core/reflection/IReflectionTypeResult.h"

namespace Kestrune {

/// A type with the member filters given to it, run again at every enumeration.
class ReflectionTypeResult : public IReflectionTypeResult {
public:
    /// A member filter over the type, run when the members are asked for.
    using MemberQuery = std::function<std::vector<const Engine::Member*>()>;

    ReflectionTypeResult(const Engine::Type& objectType, MemberQuery fields, MemberQuery properties);

    const Engine::Type& objectType() const override { return *objectType_; }
    std::vector<const Engine::Member*> fields() const override { return fields_(); }
    std::vector<const Engine::Member*> properties() const override { return properties_(); }
    void ForeachField(const Engine::Action<const Engine::Member*>& onField) const override;
    void ForeachProperty(const Engine::Action<const Engine::Member*>& onProperty) const override;

private:
    const Engine::Type* objectType_;
    MemberQuery fields_;
    MemberQuery properties_;
};

} // namespace Kestrune
