#pragma once
// A boxed value (C# `object`): null, a primitive, a string, an enumeration member, or an object
// with its registry record. Reflected classes are held as their root pointer; any other registered
// type (structs, collections) is held as a boxed copy.
//
// Ownership. A plain object is shared with the box. An engine object (boxed from a Ref) is held as
// its identity only: the box never keeps it alive, and from the moment the engine destroys it the
// box reads exactly as null (IsNull(), GetKind(), GetType(), ObjectPointer(), Equals, ToString), as
// a destroyed object reads as null in C#. Such a box unboxes to a Ref (As<Ref<T>>()), never to a
// shared pointer.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/lang/Exception.h"
#include "engine/lang/Reflected.h"

namespace Engine {

class Value;

/// Specialise for a handle type that boxes as the object it refers to (an engine object reference):
///   using Target = <the referred class>;
///   static Value Box(const T&); static bool Is(const Value&); static T Unbox(const Value&);
template <typename T>
struct Boxing;

template <typename T>
concept HasBoxing = requires { typename Boxing<T>::Target; };

namespace Detail {
template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
    using Element = T;
};
template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {
    using Element = T;
};
} // namespace Detail

/// A C# `object`: a value of any registered type, or null.
class Value {
public:
    /// The boxed kind; the primitive kinds follow C#'s primitive types.
    enum class Kind : std::uint8_t {
        Null,
        Boolean,
        SByte,
        Byte,
        Int16,
        UInt16,
        Int32,
        UInt32,
        Int64,
        UInt64,
        Single,
        Double,
        String,
        Enum,
        Object,
    };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool v) : kind_(Kind::Boolean) { data_.b = v; }
    Value(std::int8_t v) : kind_(Kind::SByte) { data_.i = v; }
    Value(std::uint8_t v) : kind_(Kind::Byte) { data_.u = v; }
    Value(std::int16_t v) : kind_(Kind::Int16) { data_.i = v; }
    Value(std::uint16_t v) : kind_(Kind::UInt16) { data_.u = v; }
    Value(std::int32_t v) : kind_(Kind::Int32) { data_.i = v; }
    Value(std::uint32_t v) : kind_(Kind::UInt32) { data_.u = v; }
    Value(long v) : kind_(Kind::Int64) { data_.i = v; }
    Value(unsigned long v) : kind_(Kind::UInt64) { data_.u = v; }
    Value(long long v) : kind_(Kind::Int64) { data_.i = v; }
    Value(unsigned long long v) : kind_(Kind::UInt64) { data_.u = v; }
    Value(float v) : kind_(Kind::Single) { data_.f = v; }
    Value(double v) : kind_(Kind::Double) { data_.d = v; }
    Value(std::string v) : kind_(Kind::String), string_(std::make_shared<const std::string>(std::move(v))) {}
    Value(const char* v) : Value(std::string(v)) {}

    /// An enumeration member of the given registered enumeration type.
    static Value Enumeration(std::int64_t raw, const Type& enumType);
    /// A shared object. For a reflected class, `object` points at its Reflected root; otherwise at the T itself.
    static Value Object(std::shared_ptr<void> object, const Type& type);
    /// An engine object by its identity in the object table (see the top of this header); Boxing<Ref<T>>
    /// makes these.
    static Value EngineObject(Reflected& root, std::uint32_t slot, std::uint32_t generation);

    /// Boxes a C++ value: primitives and strings by kind, enumerations with their type, shared
    /// reflected objects by reference (null pointer gives null), optionals as null or their value,
    /// any other registered type as a copy.
    template <typename T>
    static Value From(T&& value);

    /// Null for an engine object that has been destroyed.
    Kind GetKind() const { return IsDeadEngineObject() ? Kind::Null : kind_; }
    bool IsNull() const { return kind_ == Kind::Null || IsDeadEngineObject(); }
    bool IsNumber() const { return kind_ >= Kind::SByte && kind_ <= Kind::Double; }
    bool IsInteger() const { return kind_ >= Kind::SByte && kind_ <= Kind::UInt64; }
    explicit operator bool() const = delete;

    /// The registry record of the boxed value's run-time type; null for null.
    const Type* GetType() const;

    /// Whether `As<T>()` would succeed.
    template <typename T>
    bool Is() const;
    /// Unboxes as C# does: the boxed value must be of type T (for shared objects: is-a T).
    /// Anything else throws InvalidCastException("Specified cast is not valid.").
    template <typename T>
    T As() const;

    /// The pointer that member accessors take: a Reflected root for reflected classes, else the
    /// boxed T; null unless the kind is Object. For an engine object it is valid for the current call only.
    void* ObjectPointer() const {
        if (!IsEngineObject()) return object_.get();
        return EngineObjectLive() ? engineObject_ : nullptr;
    }
    /// The box's share of a plain object; empty for an engine object, which the engine alone owns.
    const std::shared_ptr<void>& SharedObject() const { return object_; }
    /// Whether the box holds an engine object by its identity, alive or destroyed since.
    bool IsEngineObject() const { return kind_ == Kind::Object && engineObject_ != nullptr; }

    bool AsBoolean() const;
    /// Any integer kind (or enumeration) as a 64-bit signed value; OverflowException for a UInt64 beyond it.
    std::int64_t AsInt64() const;
    /// Any integer kind as a 64-bit unsigned value; OverflowException for negatives.
    std::uint64_t AsUInt64() const;
    /// Any number as a double.
    double AsDouble() const;
    const std::string& AsString() const;

    /// C# `object.Equals`: same kind and value for primitives, strings by content, enumerations by
    /// type and value, objects by reference (structs by the registered equality, if any).
    bool Equals(const Value& other) const;
    friend bool operator==(const Value& a, const Value& b) { return a.Equals(b); }

    /// C# `ToString()` of the boxed value; null gives empty text.
    std::string ToString() const;

private:
    [[noreturn]] static void ThrowInvalidCast();
    /// Whether the boxed engine object is still alive (the object table's answer).
    bool EngineObjectLive() const noexcept;
    bool IsDeadEngineObject() const { return IsEngineObject() && !EngineObjectLive(); }
    template <typename T>
    static constexpr Kind PrimitiveKind();

    Kind kind_ = Kind::Null;
    union {
        bool b;
        std::int64_t i;
        std::uint64_t u;
        float f;
        double d;
    } data_{};
    std::shared_ptr<const std::string> string_;
    std::shared_ptr<void> object_;
    /// The engine object's root, meaningful only while its identity (in data_.u) is live.
    Reflected* engineObject_ = nullptr;
    const Type* type_ = nullptr;
};

template <typename T>
constexpr Value::Kind Value::PrimitiveKind() {
    if constexpr (std::is_same_v<T, bool>) return Kind::Boolean;
    else if constexpr (std::is_same_v<T, std::int8_t>) return Kind::SByte;
    else if constexpr (std::is_same_v<T, std::uint8_t>) return Kind::Byte;
    else if constexpr (std::is_same_v<T, std::int16_t>) return Kind::Int16;
    else if constexpr (std::is_same_v<T, std::uint16_t>) return Kind::UInt16;
    else if constexpr (std::is_same_v<T, std::int32_t>) return Kind::Int32;
    else if constexpr (std::is_same_v<T, std::uint32_t>) return Kind::UInt32;
    else if constexpr (std::is_integral_v<T> && std::is_signed_v<T> && sizeof(T) == 8) return Kind::Int64;
    else if constexpr (std::is_integral_v<T> && std::is_unsigned_v<T> && sizeof(T) == 8) return Kind::UInt64;
    else if constexpr (std::is_same_v<T, float>) return Kind::Single;
    else if constexpr (std::is_same_v<T, double>) return Kind::Double;
    else if constexpr (std::is_same_v<T, std::string>) return Kind::String;
    else return Kind::Null;
}

template <typename T>
Value Value::From(T&& value) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, Value>) {
        return value;
    } else if constexpr (HasBoxing<U>) {
        return Boxing<U>::Box(value);
    } else if constexpr (std::is_same_v<U, std::nullptr_t>) {
        return Value();
    } else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
        return Value(std::string(value));
    } else if constexpr (std::is_array_v<std::remove_reference_t<T>>) {
        return Value(std::string(value));
    } else if constexpr (PrimitiveKind<U>() != Kind::Null) {
        return Value(static_cast<U>(value));
    } else if constexpr (std::is_enum_v<U>) {
        return Enumeration(static_cast<std::int64_t>(value), TypeOf<U>());
    } else if constexpr (Detail::IsOptional<U>::value) {
        if (!value.has_value()) return Value();
        return From(*value);
    } else if constexpr (Detail::IsSharedPtr<U>::value) {
        using E = typename Detail::IsSharedPtr<U>::Element;
        if (!value) return Value();
        if constexpr (std::is_base_of_v<Reflected, E>) {
            const Reflected& root = *value;
            return Object(std::static_pointer_cast<void>(std::static_pointer_cast<Reflected>(value)), root.GetType());
        } else if constexpr (std::is_polymorphic_v<E>) {
            // An interface pointer: box through the object's reflected root when it has one.
            auto root = std::dynamic_pointer_cast<Reflected>(value);
            if (root) return Object(std::static_pointer_cast<void>(root), root->GetType());
            return Object(std::static_pointer_cast<void>(std::const_pointer_cast<std::remove_const_t<E>>(value)),
                          TypeOf<std::remove_const_t<E>>());
        } else {
            return Object(std::static_pointer_cast<void>(std::const_pointer_cast<std::remove_const_t<E>>(value)),
                          TypeOf<std::remove_const_t<E>>());
        }
    } else if constexpr (std::is_base_of_v<Reflected, U>) {
        auto copy = std::make_shared<U>(std::forward<T>(value));
        return Object(std::static_pointer_cast<void>(std::static_pointer_cast<Reflected>(copy)), copy->GetType());
    } else {
        return Object(std::static_pointer_cast<void>(std::make_shared<U>(std::forward<T>(value))), TypeOf<U>());
    }
}

namespace Detail {
/// Whether a boxed object whose record is `type` is exactly the C++ type `target`.
bool BoxedTypeIs(const Type* type, std::type_index target);
/// Whether a boxed object whose record is `type` is held through its Reflected root.
bool IsReflectedRecord(const Type* type);

template <typename E>
bool BoxedObjectIs(const Type* type, const void* object) {
    if (IsReflectedRecord(type)) {
        if constexpr (std::is_polymorphic_v<E>) {
            return dynamic_cast<const E*>(static_cast<const Reflected*>(object)) != nullptr;
        } else {
            return false;
        }
    }
    return BoxedTypeIs(type, typeid(std::remove_const_t<E>));
}
} // namespace Detail

template <typename T>
bool Value::Is() const {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, Value>) {
        return true;
    } else if constexpr (HasBoxing<U>) {
        return Boxing<U>::Is(*this);
    } else if constexpr (PrimitiveKind<U>() != Kind::Null) {
        return kind_ == PrimitiveKind<U>();
    } else if constexpr (std::is_enum_v<U>) {
        return kind_ == Kind::Enum && Detail::BoxedTypeIs(type_, typeid(U));
    } else if constexpr (Detail::IsOptional<U>::value) {
        return IsNull() || Is<typename Detail::IsOptional<U>::Element>();
    } else if constexpr (Detail::IsSharedPtr<U>::value) {
        if (IsNull()) return true;
        // The engine alone owns its objects: they unbox to Refs, never to shared pointers.
        return kind_ == Kind::Object && object_ &&
               Detail::BoxedObjectIs<typename Detail::IsSharedPtr<U>::Element>(type_, object_.get());
    } else {
        return kind_ == Kind::Object && object_ && Detail::BoxedObjectIs<U>(type_, object_.get());
    }
}

template <typename T>
T Value::As() const {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, Value>) {
        return *this;
    } else if constexpr (HasBoxing<U>) {
        return Boxing<U>::Unbox(*this);
    } else if constexpr (std::is_same_v<U, bool>) {
        if (kind_ != Kind::Boolean) ThrowInvalidCast();
        return data_.b;
    } else if constexpr (std::is_same_v<U, std::string>) {
        if (kind_ != Kind::String) ThrowInvalidCast();
        return *string_;
    } else if constexpr (std::is_same_v<U, float>) {
        if (kind_ != Kind::Single) ThrowInvalidCast();
        return data_.f;
    } else if constexpr (std::is_same_v<U, double>) {
        if (kind_ != Kind::Double) ThrowInvalidCast();
        return data_.d;
    } else if constexpr (PrimitiveKind<U>() != Kind::Null) {
        if (kind_ != PrimitiveKind<U>()) ThrowInvalidCast();
        if constexpr (std::is_signed_v<U>) return static_cast<U>(data_.i);
        else return static_cast<U>(data_.u);
    } else if constexpr (std::is_enum_v<U>) {
        if (!Is<U>()) ThrowInvalidCast();
        return static_cast<U>(data_.i);
    } else if constexpr (Detail::IsOptional<U>::value) {
        if (IsNull()) return U();
        return U(As<typename Detail::IsOptional<U>::Element>());
    } else if constexpr (Detail::IsSharedPtr<U>::value) {
        using E = typename Detail::IsSharedPtr<U>::Element;
        if (IsNull()) return U();
        if (!Is<U>()) ThrowInvalidCast();
        if constexpr (std::is_polymorphic_v<E>) {
            if (Detail::IsReflectedRecord(type_))
                return std::dynamic_pointer_cast<E>(std::static_pointer_cast<Reflected>(object_));
        }
        return std::static_pointer_cast<E>(object_);
    } else {
        if (!Is<U>()) ThrowInvalidCast();
        if constexpr (std::is_polymorphic_v<U>) {
            if (Detail::IsReflectedRecord(type_))
                return *dynamic_cast<const U*>(static_cast<const Reflected*>(object_.get()));
        }
        return *static_cast<const U*>(object_.get());
    }
}

} // namespace Engine
