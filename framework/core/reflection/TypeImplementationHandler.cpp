/*
 * Filters the loaded types once, at construction, and gives each match a dense number that can be
 * turned back into the type. The two factories differ in the predicate they pass to the
 * constructor, which fills a list and two lookup maps together. No method changes these tables
 * afterwards, and sorting by name works on a copy, so ids and list positions stay in step.
 */
#include "framework/core/reflection/TypeImplementationHandler.h"

#include <algorithm>

#include "engine/lang/Exception.h"
#include "engine/lang/Text.h"
#include "framework/core/reflection/LoadedTypes.h"
#include "framework/core/reflection/TypeExtensions.h"

namespace Kestrune {

namespace {

// Primary weight of a character: its class, then the character (letters folded to lower case).
std::pair<int, int> PrimaryWeight(unsigned char c) {
    // Folding here makes 'A' and 'a' both weigh {2, 97}, so they tie until the case pass in
    // CompareNames.
    if (c >= 'A' && c <= 'Z') return {2, c - 'A' + 'a'};
    if (c >= 'a' && c <= 'z') return {2, c};
    if (c >= '0' && c <= '9') return {1, c};
    if (c >= 0x80) return {3, c};
    return {0, c};
}

} // namespace

int TypeImplementationHandler::CompareNames(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto wa = PrimaryWeight(static_cast<unsigned char>(a[i]));
        const auto wb = PrimaryWeight(static_cast<unsigned char>(b[i]));
        if (wa != wb) return wa < wb ? -1 : 1;
    }
    // Length is settled before case: "Ab" sorts before "abc" because it is shorter, although its
    // capital would lose the case pass below.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = 0; i < common; ++i) {
        if (a[i] == b[i]) continue;
        // Equal weights with different bytes can only be the two cases of one letter, so looking
        // at a alone decides: "ab" gives -1 against "Ab".
        const bool lowerA = a[i] >= 'a' && a[i] <= 'z';
        return lowerA ? -1 : 1;
    }
    return 0;
}

TypeImplementationHandler::TypeImplementationHandler(const Engine::Type& forType,
                                                     const std::function<bool(const Engine::Type&)>& predicate)
    : type(&forType) {
    for (const Engine::Type* candidate : Detail::LoadedTypes()) {
        if (!predicate(*candidate)) continue;
        // Read before push_back, so the id equals the candidate's index in types_: 0 for the first
        // match, 1 for the second.
        const auto id = static_cast<std::uint32_t>(types_.size());
        types_.push_back(candidate);
        typesById.emplace(id, candidate);
        idsByType.emplace(candidate, id);
    }
}

std::shared_ptr<TypeImplementationHandler> TypeImplementationHandler::CreateForConcreteImplementations(const Engine::Type& typeToImplement,
                                                                                                       bool includeGenerics) {
    // Capturing by reference works because the constructor runs the predicate before it returns
    // and does not keep it. Plain new is used since std::make_shared cannot reach a private
    // constructor.
    return std::shared_ptr<TypeImplementationHandler>(new TypeImplementationHandler(typeToImplement, [&](const Engine::Type& candidate) {
        return TypeExtensions::IsConcreteImplementation(candidate, typeToImplement, includeGenerics);
    }));
}

std::shared_ptr<TypeImplementationHandler> TypeImplementationHandler::CreateForCustomAttribute(const Engine::Type& attributeType) {
    return std::shared_ptr<TypeImplementationHandler>(new TypeImplementationHandler(
        attributeType, [&](const Engine::Type& candidate) { return candidate.HasAttribute(attributeType, true); }));
}

std::vector<const Engine::Type*> TypeImplementationHandler::allTypesSortedByName() const {
    std::vector<const Engine::Type*> sorted = types_;
    // The sort is stable, so types that share a simple name keep their id order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Engine::Type* a, const Engine::Type* b) { return CompareNames(a->Name(), b->Name()) < 0; });
    return sorted;
}

const Engine::Type& TypeImplementationHandler::GetType(std::uint32_t id) const {
    auto found = typesById.find(id);
    if (found == typesById.end())
        throw Engine::KeyNotFoundException("The given key '" + Engine::Text::ToString(id) + "' was not present in the dictionary.");
    return *found->second;
}

std::uint32_t TypeImplementationHandler::GetId(const Engine::Type& objectType) const {
    // The lookup is by the address of the Type record, not by its name.
    auto found = idsByType.find(&objectType);
    if (found == idsByType.end())
        throw Engine::KeyNotFoundException("The given key '" + objectType.FullName() + "' was not present in the dictionary.");
    return found->second;
}

} // namespace Kestrune
