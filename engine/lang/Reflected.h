#pragma once
// The root of every class the type registry knows by its run-time type. A reflected class names
// itself and its base with ENGINE_REFLECTED and may declare
//     static void Reflect(Engine::TypeBuilder<Self>& builder);
// to list its members, attributes and constructors; being a member, Reflect may name private members.
// A class or interface names the interfaces it implements directly once, beside its C++ bases:
//     class DummyLocator : public IMutableLocator, public ILocator {
//         ENGINE_INTERFACES(IMutableLocator, ILocator);
// The registry reads them in that order; they are not inherited by subclasses.

#include <string>

#include "engine/lang/TypeOf.h"

namespace Engine {

template <typename T>
class TypeBuilder;

/// The interfaces of ENGINE_INTERFACES, in declaration order.
template <typename... Interfaces>
struct InterfaceList {};

/// Root of the reflected class hierarchy (C# System.Object).
class Reflected {
public:
    using ReflectedBase = void;
    using ReflectedSelf = Reflected;
    virtual ~Reflected() = default;

    /// The record of the most derived registered class of this object.
    virtual const Type& GetType() const { return TypeOf<Reflected>(); }
    /// C# `ToString()`: by default the full name of the run-time type.
    virtual std::string ToString() const;

    static const Type& StaticType() { return TypeOf<Reflected>(); }
};

} // namespace Engine

/// Declares a reflected class: its run-time type record and its registered base class.
#define ENGINE_REFLECTED(Self, Base)                                                        \
public:                                                                                     \
    using ReflectedBase = Base;                                                             \
    using ReflectedSelf = Self;                                                             \
    static const ::Engine::Type& StaticType() { return ::Engine::TypeOf<Self>(); }          \
    const ::Engine::Type& GetType() const override { return ::Engine::TypeOf<Self>(); }     \
                                                                                            \
private:                                                                                    \
    template <typename>                                                                     \
    friend class ::Engine::TypeBuilder;

/// Declares the interfaces a class implements directly (see the top of this header). It leaves the
/// access of the declarations around it unchanged.
#define ENGINE_INTERFACES(...)                 \
    template <typename>                         \
    friend class ::Engine::TypeBuilder;         \
    ::Engine::InterfaceList<__VA_ARGS__> ReflectedInterfaces() const
