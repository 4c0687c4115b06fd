#pragma once

#include <vector>

#include "engine/lang/Delegate.h"
#include "engine/lang/Type.h"
#include "engine/lang/TypeOf.h"

namespace Kestrune {

/// Member and type queries on registry types.
class TypeExtensions {
public:
    TypeExtensions() = delete;

    /// The fields found with `bindingFlags` that carry `attributeType` or a subclass of it.
    static std::vector<const Engine::Member*> GetFieldsWithAttribute(const Engine::Type& objectType, const Engine::Type& attributeType,
                                                                     Engine::BindingFlags bindingFlags);
    template <typename TAttribute>
    static std::vector<const Engine::Member*> GetFieldsWithAttribute(const Engine::Type& objectType, Engine::BindingFlags bindingFlags) {
        return GetFieldsWithAttribute(objectType, Engine::TypeOf<TAttribute>(), bindingFlags);
    }
    /// The fields found with `bindingFlags` that do not carry `attributeType` (nor a subclass of it).
    static std::vector<const Engine::Member*> GetFieldsWithoutAttribute(const Engine::Type& objectType, const Engine::Type& attributeType,
                                                                        Engine::BindingFlags bindingFlags);
    template <typename TAttribute>
    static std::vector<const Engine::Member*> GetFieldsWithoutAttribute(const Engine::Type& objectType, Engine::BindingFlags bindingFlags) {
        return GetFieldsWithoutAttribute(objectType, Engine::TypeOf<TAttribute>(), bindingFlags);
    }
    /// The properties found with `bindingFlags` that carry `attributeType` or a subclass of it.
    static std::vector<const Engine::Member*> GetPropertiesWithAttribute(const Engine::Type& objectType, const Engine::Type& attributeType,
                                                                         Engine::BindingFlags bindingFlags);
    template <typename TAttribute>
    static std::vector<const Engine::Member*> GetPropertiesWithAttribute(const Engine::Type& objectType, Engine::BindingFlags bindingFlags) {
        return GetPropertiesWithAttribute(objectType, Engine::TypeOf<TAttribute>(), bindingFlags);
    }
    /// The properties found with `bindingFlags` that do not carry `attributeType` (nor a subclass of it).
    static std::vector<const Engine::Member*> GetPropertiesWithoutAttribute(const Engine::Type& objectType,
                                                                            const Engine::Type& attributeType,
                                                                            Engine::BindingFlags bindingFlags);
    template <typename TAttribute>
    static std::vector<const Engine::Member*> GetPropertiesWithoutAttribute(const Engine::Type& objectType,
                                                                            Engine::BindingFlags bindingFlags) {
        return GetPropertiesWithoutAttribute(objectType, Engine::TypeOf<TAttribute>(), bindingFlags);
    }

    /// The fields that count as serialisable: of an opt-in class the public ones with an include
    /// attribute, otherwise the public ones without SerialiseIgnore; then the non-public ones with an
    /// include attribute. `extraBindingFlags` widens both searches (Static, ...).
    static std::vector<const Engine::Member*> GetSerialisableFields(const Engine::Type& objectType,
                                                                    Engine::BindingFlags extraBindingFlags = Engine::BindingFlags::Default);
    /// The same rule for properties.
    static std::vector<const Engine::Member*> GetSerialisableProperties(
        const Engine::Type& objectType, Engine::BindingFlags extraBindingFlags = Engine::BindingFlags::Default);

    /// Every loaded type that `objectType` can be assigned to (its classes, its interfaces, itself,
    /// System.Object) and for which `predicate` holds when one is given; in registration order.
    static std::vector<const Engine::Type*> GetTypesAssignableFrom(const Engine::Type& objectType,
                                                                   const Engine::Predicate<const Engine::Type*>& predicate = nullptr);

    /// Whether `objectType` is a concrete implementation of `baseType`: a class that is not abstract
    /// (and not generic unless `includeGenerics`) or a value type; against a generic `baseType`, one of
    /// its base classes (not itself, not its interfaces) must be constructed from that very
    /// definition; otherwise `baseType` must be assignable from it.
    static bool IsConcreteImplementation(const Engine::Type& objectType, const Engine::Type& baseType, bool includeGenerics);
};

} // namespace Kestrune
