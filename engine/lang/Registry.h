#pragma once
// The type registry: the platform's run-time type information. Each library lists its types in one
// function, Register<Library>Types(Registry&), split into one function per folder and called in a
// fixed order by the executable and by each test main; Seal() then resolves and checks the records
// once and freezes them. Registration order stands for "assemblies in load order, then their type
// lists".
//
// One line per class: registry.Class<T>(). Its base comes from ENGINE_REFLECTED, its interfaces from
// ENGINE_INTERFACES beside its C++ bases, and its members, attributes and constructors from
// T::Reflect(TypeBuilder<T>&) when it declares one. Enumerations list their names only:
// registry.Enum<E>(ENGINE_ENUM_NAMES(Off, Auto, On)), the values being E::Off and so on.
//
// Names. A registered name is derived from the C++ name: namespaces and classes are joined with '.',
// except that a class nested in a registered class follows it with '+'
// (Kestrune::Execution::UpdateCollection -> "Kestrune.Execution.UpdateCollection",
// Kestrune::DebugLogging::CategoryAttribute -> "Kestrune.DebugLogging+CategoryAttribute"). Seal()
// settles derived names, so an owner may be registered after the classes nested in it. A name typed
// by hand is checked by Seal() against the derived one:
//   - Class<T>(OwnName("...")): a name that differs on purpose (Kestrune::SceneManagement::IScene is
//     "Kestrune.SceneManager+IScene"); reported when it merely repeats the derived name.
//   - Class<T>("..."): a name for a type whose C++ name gives none (template instantiations, classes
//     in unnamed namespaces or functions), or a fixture's name outside its C++ namespace
//     ("Test.Probe" for DataTesting::Probe). Seal() reports it when it repeats the derived name, and
//     when it differs from it under the same outermost namespace ("Kestrune.Execution.UpdateColection"
//     for Kestrune::Execution::UpdateCollection): a deliberate difference there takes OwnName.
//
// Collections (vector, set, map, optional) and shared pointers need no registration: their records
// are made on demand, also after Seal() (Ensure<T>()), so a JSON read into a dictionary type that no
// registered member mentions still finds its record. Such late records are structural, fully built
// before they are published, kept in a table of their own behind a lock, and not part of AllTypes().
//
// This header holds the registry and its builders (TypeBuilder, MemberBuilder), which are one piece.

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/lang/Attribute.h"
#include "engine/lang/Type.h"

namespace Engine {

template <typename T>
class TypeBuilder;

namespace Detail {

template <typename T>
concept HasReflectedBase = requires { typename T::ReflectedBase; };

template <typename T>
concept SequenceLike = requires(T t, typename T::value_type v) {
    typename T::value_type;
    t.push_back(v);
    t.begin();
    t.clear();
} && !std::is_same_v<T, std::string>;

template <typename T>
concept DictionaryLike = requires(T t) {
    typename T::key_type;
    typename T::mapped_type;
    t.begin();
    t.clear();
};

template <typename T>
concept SetLike = requires(T t, typename T::key_type k) {
    typename T::key_type;
    t.insert(k);
    t.begin();
    t.clear();
} && !DictionaryLike<T>;

template <typename T>
concept Collection = SequenceLike<T> || DictionaryLike<T> || SetLike<T>;

template <typename T>
concept EqualityComparable = requires(const T& a, const T& b) {
    { a == b } -> std::convertible_to<bool>;
};

template <typename T>
concept HasToString = requires(const T& a) {
    { a.ToString() } -> std::convertible_to<std::string>;
};

/// Whether a C++ slot of type T can hold C#'s null (Value, shared pointers, optionals, engine references).
template <typename T>
inline constexpr bool AcceptsNull = std::is_same_v<T, Value> || IsSharedPtr<T>::value || IsOptional<T>::value || HasBoxing<T>;

template <typename T>
const T* Restore(const void* instance) {
    if constexpr (std::is_base_of_v<Reflected, T>) return static_cast<const T*>(static_cast<const Reflected*>(instance));
    else return static_cast<const T*>(instance);
}

template <typename T>
T* Restore(void* instance) {
    if constexpr (std::is_base_of_v<Reflected, T>) return static_cast<T*>(static_cast<Reflected*>(instance));
    else return static_cast<T*>(instance);
}

template <typename T>
struct MemberPointerTraits;
template <typename C, typename M>
struct MemberPointerTraits<M C::*> {
    using Class = C;
    using Member = M;
};

template <typename R>
using Stored = std::remove_cvref_t<R>;

/// The class that declared ReflectedInterfaces (ENGINE_INTERFACES) and its list.
template <typename Pointer>
struct DeclaredInterfaces;
template <typename C, typename... I>
struct DeclaredInterfaces<InterfaceList<I...> (C::*)() const> {
    using Owner = C;
    using List = InterfaceList<I...>;
};

/// A new boxed instance: classes and structs are boxed through a shared copy, primitives by value.
/// A class with a static `MakeShared<T>()` (engine components: their per-class pools) allocates its
/// default instances there.
template <typename T, typename... Args>
Value Construct(Args&&... args) {
    if constexpr (sizeof...(Args) == 0 && requires { T::template MakeShared<T>(); }) return Value::From(T::template MakeShared<T>());
    else if constexpr (std::is_class_v<T>) return Value::From(std::make_shared<T>(std::forward<Args>(args)...));
    else return Value::From(T(std::forward<Args>(args)...));
}

} // namespace Detail

/// A registered name typed by hand that differs from the derived one on purpose (see the top of this header).
struct OwnName {
    explicit OwnName(std::string name) : fullName(std::move(name)) {}
    std::string fullName;
};

/// One enumeration member of ENGINE_ENUM_NAMES.
template <typename E>
struct EnumEntry {
    std::string_view name;
    E value;
};

/// The members of an enumeration by name (made by ENGINE_ENUM_NAMES): `list(tag)` gives EnumEntry<E>s
/// for the enumeration E of `tag`'s Type.
template <typename List>
struct EnumNames {
    List list;
};
template <typename List>
EnumNames(List) -> EnumNames<List>;

template <typename E>
struct EnumTag {
    using Type = E;
};

/// What a generic definition derives from and whether it is abstract (Registry::GenericDefinition).
struct GenericDefinitionOptions {
    /// Full name of the base class: a registered class or another generic definition (an open
    /// `D<T> : B<T>` names "B`1"); resolved at Seal(). Empty: System.Object for classes.
    std::string baseFullName;
    bool isAbstract = false;
};

/// The type registry. See the top of this header.
class Registry {
public:
    Registry();
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;
    ~Registry();

    /// The registry of the process, filled by the executable's or test main's registration lists.
    static Registry& Global();
    /// The registry that TypeOf<T>() and GetType() read: Global() unless a Scope is active.
    static Registry& Current();

    /// Makes another registry current while it lives (tests with fixture classes of their own).
    class Scope {
    public:
        explicit Scope(Registry& registry);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Registry* previous_;
    };

    /// Registers a class (reflected or plain) and runs its Reflect when it has one. The name is derived
    /// from the C++ name, or typed (see the top of this header).
    template <typename T>
    TypeBuilder<T> Class() {
        return ClassNamed<T>(DerivedName<T>());
    }
    template <typename T>
    TypeBuilder<T> Class(OwnName name) {
        return ClassNamed<T>(Named(std::move(name)));
    }
    template <typename T>
    TypeBuilder<T> Class(std::string fullName) {
        return ClassNamed<T>(Named(std::move(fullName)));
    }
    /// Registers a value type and runs its Reflect when it has one.
    template <typename T>
    TypeBuilder<T> Struct() {
        return StructNamed<T>(DerivedName<T>());
    }
    template <typename T>
    TypeBuilder<T> Struct(OwnName name) {
        return StructNamed<T>(Named(std::move(name)));
    }
    template <typename T>
    TypeBuilder<T> Struct(std::string fullName) {
        return StructNamed<T>(Named(std::move(fullName)));
    }
    /// Registers an interface (an abstract C++ class).
    template <typename T>
    TypeBuilder<T> Interface() {
        return InterfaceNamed<T>(DerivedName<T>());
    }
    template <typename T>
    TypeBuilder<T> Interface(OwnName name) {
        return InterfaceNamed<T>(Named(std::move(name)));
    }
    template <typename T>
    TypeBuilder<T> Interface(std::string fullName) {
        return InterfaceNamed<T>(Named(std::move(fullName)));
    }
    /// Registers an enumeration with its members in declaration order (ENGINE_ENUM_NAMES).
    template <typename E, typename List>
        requires std::is_enum_v<E>
    TypeBuilder<E> Enum(EnumNames<List> names) {
        return EnumNamed<E>(DerivedName<E>(), Entries<E>(names));
    }
    template <typename E, typename List>
        requires std::is_enum_v<E>
    TypeBuilder<E> Enum(OwnName name, EnumNames<List> names) {
        return EnumNamed<E>(Named(std::move(name)), Entries<E>(names));
    }
    template <typename E, typename List>
        requires std::is_enum_v<E>
    TypeBuilder<E> Enum(std::string fullName, EnumNames<List> names) {
        return EnumNamed<E>(Named(std::move(fullName)), Entries<E>(names));
    }
    /// Registers an enumeration whose members are listed with their values.
    template <typename E>
        requires std::is_enum_v<E>
    TypeBuilder<E> Enum(std::string fullName, std::initializer_list<std::pair<std::string_view, E>> members) {
        return EnumNamed<E>(Named(std::move(fullName)), std::vector<std::pair<std::string_view, E>>(members));
    }
    /// Registers an open generic definition ("Kestrune.Collections.Generic.DeferredList`1"): no C++
    /// type and no factory.
    Type& GenericDefinition(std::string fullName, TypeKind kind = TypeKind::Class, GenericDefinitionOptions options = {});
    /// Registers another C++ type as a name for an existing record (long long for System.Int64).
    template <typename T>
    void Alias(const Type& type);

    /// The record of T, creating it for collections, optionals and shared pointers (also after Seal(),
    /// safely from any thread); for anything else T must be registered (KeyNotFoundException otherwise).
    template <typename T>
    const Type& Ensure();

    /// Resolves bases, interfaces, member and parameter types, checks the records (unique full
    /// names, attribute rules, no factory on abstract types) and freezes the registry. Throws
    /// InvalidOperationException listing every problem.
    void Seal();
    bool IsSealed() const { return sealed_; }

    /// The record of a C++ type, or null; after Seal() also the late structural records.
    const Type* Find(std::type_index type) const;
    /// KeyNotFoundException("The type <name> is not registered.") when absent.
    const Type& Get(std::type_index type) const;
    template <typename T>
    const Type& Get() const {
        return Get(typeid(T));
    }
    /// The record of an exact full name, or null; after Seal() also the late structural records.
    const Type* FindByName(std::string_view fullName) const;
    /// Every record made before Seal(), in registration order.
    const std::vector<const Type*>& AllTypes() const { return order_; }

    // Builtin records.
    const Type& ObjectType() const { return *objectType_; }
    const Type& AttributeType() const { return *attributeType_; }

private:
    template <typename>
    friend class TypeBuilder;

    /// A registered name and where it came from (a derived one starts as the demangled C++ name).
    struct Naming {
        std::string fullName;
        Type::NameOrigin origin;
    };
    template <typename T>
    static Naming DerivedName() {
        return {CppTypeName(typeid(T)), Type::NameOrigin::Derived};
    }
    static Naming Named(OwnName name) { return {std::move(name.fullName), Type::NameOrigin::Own}; }
    static Naming Named(std::string name) { return {std::move(name), Type::NameOrigin::Typed}; }
    template <typename E, typename List>
    static std::vector<std::pair<std::string_view, E>> Entries(const EnumNames<List>& names) {
        std::vector<std::pair<std::string_view, E>> members;
        for (const EnumEntry<E>& entry : names.list(EnumTag<E>{})) members.emplace_back(entry.name, entry.value);
        return members;
    }
    template <typename T>
    TypeBuilder<T> ClassNamed(Naming naming);
    template <typename T>
    TypeBuilder<T> StructNamed(Naming naming);
    template <typename T>
    TypeBuilder<T> InterfaceNamed(Naming naming);
    template <typename E>
    TypeBuilder<E> EnumNamed(Naming naming, const std::vector<std::pair<std::string_view, E>>& members);

    /// A record named by `naming`: a derived name starts from the C++ name and is settled now and again at Seal().
    Type& NewType(Naming naming, TypeKind kind, std::type_index cppType);
    /// The name derived from a C++ name with the records registered so far; empty when it gives none.
    std::string DeriveName(const std::string& cppName) const;
    /// Settles derived names and collects the problems of typed ones.
    void SettleNames(std::vector<std::string>& problems);
    Type& NewType(std::string fullName, TypeKind kind, std::type_index cppType);
    /// A record not yet visible to lookups; Publish() makes it so.
    static std::unique_ptr<Type> MakeType(std::string fullName, TypeKind kind, std::type_index cppType);
    /// Before Seal: enters the record in registration order. After Seal: resolves what Seal() would
    /// and enters it in the late table (or returns the record another thread published first).
    Type& Publish(std::unique_ptr<Type> type);
    friend class Type;
    void CheckNotSealed() const;
    template <typename T>
    void RegisterPrimitive(const char* fullName, Value::Kind kind);
    template <typename T>
    Type& NewCollectionType();
    /// A record of T, the generic `definition` over the one argument E ("System.Nullable`1[E]").
    template <typename T, typename E>
    std::unique_ptr<Type> MakeGenericOfOne(std::string_view definition, TypeKind kind, CollectionKind collection);
    /// A record of the set or list T of E, visited in the container's order.
    template <typename T, typename E>
    std::unique_ptr<Type> MakeElementCollectionType(std::string_view definition, CollectionKind collection);
    template <typename T>
    static void AddDefaultConstructor(Type& type);
    template <typename T>
    static void AddValueSemantics(Type& type);
    /// Finishes a class or struct record: its constructors and value semantics, then T's own Reflect.
    template <typename T>
    TypeBuilder<T> Complete(Type& type);

    std::vector<std::unique_ptr<Type>> types_;
    std::vector<const Type*> order_;
    std::unordered_map<std::type_index, Type*> byCpp_;
    std::unordered_map<std::string, Type*> byName_;
    // The demangled C++ names of the records, for deriving nested names.
    std::unordered_set<std::string> cppNames_;
    const Type* objectType_ = nullptr;
    const Type* attributeType_ = nullptr;
    bool sealed_ = false;
    bool sealing_ = false;

    // Structural records made after Seal(); the tables above stay read-only.
    mutable std::shared_mutex lateMutex_;
    std::vector<std::unique_ptr<Type>> lateTypes_;
    std::unordered_map<std::type_index, Type*> lateByCpp_;
    std::unordered_map<std::string, Type*> lateByName_;
};

/// Chains the settings of one member while a type is built.
class MemberBuilder {
public:
    explicit MemberBuilder(Member& member) : member_(&member) {}
    MemberBuilder& Public() { return SetVisibility(Visibility::Public); }
    MemberBuilder& Protected() { return SetVisibility(Visibility::Protected); }
    MemberBuilder& Internal() { return SetVisibility(Visibility::Internal); }
    MemberBuilder& Private() { return SetVisibility(Visibility::Private); }
    /// Properties: the setter's own visibility (C# `public int X { get; private set; }`).
    MemberBuilder& SetterVisibility(Visibility visibility);
    /// Stored in data files (a public field is by default; a non-public one only when marked).
    MemberBuilder& Stored(bool stored = true);
    /// A C# readonly field.
    MemberBuilder& ReadOnly();
    /// Attaches an attribute instance.
    MemberBuilder& With(std::shared_ptr<const Attribute> attribute);
    template <typename A, typename... Args>
    MemberBuilder& With(Args&&... args) {
        return With(std::make_shared<const A>(std::forward<Args>(args)...));
    }

private:
    MemberBuilder& SetVisibility(Visibility visibility);
    Member* member_;
    bool storedExplicit_ = false;
};

/// Fills the record of T: members, attributes, interfaces, constructors.
template <typename T>
class TypeBuilder {
public:
    TypeBuilder(Registry& registry, Type& type) : registry_(&registry), type_(&type) {}

    Type& Record() const { return *type_; }

    /// Runs T::Reflect when T declares one (it may be private: the builder is T's friend).
    void RunReflect() {
        if constexpr (requires(TypeBuilder<T>& b) { T::Reflect(b); }) T::Reflect(*this);
    }
    /// Enters the interfaces of T's own ENGINE_INTERFACES (not a base class's).
    void AddDeclaredInterfaces() {
        if constexpr (requires { &T::ReflectedInterfaces; }) {
            using Declared = Detail::DeclaredInterfaces<decltype(&T::ReflectedInterfaces)>;
            if constexpr (std::is_same_v<typename Declared::Owner, T>) AddInterfaces(typename Declared::List{});
        }
    }

    /// The base class, when it is not the one ENGINE_REFLECTED names.
    template <typename B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>, "Base must be a base class of the type");
        type_->baseCpp_ = std::type_index(typeid(B));
        return *this;
    }
    /// An interface the type implements directly (once, however often it is named).
    template <typename I>
    TypeBuilder& Implements() {
        static_assert(std::is_base_of_v<I, T>, "the type must derive from the interface");
        if (std::find(type_->interfaceCpp_.begin(), type_->interfaceCpp_.end(), std::type_index(typeid(I))) ==
            type_->interfaceCpp_.end())
            type_->interfaceCpp_.emplace_back(typeid(I));
        return *this;
    }
    /// An abstract C# class that C++ can still construct.
    TypeBuilder& Abstract() {
        type_->abstract_ = true;
        type_->constructors_.clear();
        return *this;
    }
    /// An enumeration used as a set of flags.
    TypeBuilder& FlagsEnum() {
        type_->flagsEnum_ = true;
        return *this;
    }
    /// This type is a constructed generic type of the named definition with the given arguments.
    template <typename... Args>
    TypeBuilder& GenericOf(std::string definitionFullName) {
        type_->genericDefinitionName_ = std::move(definitionFullName);
        (type_->ensureGenericArguments_.push_back([](Registry& r) { return &r.Ensure<Args>(); }), ...);
        return *this;
    }
    /// Attaches an attribute instance to the type.
    TypeBuilder& With(std::shared_ptr<const Attribute> attribute) {
        type_->attributes_.push_back(std::move(attribute));
        return *this;
    }
    template <typename A, typename... Args>
    TypeBuilder& With(Args&&... args) {
        return With(std::make_shared<const A>(std::forward<Args>(args)...));
    }

    /// The parameterless constructor's visibility (C# classes with a non-public one).
    TypeBuilder& DefaultConstructor(Visibility visibility) {
        for (auto& c : type_->constructors_)
            if (c->parameterCppTypes_.empty()) c->visibility_ = visibility;
        return *this;
    }
    /// Removes the parameterless constructor (C# classes that declare only constructors with parameters).
    TypeBuilder& NoDefaultConstructor() {
        std::erase_if(type_->constructors_, [](const auto& c) { return c->parameterCppTypes_.empty(); });
        return *this;
    }
    /// A constructor taking the given parameter types.
    template <typename... Args>
    TypeBuilder& Constructor(Visibility visibility = Visibility::Public) {
        static_assert(std::is_constructible_v<T, Args...>, "the type has no such constructor");
        auto ctor = std::make_unique<Engine::Constructor>();
        ctor->visibility_ = visibility;
        (ctor->parameterCppTypes_.emplace_back(typeid(Args)), ...);
        (ctor->ensureParameterTypes_.push_back([](Registry& r) { return &r.Ensure<Args>(); }), ...);
        ctor->invoke_ = [](std::span<const Value> arguments) -> Value {
            return Invoke<Args...>(arguments, std::index_sequence_for<Args...>{});
        };
        type_->constructors_.push_back(std::move(ctor));
        return *this;
    }

    /// An instance field.
    template <typename C, typename M>
    MemberBuilder Field(std::string name, M C::*field) {
        static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>, "the field must belong to the type");
        Member& m = NewMember(std::move(name), MemberKind::Field);
        SetMemberType<M>(m);
        m.stored_ = true;
        m.getter_ = [field](const void* instance) -> Value { return Value::From(Detail::Restore<T>(instance)->*field); };
        if constexpr (!std::is_const_v<M>) {
            m.setter_ = [field](void* instance, const Value& value) {
                Detail::Restore<T>(instance)->*field = value.As<std::remove_cv_t<M>>();
            };
        }
        return MemberBuilder(m);
    }
    /// A static field.
    template <typename M>
    MemberBuilder StaticField(std::string name, M* field) {
        Member& m = NewMember(std::move(name), MemberKind::Field);
        m.static_ = true;
        SetMemberType<M>(m);
        m.getter_ = [field](const void*) -> Value { return Value::From(*field); };
        if constexpr (!std::is_const_v<M>) {
            m.setter_ = [field](void*, const Value& value) { *field = value.As<std::remove_cv_t<M>>(); };
        }
        return MemberBuilder(m);
    }
    /// A read-only property through a const member function.
    template <typename C, typename R>
    MemberBuilder Property(std::string name, R (C::*getter)() const) {
        Member& m = NewMember(std::move(name), MemberKind::Property);
        SetMemberType<Detail::Stored<R>>(m);
        m.getter_ = [getter](const void* instance) -> Value { return Value::From((Detail::Restore<T>(instance)->*getter)()); };
        return MemberBuilder(m);
    }
    /// A read-write property through a const getter and a setter member function.
    template <typename C, typename R, typename D, typename P>
    MemberBuilder Property(std::string name, R (C::*getter)() const, void (D::*setter)(P)) {
        MemberBuilder b = Property(std::move(name), getter);
        Member& m = *type_->members_.back();
        m.setter_ = [setter](void* instance, const Value& value) {
            (Detail::Restore<T>(instance)->*setter)(value.As<Detail::Stored<P>>());
        };
        return b;
    }
    /// A property through callables: getter `M(const T&)`, optional setter `void(T&, M)`.
    template <typename M, typename Getter>
    MemberBuilder Property(std::string name, Getter getter) {
        Member& m = NewMember(std::move(name), MemberKind::Property);
        SetMemberType<M>(m);
        m.getter_ = [getter](const void* instance) -> Value { return Value::From(M(getter(*Detail::Restore<T>(instance)))); };
        return MemberBuilder(m);
    }
    template <typename M, typename Getter, typename Setter>
    MemberBuilder Property(std::string name, Getter getter, Setter setter) {
        MemberBuilder b = Property<M>(std::move(name), getter);
        Member& m = *type_->members_.back();
        m.setter_ = [setter](void* instance, const Value& value) { setter(*Detail::Restore<T>(instance), value.As<M>()); };
        return b;
    }
    /// A method that reflection can invoke by name with boxed arguments (the result is boxed).
    template <typename C, typename R, typename... Args>
    TypeBuilder& Method(std::string name, R (C::*method)(Args...), Visibility visibility = Visibility::Public) {
        return InstanceMethod<R, Args...>(std::move(name), method, visibility);
    }
    template <typename C, typename R, typename... Args>
    TypeBuilder& Method(std::string name, R (C::*method)(Args...) const, Visibility visibility = Visibility::Public) {
        return InstanceMethod<R, Args...>(std::move(name), method, visibility);
    }
    template <typename R, typename... Args>
    TypeBuilder& StaticMethod(std::string name, R (*method)(Args...), Visibility visibility = Visibility::Public) {
        AddMethod<R, Args...>(std::move(name), visibility, true,
                              [method](void*, std::span<const Value> arguments) -> Value {
                                  return CallWith<R, Args...>([&](auto&&... a) -> R { return method(std::forward<decltype(a)>(a)...); },
                                                              arguments, std::index_sequence_for<Args...>{});
                              });
        return *this;
    }

    /// A write-only or read-write static property through callables (getter may be null).
    template <typename M>
    MemberBuilder StaticProperty(std::string name, M (*getter)(), void (*setter)(M) = nullptr) {
        Member& m = NewMember(std::move(name), MemberKind::Property);
        m.static_ = true;
        SetMemberType<Detail::Stored<M>>(m);
        if (getter) m.getter_ = [getter](const void*) -> Value { return Value::From(getter()); };
        if (setter) m.setter_ = [setter](void*, const Value& value) { setter(value.As<Detail::Stored<M>>()); };
        return MemberBuilder(m);
    }

private:
    template <typename... Interfaces>
    void AddInterfaces(InterfaceList<Interfaces...>) {
        static_assert((std::is_base_of_v<Interfaces, T> && ...), "ENGINE_INTERFACES names a class that is not a base");
        (Implements<Interfaces>(), ...);
    }

    template <typename... Args, std::size_t... I>
    static Value Invoke(std::span<const Value> arguments, std::index_sequence<I...>) {
        if (arguments.size() != sizeof...(Args))
            throw MissingMemberException("Constructor on type '" + TypeOf<T>().FullName() + "' not found.");
        return Detail::Construct<T>(arguments[I].template As<Detail::Stored<Args>>()...);
    }

    template <typename R, typename... Args, typename F, std::size_t... I>
    static Value CallWith(F&& call, std::span<const Value> arguments, std::index_sequence<I...>) {
        if (arguments.size() != sizeof...(Args))
            throw TargetParameterCountException();
        if constexpr (std::is_void_v<R>) {
            call(arguments[I].template As<Detail::Stored<Args>>()...);
            return Value();
        } else {
            return Value::From(call(arguments[I].template As<Detail::Stored<Args>>()...));
        }
    }
    template <typename R, typename... Args>
    void AddMethod(std::string name, Visibility visibility, bool isStatic,
                   std::function<Value(void*, std::span<const Value>)> invoke) {
        auto method = std::make_unique<Engine::Method>();
        method->name_ = std::move(name);
        method->visibility_ = visibility;
        method->static_ = isStatic;
        method->declaringType_ = type_;
        (method->ensureParameterTypes_.push_back([](Registry& r) { return &r.Ensure<Detail::Stored<Args>>(); }), ...);
        if constexpr (!std::is_void_v<R>) method->ensureReturnType_ = [](Registry& r) { return &r.Ensure<Detail::Stored<R>>(); };
        method->invoke_ = std::move(invoke);
        type_->methods_.push_back(std::move(method));
    }

    /// An instance method through a member pointer, const or not.
    template <typename R, typename... Args, typename Pointer>
    TypeBuilder& InstanceMethod(std::string name, Pointer method, Visibility visibility) {
        AddMethod<R, Args...>(std::move(name), visibility, false,
                              [method](void* instance, std::span<const Value> arguments) -> Value {
                                  return CallWith<R, Args...>(
                                      [&](auto&&... a) -> R { return (Detail::Restore<T>(instance)->*method)(std::forward<decltype(a)>(a)...); },
                                      arguments, std::index_sequence_for<Args...>{});
                              });
        return *this;
    }

    Member& NewMember(std::string name, MemberKind kind) {
        auto member = std::make_unique<Member>();
        member->name_ = std::move(name);
        member->kind_ = kind;
        member->declaringType_ = type_;
        type_->members_.push_back(std::move(member));
        return *type_->members_.back();
    }
    template <typename M>
    static void SetMemberType(Member& m) {
        using U = std::remove_cv_t<M>;
        m.memberCppType_ = typeid(U);
        m.acceptsNull_ = Detail::AcceptsNull<U>;
        m.ensureMemberType_ = [](Registry& r) { return &r.Ensure<U>(); };
    }

    Registry* registry_;
    Type* type_;
};

// ---- Registry templates ----

template <typename T>
void Registry::AddDefaultConstructor(Type& type) {
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        if (type.abstract_) return;
        auto ctor = std::make_unique<Engine::Constructor>();
        ctor->invoke_ = [](std::span<const Value>) -> Value { return Detail::Construct<T>(); };
        type.constructors_.push_back(std::move(ctor));
    }
}

template <typename T>
void Registry::AddValueSemantics(Type& type) {
    if constexpr (Detail::EqualityComparable<T> && !std::is_base_of_v<Reflected, T>) {
        type.equals_ = [](const void* a, const void* b) {
            return *static_cast<const T*>(a) == *static_cast<const T*>(b);
        };
    }
    if constexpr (Detail::HasToString<T> && !std::is_base_of_v<Reflected, T>) {
        type.toString_ = [](const void* a) -> std::string { return static_cast<const T*>(a)->ToString(); };
    }
}

template <typename T>
TypeBuilder<T> Registry::Complete(Type& type) {
    type.reflected_ = std::is_base_of_v<Reflected, T>;
    AddDefaultConstructor<T>(type);
    AddValueSemantics<T>(type);
    TypeBuilder<T> builder(*this, type);
    builder.AddDeclaredInterfaces();
    builder.RunReflect();
    return builder;
}

template <typename T>
TypeBuilder<T> Registry::ClassNamed(Naming naming) {
    if constexpr (std::is_base_of_v<Reflected, T>)
        static_assert(std::is_same_v<typename T::ReflectedSelf, T>, "a reflected class must declare ENGINE_REFLECTED");
    Type& type = NewType(std::move(naming), TypeKind::Class, typeid(T));
    type.abstract_ = std::is_abstract_v<T>;
    if constexpr (Detail::HasReflectedBase<T>) {
        if constexpr (!std::is_void_v<typename T::ReflectedBase>) type.baseCpp_ = std::type_index(typeid(typename T::ReflectedBase));
    } else {
        type.baseCpp_ = std::type_index(typeid(Reflected));
    }
    return Complete<T>(type);
}

template <typename T>
TypeBuilder<T> Registry::StructNamed(Naming naming) {
    return Complete<T>(NewType(std::move(naming), TypeKind::Struct, typeid(T)));
}

template <typename T>
TypeBuilder<T> Registry::InterfaceNamed(Naming naming) {
    Type& type = NewType(std::move(naming), TypeKind::Interface, typeid(T));
    type.abstract_ = true;
    TypeBuilder<T> builder(*this, type);
    builder.AddDeclaredInterfaces();
    return builder;
}

template <typename E>
TypeBuilder<E> Registry::EnumNamed(Naming naming, const std::vector<std::pair<std::string_view, E>>& members) {
    Type& type = NewType(std::move(naming), TypeKind::Enum, typeid(E));
    for (const auto& [name, value] : members) type.enumMembers_.emplace_back(std::string(name), static_cast<std::int64_t>(value));
    using Underlying = std::underlying_type_t<E>;
    type.enumMinimum_ = static_cast<std::int64_t>(std::numeric_limits<Underlying>::min());
    type.enumMaximum_ = static_cast<std::uint64_t>(std::numeric_limits<Underlying>::max());
    auto ctor = std::make_unique<Engine::Constructor>();
    ctor->invoke_ = [](std::span<const Value>) -> Value { return Value::From(E{}); };
    type.constructors_.push_back(std::move(ctor));
    return TypeBuilder<E>(*this, type);
}

template <typename T>
void Registry::Alias(const Type& type) {
    CheckNotSealed();
    byCpp_[typeid(T)] = const_cast<Type*>(&type);
}

template <typename T>
void Registry::RegisterPrimitive(const char* fullName, Value::Kind kind) {
    Type& type = NewType(fullName, kind == Value::Kind::String ? TypeKind::Class : TypeKind::Primitive, typeid(T));
    type.primitiveKind_ = kind;
    type.baseCpp_ = std::type_index(typeid(Reflected));
    if (kind != Value::Kind::String) {
        auto ctor = std::make_unique<Engine::Constructor>();
        ctor->invoke_ = [](std::span<const Value>) -> Value { return Value(T{}); };
        type.constructors_.push_back(std::move(ctor));
    }
}

template <typename T, typename E>
std::unique_ptr<Type> Registry::MakeGenericOfOne(std::string_view definition, TypeKind kind, CollectionKind collection) {
    const Type& element = Ensure<E>();
    std::string fullName(definition);
    fullName += "[" + element.FullName() + "]";
    auto record = MakeType(std::move(fullName), kind, typeid(T));
    record->collection_ = collection;
    record->element_ = &element;
    record->genericDefinitionName_ = std::string(definition);
    record->ensureGenericArguments_ = {[](Registry& r) { return &r.Ensure<E>(); }};
    return record;
}

template <typename T, typename E>
std::unique_ptr<Type> Registry::MakeElementCollectionType(std::string_view definition, CollectionKind collection) {
    auto record = MakeGenericOfOne<T, E>(definition, TypeKind::Class, collection);
    record->elementAcceptsNull_ = Detail::AcceptsNull<E>;
    record->ops_.forEach = [](const void* c, const std::function<void(const Value&, const Value&)>& visit) {
        for (const auto& item : *static_cast<const T*>(c)) visit(Value::From(item), Value());
    };
    return record;
}

template <typename T>
Type& Registry::NewCollectionType() {
    // Built in full before Publish: after Seal() other threads may look it up at once.
    std::unique_ptr<Type> record;
    if constexpr (Detail::DictionaryLike<T>) {
        using K = typename T::key_type;
        using V = typename T::mapped_type;
        const Type& key = Ensure<K>();
        const Type& value = Ensure<V>();
        record = MakeType("System.Collections.Generic.Dictionary`2[" + key.FullName() + "," + value.FullName() + "]",
                          TypeKind::Class, typeid(T));
        record->collection_ = CollectionKind::Dictionary;
        record->elementAcceptsNull_ = Detail::AcceptsNull<V>;
        record->key_ = &key;
        record->element_ = &value;
        record->genericDefinitionName_ = "System.Collections.Generic.Dictionary`2";
        record->ensureGenericArguments_ = {[](Registry& r) { return &r.Ensure<K>(); },
                                           [](Registry& r) { return &r.Ensure<V>(); }};
        record->ops_.forEach = [](const void* c, const std::function<void(const Value&, const Value&)>& visit) {
            for (const auto& [k, v] : *static_cast<const T*>(c)) visit(Value::From(k), Value::From(v));
        };
        record->ops_.add = [](void* c, const Value& k, const Value& v) {
            (*static_cast<T*>(c))[k.As<K>()] = v.As<V>();
        };
    } else if constexpr (Detail::SetLike<T>) {
        using E = typename T::key_type;
        record = MakeElementCollectionType<T, E>("System.Collections.Generic.HashSet`1", CollectionKind::Set);
        record->ops_.add = [](void* c, const Value& item, const Value&) { static_cast<T*>(c)->insert(item.As<E>()); };
    } else {
        using E = typename T::value_type;
        record = MakeElementCollectionType<T, E>("System.Collections.Generic.List`1", CollectionKind::Sequence);
        record->ops_.add = [](void* c, const Value& item, const Value&) { static_cast<T*>(c)->push_back(item.As<E>()); };
    }
    record->ops_.count = [](const void* c) { return static_cast<std::size_t>(static_cast<const T*>(c)->size()); };
    record->ops_.clear = [](void* c) { static_cast<T*>(c)->clear(); };
    AddDefaultConstructor<T>(*record);
    return Publish(std::move(record));
}

template <typename T>
const Type& Registry::Ensure() {
    using U = std::remove_cv_t<T>;
    if (const Type* found = Find(typeid(U))) return *found;
    if constexpr (HasBoxing<U>) {
        const Type& target = Ensure<typename Boxing<U>::Target>();
        if (!sealed_ || sealing_) byCpp_[typeid(U)] = const_cast<Type*>(&target);
        return target;
    } else if constexpr (Detail::IsSharedPtr<U>::value) {
        const Type& element = Ensure<std::remove_cv_t<typename Detail::IsSharedPtr<U>::Element>>();
        if (!sealed_ || sealing_) byCpp_[typeid(U)] = const_cast<Type*>(&element);
        return element;
    } else if constexpr (Detail::IsOptional<U>::value) {
        using E = typename Detail::IsOptional<U>::Element;
        return Publish(MakeGenericOfOne<U, E>("System.Nullable`1", TypeKind::Struct, CollectionKind::Nullable));
    } else if constexpr (Detail::Collection<U>) {
        return NewCollectionType<U>();
    } else {
        return Get(typeid(U));
    }
}

} // namespace Engine

/// The members of an enumeration by their names, in declaration order, each value taken from E::Name,
/// so enumerations with explicit values (flag sets) need nothing more: ENGINE_ENUM_NAMES(Off, Auto, On).
#define ENGINE_ENUM_NAMES(...)                                                                   \
    ::Engine::EnumNames{[](auto tag) {                                                          \
        using EnumType = typename decltype(tag)::Type;                                          \
        return std::array{ENGINE_DETAIL_FOR_EACH(ENGINE_DETAIL_ENUM_ENTRY, __VA_ARGS__)};        \
    }}
#define ENGINE_DETAIL_ENUM_ENTRY(member) ::Engine::EnumEntry<EnumType>{#member, EnumType::member},

#define ENGINE_DETAIL_FE_1(m, x) m(x)
#define ENGINE_DETAIL_FE_2(m, x, ...) m(x) ENGINE_DETAIL_FE_1(m, __VA_ARGS__)
#define ENGINE_DETAIL_FE_3(m, x, ...) m(x) ENGINE_DETAIL_FE_2(m, __VA_ARGS__)
#define ENGINE_DETAIL_FE_4(m, x, ...) m(x) ENGINE_DETAIL_FE_3(m, __VA_ARGS__)
#define ENGINE_DETAIL_FE_5(m, x, ...) m(x) ENGINE_DETAIL_FE_4(m, __VA_ARGS__)
#define ENGINE_DETAIL_FE_6(m, x, ...) m(x) ENGINE_DETAIL_FE_5(m, __VA_ARGS__)
#define ENGINE_DETAIL_FE_7(m, x, ...) m(x) ENGINE_DETAIL_FE_6(m, __VA_ARGS__)
#define ENGINE_DETAIL_FE_8(m, x, ...) m(x) ENGINE_DETAIL_FE_7(m, __VA_ARGS__)
#define ENGINE_DETAIL_FE_9(m, x, ...) m(x) ENGINE_DETAIL_FE_8(m, __VA_ARGS__)
#define ENGINE_DETAIL_FE_10(m, x, ...) m(x) ENGINE_DETAIL_FE_9(m, __VA_ARGS__)
#define ENGINE_DETAIL_FE_11(m, x, ...) m(x) ENGINE_DETAIL_FE_10(m, __VA_ARGS__)
#define ENGINE_DETAIL_FE_12(m, x, ...) m(x) ENGINE_DETAIL_FE_11(m, __VA_ARGS__)
#define ENGINE_DETAIL_FE_13(m, x, ...) m(x) ENGINE_DETAIL_FE_12(m, __VA_ARGS__)
#define ENGINE_DETAIL_FE_14(m, x, ...) m(x) ENGINE_DETAIL_FE_13(m, __VA_ARGS__)
#define ENGINE_DETAIL_FE_15(m, x, ...) m(x) ENGINE_DETAIL_FE_14(m, __VA_ARGS__)
#define ENGINE_DETAIL_FE_16(m, x, ...) m(x) ENGINE_DETAIL_FE_15(m, __VA_ARGS__)
#define ENGINE_DETAIL_FE_17(m, x, ...) m(x) ENGINE_DETAIL_FE_16(m, __VA_ARGS__)
#define ENGINE_DETAIL_FE_18(m, x, ...) m(x) ENGINE_DETAIL_FE_17(m, __VA_ARGS__)
#define ENGINE_DETAIL_FE_19(m, x, ...) m(x) ENGINE_DETAIL_FE_18(m, __VA_ARGS__)
#define ENGINE_DETAIL_FE_20(m, x, ...) m(x) ENGINE_DETAIL_FE_19(m, __VA_ARGS__)
#define ENGINE_DETAIL_FE_PICK(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19, \
                              _20, name, ...)                                                                      \
    name
#define ENGINE_DETAIL_FOR_EACH(m, ...)                                                                                 \
    ENGINE_DETAIL_FE_PICK(__VA_ARGS__, ENGINE_DETAIL_FE_20, ENGINE_DETAIL_FE_19, ENGINE_DETAIL_FE_18,                  \
                          ENGINE_DETAIL_FE_17, ENGINE_DETAIL_FE_16, ENGINE_DETAIL_FE_15, ENGINE_DETAIL_FE_14,          \
                          ENGINE_DETAIL_FE_13, ENGINE_DETAIL_FE_12, ENGINE_DETAIL_FE_11, ENGINE_DETAIL_FE_10,          \
                          ENGINE_DETAIL_FE_9, ENGINE_DETAIL_FE_8, ENGINE_DETAIL_FE_7, ENGINE_DETAIL_FE_6,              \
                          ENGINE_DETAIL_FE_5, ENGINE_DETAIL_FE_4, ENGINE_DETAIL_FE_3, ENGINE_DETAIL_FE_2,              \
                          ENGINE_DETAIL_FE_1, unused)(m, __VA_ARGS__)
