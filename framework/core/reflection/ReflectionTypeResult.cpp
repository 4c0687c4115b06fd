/*
 * Stores the two filters unrun and calls one for each enumeration. The loops walk a vector
 * returned by value, so the search has finished before the callback sees its first member.
 */
#include "framework/core/reflection/ReflectionTypeResult.h"

#include <utility>

namespace Kestrune {

ReflectionTypeResult::ReflectionTypeResult(const Engine::Type& objectType, MemberQuery fields, MemberQuery properties)
    : objectType_(&objectType), fields_(std::move(fields)), properties_(std::move(properties)) {}

void ReflectionTypeResult::ForeachField(const Engine::Action<const Engine::Member*>& onField) const {
    for (const Engine::Member* field : fields()) onField(field);
}

void ReflectionTypeResult::ForeachProperty(const Engine::Action<const Engine::Member*>& onProperty) const {
    for (const Engine::Member* property : properties()) onProperty(property);
}

} // namespace Kestrune
