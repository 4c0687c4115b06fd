#pragma once
// Ref<T>: the way code keeps an engine object beyond one call. A Ref is a typed pointer plus the
// object's identity in the object table; it reads as null (false, == nullptr) from the moment the
// engine destroys the object, although the memory lives on until the end of the frame. Get(),
// -> and * on a dead or empty Ref throw NullReferenceException: a checked error, never a
// dangling pointer. T may be an engine class or an interface that engine classes implement.
//
// Equality is identity: two Refs are equal when they name the same object (or are both empty),
// alive or not, so Refs keep their place in sets and maps after the object dies. Test liveness
// with `if (ref)` or `ref == nullptr`.
//
// Boxing<Ref<T>> lets registered members of type Ref<T> be read and written through Value: a live
// Ref boxes as its object's identity (not an owner; it reads as null once the object is destroyed),
// a dead or empty one as null. Main thread only.

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/lang/Value.h"
#include "engine/object/Object.h"

namespace Engine {

namespace Detail {
/// Throws the NullReferenceException of a dead (or empty) Ref; `declared` names T when the object's
/// own type is no longer known.
[[noreturn]] void ThrowNullReference(ObjectIdentity identity, const std::type_info& declared);
} // namespace Detail

/// A checked reference to an engine object (see the top of this header).
template <typename T>
class Ref {
public:
    /// The empty Ref.
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}
    /// A Ref to an object the engine owns; a pointer to anything else gives a dead Ref.
    Ref(T* object) noexcept {
        if (object == nullptr) return;
        const Object* root = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) root = object;
        else root = dynamic_cast<const Object*>(object);
        if (root == nullptr) return;
        ptr_ = object;
        identity_ = IdentityOf(*root);
    }
    /// Upcast (Ref<Behaviour> to Ref<Component>, to an implemented interface, ...).
    template <typename U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) noexcept : ptr_(other.ptr_), identity_(other.identity_) {}

    /// True while the object lives.
    explicit operator bool() const noexcept {
        return ptr_ != nullptr && Detail::ObjectTable::IsLive(identity_.slot, identity_.generation);
    }
    /// The object; NullReferenceException when the Ref is empty or the object has been destroyed.
    T* Get() const {
        if (!*this) Detail::ThrowNullReference(identity_, typeid(T));
        return ptr_;
    }
    /// Get(), as a pointer would read.
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    /// The object, or null when it is gone (no exception).
    T* TryGet() const noexcept { return *this ? ptr_ : nullptr; }
    /// The object as an Object, or null when it is gone.
    Object* TryGetObject() const noexcept {
        if (!*this) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>) return ptr_;
        else return Detail::ObjectTable::Find(identity_);
    }
    /// The same object as a U (dynamic cast); empty when it is not a U or is gone.
    template <typename U>
    Ref<U> As() const noexcept {
        return Ref<U>(dynamic_cast<U*>(TryGet()));
    }

    /// The object's identity in the object table.
    Detail::ObjectIdentity Identity() const noexcept { return identity_; }
    /// A hash consistent with equality.
    std::size_t Hash() const noexcept {
        return std::hash<std::uint64_t>{}((static_cast<std::uint64_t>(identity_.generation) << 32) | identity_.slot);
    }

    /// True when the Ref is empty or its object has been destroyed.
    bool operator==(std::nullptr_t) const noexcept { return !*this; }
    /// Same object (alive or not), or both empty.
    template <typename U>
    bool operator==(const Ref<U>& other) const noexcept {
        return identity_.slot == other.identity_.slot && identity_.generation == other.identity_.generation;
    }
    /// Same object as the pointer's.
    template <typename U>
    bool operator==(U* other) const noexcept {
        return *this == Ref<U>(other);
    }

private:
    template <typename>
    friend class Ref;

    T* ptr_ = nullptr;
    Detail::ObjectIdentity identity_;
};

/// Boxes a Ref as its object's identity (null when dead or empty), so Ref members can be
/// registered; the box does not keep the object alive (see engine/lang/Value.h).
template <typename T>
struct Boxing<Ref<T>> {
    using Target = T;
    static Value Box(const Ref<T>& ref) {
        Object* object = ref.TryGetObject();
        if (object == nullptr) return Value();
        const Detail::ObjectIdentity identity = IdentityOf(*object);
        return Value::EngineObject(*object, identity.slot, identity.generation);
    }
    static bool Is(const Value& value) { return value.IsNull() || Live(value) != nullptr; }
    static Ref<T> Unbox(const Value& value) {
        if (value.IsNull()) return Ref<T>();
        T* object = Live(value);
        if (object == nullptr) throw InvalidCastException();
        return Ref<T>(object);
    }

private:
    /// The boxed live engine object as a T, or null. A box that shares a live engine object (as the
    /// type's factory makes one) counts too.
    static T* Live(const Value& value) {
        if (value.GetKind() != Value::Kind::Object || !Detail::IsReflectedRecord(value.GetType())) return nullptr;
        auto* root = static_cast<Reflected*>(value.ObjectPointer());
        const auto* object = dynamic_cast<const Object*>(root);
        if (object == nullptr || object->IsDestroyed()) return nullptr;
        return dynamic_cast<T*>(root);
    }
};

} // namespace Engine

template <typename T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& ref) const noexcept { return ref.Hash(); }
};
