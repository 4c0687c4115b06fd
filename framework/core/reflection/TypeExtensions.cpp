/*
 * Answers member and type questions by filtering what the registry types report. The attribute
 * getters differ only in the member kind and in the carrying flag they give Filter, and the
 * serialisable getters share one rule in Serialisable. The type queries at the end use
 * assignability instead of attributes.
 */
#include "framework/core/reflection/TypeExtensions.h"

#include "framework/core/json/SerialiseIgnoreAttribute.h"
#include "framework/core/json/SerialiseIncludeAttribute.h"
#include "framework/core/json/SerialiseOptInAttribute.h"
#include "framework/core/reflection/LoadedTypes.h"

namespace Kestrune {

namespace {

using Engine::BindingFlags;
using Engine::Member;
using Engine::Type;

// Keeps the members whose carrying state equals the flag: true keeps carriers, false keeps the
// rest. The order is unchanged, and the vector is the caller's by-value copy.
std::vector<const Member*> Filter(std::vector<const Member*> members, const Type& attributeType, bool carrying) {
    std::erase_if(members, [&](const Member* member) { return member->HasAttribute(attributeType) != carrying; });
    return members;
}

// With public A marked include, public B unmarked and private c marked include, an opt-in class
// yields A, c and another class yields A, B, c. Keep Public and NonPublic out of extra, or the two
// searches overlap and can list a member twice.
std::vector<const Member*> Serialisable(const Type& objectType, BindingFlags extra, bool fields) {
    const auto find = [&](BindingFlags flags) { return fields ? objectType.GetFields(flags) : objectType.GetProperties(flags); };
    const Type& include = Engine::TypeOf<SerialiseIncludeAttribute>();
    const BindingFlags publicFlags = extra | BindingFlags::Instance | BindingFlags::Public;
    const BindingFlags nonPublicFlags = extra | BindingFlags::Instance | BindingFlags::NonPublic;
    std::vector<const Member*> result = objectType.HasAttribute(Engine::TypeOf<SerialiseOptInAttribute>(), true)
                                            ? Filter(find(publicFlags), include, true)
                                            : Filter(find(publicFlags), Engine::TypeOf<SerialiseIgnoreAttribute>(), false);
    // Non-public members need the include attribute in both modes; SerialiseIgnore is not
    // consulted for them.
    for (const Member* member : Filter(find(nonPublicFlags), include, true)) result.push_back(member);
    return result;
}

} // namespace

std::vector<const Member*> TypeExtensions::GetFieldsWithAttribute(const Type& objectType, const Type& attributeType, BindingFlags bindingFlags) {
    return Filter(objectType.GetFields(bindingFlags), attributeType, true);
}

std::vector<const Member*> TypeExtensions::GetFieldsWithoutAttribute(const Type& objectType, const Type& attributeType,
                                                                     BindingFlags bindingFlags) {
    return Filter(objectType.GetFields(bindingFlags), attributeType, false);
}

std::vector<const Member*> TypeExtensions::GetPropertiesWithAttribute(const Type& objectType, const Type& attributeType,
                                                                      BindingFlags bindingFlags) {
    return Filter(objectType.GetProperties(bindingFlags), attributeType, true);
}

std::vector<const Member*> TypeExtensions::GetPropertiesWithoutAttribute(const Type& objectType, const Type& attributeType,
                                                                         BindingFlags bindingFlags) {
    return Filter(objectType.GetProperties(bindingFlags), attributeType, false);
}

std::vector<const Member*> TypeExtensions::GetSerialisableFields(const Type& objectType, BindingFlags extraBindingFlags) {
    return Serialisable(objectType, extraBindingFlags, true);
}

std::vector<const Member*> TypeExtensions::GetSerialisableProperties(const Type& objectType, BindingFlags extraBindingFlags) {
    return Serialisable(objectType, extraBindingFlags, false);
}

std::vector<const Type*> TypeExtensions::GetTypesAssignableFrom(const Type& objectType, const Engine::Predicate<const Type*>& predicate) {
    std::vector<const Type*> result;
    // The candidate is on the left of the test, so this finds what objectType derives from, not
    // its subclasses. The predicate sees only types that passed.
    for (const Type* type : Detail::LoadedTypes())
        if (type->IsAssignableFrom(objectType) && (!predicate || predicate(type))) result.push_back(type);
    return result;
}

bool TypeExtensions::IsConcreteImplementation(const Type& objectType, const Type& baseType, bool includeGenerics) {
    // includeGenerics restricts classes only; a generic value type qualifies even when it is
    // false.
    const bool qualifies = (objectType.IsClass() && !objectType.IsAbstract() && (includeGenerics || !objectType.IsGenericType())) ||
                           objectType.IsValueType();
    if (!qualifies) return false;
    // For a class derived from Box<int>, the definition Box<> matches at the first step up, while
    // Box<int> itself as baseType gives false.
    if (baseType.IsGenericType()) {
        // Only the base-class chain counts, and a closed baseType is never a definition.
        for (const Type* base = objectType.BaseType(); base; base = base->BaseType())
            if (base->IsGenericType() && base->GenericTypeDefinition() == &baseType) return true;
        return false;
    }
    // Assignability includes the type itself, so here a concrete class counts as an implementation
    // of itself.
    return baseType.IsAssignableFrom(objectType);
}

} // namespace Kestrune
