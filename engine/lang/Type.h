#pragma once
// Run-time type records of the type registry: what the framework's reflection services, the JSON
// helper, data files, object templates, debug strings and log categories know of a type.
// Records are built by TypeBuilder, completed by Registry::Seal() and read-only afterwards.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/lang/Value.h"

namespace Engine {

class Attribute;
class Registry;

/// C#'s reflection lookup flags, with the platform's values.
enum class BindingFlags : std::uint32_t {
    Default = 0,
    DeclaredOnly = 2,
    Instance = 4,
    Static = 8,
    Public = 16,
    NonPublic = 32,
    FlattenHierarchy = 64,
    CreateInstance = 512,
};
constexpr BindingFlags operator|(BindingFlags a, BindingFlags b) {
    return static_cast<BindingFlags>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr BindingFlags operator&(BindingFlags a, BindingFlags b) {
    return static_cast<BindingFlags>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr bool HasFlag(BindingFlags flags, BindingFlags flag) {
    return (static_cast<std::uint32_t>(flags) & static_cast<std::uint32_t>(flag)) != 0;
}

/// Member and constructor visibility.
enum class Visibility : std::uint8_t { Public, Protected, Internal, Private };

enum class TypeKind : std::uint8_t { Class, Struct, Interface, Enum, Primitive };

/// What a collection type offers to type-erased code.
enum class CollectionKind : std::uint8_t { None, Sequence, Set, Dictionary, Nullable };

enum class MemberKind : std::uint8_t { Field, Property };

/// The argument a call by name carries (persistent calls, animation events): none, or one of these kinds.
enum class CallArgument : std::uint8_t { None, Bool, Int, Float, String, Object };

/// Type-erased operations of a sequence, set or dictionary record. Instances are the boxed
/// collection (Value::ObjectPointer()).
struct CollectionOps {
    std::function<std::size_t(const void*)> count;
    /// Calls the visitor for every item (sequences, sets) or every key and value (dictionaries), in order.
    std::function<void(const void*, const std::function<void(const Value&, const Value&)>&)> forEach;
    std::function<void(void*)> clear;
    /// Appends (sequence), inserts (set) or sets key to value (dictionary); the second value is ignored
    /// except for dictionaries. Throws InvalidCastException when a value is not of the element type.
    std::function<void(void*, const Value&, const Value&)> add;
};

/// A field or a property of a type.
class Member {
public:
    const std::string& Name() const { return name_; }
    MemberKind Kind() const { return kind_; }
    bool IsField() const { return kind_ == MemberKind::Field; }
    bool IsProperty() const { return kind_ == MemberKind::Property; }
    bool IsStatic() const { return static_; }
    /// Fields: their visibility. Properties: the most visible of their accessors.
    Visibility GetVisibility() const;
    bool IsPublic() const { return GetVisibility() == Visibility::Public; }
    /// Visibility of a property's getter and setter (a field's visibility for both).
    Visibility GetterVisibility() const { return getterVisibility_; }
    Visibility SetterVisibility() const { return setterVisibility_; }
    /// A C# `readonly` field (still writable through Set, as reflection allows).
    bool IsReadOnly() const { return readOnly_; }
    /// Stored in data files (scenes, object templates, data assets).
    bool IsStored() const { return stored_; }
    bool CanRead() const { return static_cast<bool>(getter_); }
    bool CanWrite() const { return static_cast<bool>(setter_); }
    /// Whether Set accepts a null value: the C++ member can hold C#'s null (Value, a shared pointer,
    /// an optional, an engine reference). A C# reference type held by value (std::string, a
    /// container, a class by value) cannot.
    bool AcceptsNull() const { return acceptsNull_; }
    /// The declared type of the member.
    const Type& MemberType() const { return *memberType_; }
    const Type& DeclaringType() const { return *declaringType_; }
    const std::vector<std::shared_ptr<const Attribute>>& Attributes() const { return attributes_; }
    /// Whether the member carries an attribute of `attributeType` or a subclass of it.
    bool HasAttribute(const Type& attributeType) const;
    /// The first attribute of `attributeType` or a subclass of it, or null.
    std::shared_ptr<const Attribute> GetAttribute(const Type& attributeType) const;
    template <typename A>
    std::shared_ptr<const A> GetAttribute() const;
    template <typename A>
    bool HasAttribute() const;

    /// The member's value on an instance (the pointer of Value::ObjectPointer(); ignored for static members).
    Value Get(const void* instance) const;
    /// Sets the member's value; throws InvalidCastException when the value is not of the member type.
    void Set(void* instance, const Value& value) const;

private:
    friend class Registry;
    friend class Type;
    template <typename>
    friend class TypeBuilder;
    friend class MemberBuilder;

    std::string name_;
    MemberKind kind_ = MemberKind::Field;
    bool static_ = false;
    bool readOnly_ = false;
    bool stored_ = false;
    bool acceptsNull_ = false;
    Visibility getterVisibility_ = Visibility::Public;
    Visibility setterVisibility_ = Visibility::Public;
    std::type_index memberCppType_ = typeid(void);
    std::function<const Type*(Registry&)> ensureMemberType_;
    const Type* memberType_ = nullptr;
    const Type* declaringType_ = nullptr;
    std::vector<std::shared_ptr<const Attribute>> attributes_;
    std::function<Value(const void*)> getter_;
    std::function<void(void*, const Value&)> setter_;
};

/// A constructor of a type that reflection can call with boxed arguments.
class Constructor {
public:
    Visibility GetVisibility() const { return visibility_; }
    const std::vector<const Type*>& ParameterTypes() const { return parameterTypes_; }
    /// Whether the arguments fit the parameters (count and each argument's type).
    bool Fits(std::span<const Value> arguments) const;
    /// Creates an instance; exceptions of the constructor itself propagate unchanged.
    Value Invoke(std::span<const Value> arguments) const;

private:
    friend class Registry;
    friend class Type;
    template <typename>
    friend class TypeBuilder;

    Visibility visibility_ = Visibility::Public;
    std::vector<std::type_index> parameterCppTypes_;
    std::vector<std::function<const Type*(Registry&)>> ensureParameterTypes_;
    std::vector<const Type*> parameterTypes_;
    std::function<Value(std::span<const Value>)> invoke_;
};

/// A method that reflection can invoke with boxed arguments.
class Method {
public:
    const std::string& Name() const { return name_; }
    Visibility GetVisibility() const { return visibility_; }
    bool IsPublic() const { return visibility_ == Visibility::Public; }
    bool IsStatic() const { return static_; }
    const std::vector<const Type*>& ParameterTypes() const { return parameterTypes_; }
    /// The return type, or null for void.
    const Type* ReturnType() const { return returnType_; }
    const Type& DeclaringType() const { return *declaringType_; }
    /// Whether the arguments fit the parameters (count and each argument's type).
    bool Fits(std::span<const Value> arguments) const;
    /// Calls the method (the instance is ignored for static methods); the result is boxed, null for void.
    /// TargetParameterCountException on a wrong count, InvalidCastException on a wrong argument type;
    /// exceptions of the method itself propagate unchanged.
    Value Invoke(void* instance, std::span<const Value> arguments) const { return invoke_(instance, arguments); }

private:
    friend class Registry;
    friend class Type;
    template <typename>
    friend class TypeBuilder;

    std::string name_;
    Visibility visibility_ = Visibility::Public;
    bool static_ = false;
    const Type* declaringType_ = nullptr;
    std::vector<std::function<const Type*(Registry&)>> ensureParameterTypes_;
    std::function<const Type*(Registry&)> ensureReturnType_;
    std::vector<const Type*> parameterTypes_;
    const Type* returnType_ = nullptr;
    std::function<Value(void*, std::span<const Value>)> invoke_;
};

/// The record of one type.
class Type {
public:
    Type(const Type&) = delete;
    Type& operator=(const Type&) = delete;

    /// The full name as C# writes it: "Kestrune.SceneManager", nested "Kestrune.FileManager+Operation",
    /// generic "System.Collections.Generic.List`1[System.Int32]".
    const std::string& FullName() const { return fullName_; }
    /// The simple name ("SceneManager", "Operation", "List`1").
    const std::string& Name() const { return name_; }
    /// The namespace ("Kestrune"); empty for none.
    const std::string& Namespace() const { return namespace_; }
    TypeKind Kind() const { return kind_; }
    bool IsClass() const { return kind_ == TypeKind::Class; }
    bool IsInterface() const { return kind_ == TypeKind::Interface; }
    bool IsEnum() const { return kind_ == TypeKind::Enum; }
    bool IsPrimitive() const { return kind_ == TypeKind::Primitive; }
    /// Value types: structs, enumerations and primitives other than string.
    bool IsValueType() const;
    bool IsAbstract() const { return abstract_ || kind_ == TypeKind::Interface; }
    bool IsGenericTypeDefinition() const { return genericDefinitionFlag_; }
    /// A constructed generic type (List<int>).
    bool IsGenericType() const { return genericDefinition_ != nullptr || genericDefinitionFlag_; }
    /// C# `GetGenericTypeDefinition()`: the definition of a constructed type, a definition itself for a
    /// definition, null for a type that is not generic.
    const Type* GenericTypeDefinition() const { return genericDefinitionFlag_ ? this : genericDefinition_; }
    const std::vector<const Type*>& GenericArguments() const { return genericArguments_; }
    /// The base class, or null (interfaces, System.Object, primitives other than through System.Object).
    const Type* BaseType() const { return base_; }
    /// Interfaces implemented directly by this type (not those of base classes).
    const std::vector<const Type*>& DeclaredInterfaces() const { return interfaces_; }
    /// Every interface this type implements, through bases and interface inheritance, without repeats.
    std::vector<const Type*> GetInterfaces() const;
    /// The C++ type (typeid(void) for generic definitions).
    std::type_index CppType() const { return cppType_; }
    /// A reflected class, held through its Reflected root when boxed.
    bool IsReflectedClass() const { return reflected_; }
    /// The place in registration order; stands for "assemblies in load order, then their type lists".
    std::size_t RegistrationIndex() const { return index_; }
    /// For primitives and strings: the boxed kind.
    Value::Kind PrimitiveKind() const { return primitiveKind_; }
    /// C# `object` (System.Object).
    bool IsObjectType() const;
    bool IsString() const { return primitiveKind_ == Value::Kind::String; }

    /// The members declared by this type, in declaration order.
    const std::vector<std::unique_ptr<Member>>& DeclaredMembers() const { return members_; }
    /// The member of that name declared here or inherited (nearest first), or null.
    const Member* FindMember(const std::string& name) const;
    /// C# `GetFields(flags)`: members declared here first, then those of base classes (whose private
    /// instance members are not included); static members of bases only with FlattenHierarchy.
    std::vector<const Member*> GetFields(BindingFlags flags) const;
    /// C# `GetProperties(flags)`, with the same rules as GetFields.
    std::vector<const Member*> GetProperties(BindingFlags flags) const;

    /// The methods declared by this type, in declaration order.
    const std::vector<std::unique_ptr<Method>>& DeclaredMethods() const { return methods_; }
    /// The methods of that name declared here or inherited, nearest first.
    std::vector<const Method*> FindMethods(const std::string& name, BindingFlags flags) const;
    /// The method table's lookup for calls by name: the nearest instance method of that name, of any
    /// visibility (private ones of base classes included: registering a method is what makes it
    /// reachable), taking no argument (None) or exactly one of the kind: System.Boolean, System.Int32,
    /// System.Single, System.String, or for Object a class parameter that `objectArgument` fits (a
    /// null argument fits any class). Null when there is none.
    const Method* FindMethod(const std::string& name, CallArgument argument, const Value& objectArgument = Value()) const;
    /// The nearest instance method of that name, of any visibility, whose parameters are exactly these types.
    const Method* FindMethod(const std::string& name, std::span<const Type* const> parameterTypes) const;

    /// Attributes on this type only.
    const std::vector<std::shared_ptr<const Attribute>>& DeclaredAttributes() const { return attributes_; }
    /// Attributes of `attributeType` or a subclass of it; with `inherit`, also inheritable ones of base classes.
    std::vector<std::shared_ptr<const Attribute>> GetCustomAttributes(const Type& attributeType, bool inherit) const;
    bool HasAttribute(const Type& attributeType, bool inherit) const;
    template <typename A>
    bool HasAttribute(bool inherit = true) const;
    template <typename A>
    std::shared_ptr<const A> GetAttribute(bool inherit = true) const;

    /// C# `IsAssignableFrom`: `other` is this type, derives from it or implements it; everything is
    /// assignable to System.Object.
    bool IsAssignableFrom(const Type& other) const;
    /// C# `IsSubclassOf`: this type strictly derives from `other` (class chain only).
    bool IsSubclassOf(const Type& other) const;
    /// Whether `value` can be stored in a member of this type.
    bool IsInstance(const Value& value) const;

    /// Enumerations: member names and values in declaration order.
    const std::vector<std::pair<std::string, std::int64_t>>& EnumMembers() const { return enumMembers_; }
    /// The name of an enumeration value, or null.
    const std::string* EnumName(std::int64_t value) const;
    /// The value of an enumeration member name (exact match), or empty.
    std::optional<std::int64_t> EnumValue(const std::string& name) const;
    /// Enumerations marked as flag sets.
    bool IsFlagsEnum() const { return flagsEnum_; }
    /// Enumerations: the range of the underlying integer type, which a stored value must fit.
    std::int64_t EnumMinimum() const { return enumMinimum_; }
    std::uint64_t EnumMaximum() const { return enumMaximum_; }

    /// Collections: what kind, and the element (sequence, set, nullable) or key and value types.
    CollectionKind Collection() const { return collection_; }
    const Type* ElementType() const { return element_; }
    const Type* KeyType() const { return key_; }
    /// Sequences and sets: whether an item may be null; dictionaries: whether a value may be (see
    /// Member::AcceptsNull).
    bool ElementAcceptsNull() const { return elementAcceptsNull_; }
    const CollectionOps& Operations() const { return ops_; }

    /// Constructors that reflection can call, in declaration order.
    const std::vector<std::unique_ptr<Constructor>>& Constructors() const { return constructors_; }
    /// The parameterless constructor of the given visibility class, or null.
    const Constructor* DefaultConstructor(bool includeNonPublic = false) const;
    /// A new default instance (C# `Activator.CreateInstance`): a shared object for classes, a boxed
    /// default for value types. InvalidOperationException for abstract types and generic definitions,
    /// MissingMemberException when there is no parameterless constructor.
    Value CreateInstance() const;
    /// Whether CreateInstance can succeed.
    bool HasFactory() const;

private:
    friend class Registry;
    template <typename>
    friend class TypeBuilder;
    template <typename>
    friend class ClassRegistration;

    Type() = default;
    void CollectMembers(MemberKind kind, BindingFlags flags, std::vector<const Member*>& out) const;

    std::string fullName_;
    std::string name_;
    std::string namespace_;
    TypeKind kind_ = TypeKind::Class;
    bool abstract_ = false;
    bool genericDefinitionFlag_ = false;
    bool reflected_ = false;
    bool flagsEnum_ = false;
    std::int64_t enumMinimum_ = 0;
    std::uint64_t enumMaximum_ = 0;
    std::type_index cppType_ = typeid(void);
    std::size_t index_ = 0;
    // Where the full name came from; Seal() derives or checks it against the C++ name.
    enum class NameOrigin : std::uint8_t { Derived, Typed, Own };
    NameOrigin nameOrigin_ = NameOrigin::Own;
    Value::Kind primitiveKind_ = Value::Kind::Null;

    // Resolved at Seal() from the C++ types recorded while building.
    std::optional<std::type_index> baseCpp_;
    // Generic definitions: the base class by full name.
    std::string baseName_;
    std::vector<std::type_index> interfaceCpp_;
    std::string genericDefinitionName_;
    std::vector<std::function<const Type*(Registry&)>> ensureGenericArguments_;
    std::function<const Type*(Registry&)> ensureElement_;
    std::function<const Type*(Registry&)> ensureKey_;

    const Type* base_ = nullptr;
    std::vector<const Type*> interfaces_;
    const Type* genericDefinition_ = nullptr;
    std::vector<const Type*> genericArguments_;
    std::vector<std::unique_ptr<Member>> members_;
    std::vector<std::unique_ptr<Method>> methods_;
    std::vector<std::shared_ptr<const Attribute>> attributes_;
    std::vector<std::pair<std::string, std::int64_t>> enumMembers_;
    CollectionKind collection_ = CollectionKind::None;
    bool elementAcceptsNull_ = false;
    const Type* element_ = nullptr;
    const Type* key_ = nullptr;
    CollectionOps ops_;
    std::vector<std::unique_ptr<Constructor>> constructors_;
    std::function<bool(const void*, const void*)> equals_;
    std::function<std::string(const void*)> toString_;

    friend class Value;
};

template <typename A>
bool Type::HasAttribute(bool inherit) const {
    return HasAttribute(TypeOf<A>(), inherit);
}

template <typename A>
std::shared_ptr<const A> Type::GetAttribute(bool inherit) const {
    auto found = GetCustomAttributes(TypeOf<A>(), inherit);
    if (found.empty()) return nullptr;
    return std::dynamic_pointer_cast<const A>(found.front());
}

template <typename A>
std::shared_ptr<const A> Member::GetAttribute() const {
    return std::dynamic_pointer_cast<const A>(GetAttribute(TypeOf<A>()));
}

template <typename A>
bool Member::HasAttribute() const {
    return HasAttribute(TypeOf<A>());
}

} // namespace Engine
