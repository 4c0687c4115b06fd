#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <ranges>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/lang/Delegate.h"
#include "engine/lang/Type.h"

namespace Kestrune {

/// The types found by one query over the loaded types, each with a numeric id: 0, 1, 2, ... in
/// registration order, so ids are stable within one build.
class TypeImplementationHandler {
public:
    /// Every loaded type that is a concrete implementation of `typeToImplement`.
    static std::shared_ptr<TypeImplementationHandler> CreateForConcreteImplementations(const Engine::Type& typeToImplement,
                                                                                       bool includeGenerics);
    /// Every loaded type that carries `attributeType` (or a subclass of it), inherited included.
    static std::shared_ptr<TypeImplementationHandler> CreateForCustomAttribute(const Engine::Type& attributeType);

    /// The base type or attribute type the handler was built for.
    const Engine::Type* type;

    /// The types in id order.
    const std::vector<const Engine::Type*>& allTypes() const { return types_; }
    /// A new list of the types sorted by simple name in the culture's order (equal names in no fixed order).
    std::vector<const Engine::Type*> allTypesSortedByName() const;
    /// KeyNotFoundException for an unknown id.
    const Engine::Type& GetType(std::uint32_t id) const;
    /// KeyNotFoundException for a type the handler does not hold.
    std::uint32_t GetId(const Engine::Type& objectType) const;
    /// The types in id order for which the predicate holds, filtered as they are walked.
    auto FilterTypes(Engine::Func<const Engine::Type*, bool> predicate) const {
        return types_ | std::views::filter([predicate = std::move(predicate)](const Engine::Type* t) { return predicate(t); });
    }

    /// Culture string order (symbols, then digits, then letters ignoring case; lower case first on a tie).
    static int CompareNames(std::string_view a, std::string_view b);

private:
    TypeImplementationHandler(const Engine::Type& forType, const std::function<bool(const Engine::Type&)>& predicate);

    std::vector<const Engine::Type*> types_;
    std::unordered_map<std::uint32_t, const Engine::Type*> typesById;
    std::unordered_map<const Engine::Type*, std::uint32_t> idsByType;
};

} // namespace Kestrune
