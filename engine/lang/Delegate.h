#pragma once
// A single callable with an identity, the C++ shape of a C# delegate.
//
// Identity decides removal from events and sets: a delegate bound to (object, member function)
// equals every other bound to the same pair, however it was made; a free-function delegate
// equals another of the same function; a lambda or other callable equals only its own copies,
// because each construction allocates its own shared state and copies share it.
//
// Layout: the call thunk (kept inline so a call is one load and one indirect call; for the empty
// delegate it throws), a pointer to the per-kind identity table (null when empty), the target
// object, the function pointer or member function pointer stored inline, the shared state of a
// callable, and the identity of an engine object target.
// Member and free-function bindings never allocate. Binding with `Bind<&T::Method>(obj)` puts the
// method into the call thunk (one indirect call); the constructor form calls through the stored
// pointer. Both compare equal when they name the same pair.
//
// A member binding does not own its object: the owner removes the delegate before the object goes
// away. When the object is an engine object (a class derived from Engine::Object, entered in the
// object table), the binding also records its identity, so that an event skips the delegate once
// the object has been destroyed (one handler of a raise may destroy the target of the next).

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/lang/Exception.h"
#include "engine/object/ObjectTable.h"

namespace Engine {

template <typename Signature>
class Delegate;

class Object;

namespace Detail {

/// The identity of an engine object target (found by argument-dependent lookup in Engine).
template <typename T>
ObjectIdentity TargetIdentity(const T& target) noexcept {
    return IdentityOf(target);
}

template <typename Method>
struct MemberFunctionTraits;
template <typename M, typename C>
struct MemberFunctionTraits<M C::*> {
    using Class = C;
};

/// Turns C#'s `Func<T1, ..., TResult>` (result last) into the function type `TResult(T1, ...)`.
template <typename... TypesThenResult>
struct FuncSignature;
template <typename Result>
struct FuncSignature<Result> {
    using Type = Result();
};
template <typename Signature, typename First>
struct PrependParameter;
template <typename Result, typename... Rest, typename First>
struct PrependParameter<Result(Rest...), First> {
    using Type = Result(First, Rest...);
};
template <typename First, typename Second, typename... Rest>
struct FuncSignature<First, Second, Rest...> {
    using Type = typename PrependParameter<typename FuncSignature<Second, Rest...>::Type, First>::Type;
};

} // namespace Detail

/// A callable with C# delegate identity: empty, a free function, an (object, member function)
/// pair, or a callable object.
template <typename R, typename... Args>
class Delegate<R(Args...)> {
public:
    /// The empty delegate (C# null).
    Delegate() noexcept = default;
    /// The empty delegate, for `= nullptr` where C# writes `= null`.
    Delegate(std::nullptr_t) noexcept {}

    /// A free or static function; a null pointer gives the empty delegate.
    template <typename F>
        requires(std::is_function_v<F> && std::is_invocable_r_v<R, F*, Args...>)
    Delegate(F* function) noexcept {
        if (function == nullptr) return;
        Store(function);
        Set(&InvokeFunction<F*>, &kFunctionOps<F*>);
    }

    /// A member function called on `object` (which must outlive every call).
    template <typename T, typename M>
        requires(std::is_function_v<M> && std::is_invocable_r_v<R, M T::*, T*, Args...>)
    Delegate(std::type_identity_t<T>* object, M T::* method) {
        BindStored<T>(object, method);
    }

    /// A const member function called on a const `object` (which must outlive every call).
    template <typename T, typename M>
        requires(std::is_function_v<M> && std::is_invocable_r_v<R, M T::*, const T*, Args...>)
    Delegate(const std::type_identity_t<T>* object, M T::* method) {
        BindStored<const T>(object, method);
    }

    /// A lambda or other callable object; each construction gets its own identity.
    template <typename F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Delegate> && !std::is_pointer_v<std::decay_t<F>> &&
                 !std::is_member_pointer_v<std::decay_t<F>> &&
                 !std::is_null_pointer_v<std::decay_t<F>> && std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
    Delegate(F&& callable) {
        using Stored = std::decay_t<F>;
        auto shared = std::make_shared<Stored>(std::forward<F>(callable));
        object_ = shared.get();
        state_ = std::move(shared);
        Set(&InvokeCallable<Stored>, &kCallableOps);
    }

    /// `Method` called on `object`, with the method fixed at compile time (the fastest call).
    template <auto Method, typename T>
        requires std::is_member_function_pointer_v<decltype(Method)>
    static Delegate Bind(T* object) {
        using C = typename Detail::MemberFunctionTraits<decltype(Method)>::Class;
        using Target = std::conditional_t<std::is_const_v<T>, const C, C>;
        static_assert(std::is_invocable_r_v<R, decltype(Method), Target*, Args...>,
                      "the method cannot be called with this delegate's arguments and result");
        Target* target = object;
        Delegate delegate;
        delegate.template SetMember<Target>(target, Method, &InvokeFixedMember<Method, Target>,
                                            &kFixedMemberOps<Method, Target>);
        return delegate;
    }

    /// `Method` called on `object`, with the method fixed at compile time (the fastest call).
    template <auto Method, typename T>
        requires(std::is_member_function_pointer_v<decltype(Method)> && !std::is_pointer_v<T>)
    static Delegate Bind(T& object) {
        return Bind<Method>(std::addressof(object));
    }

    /// Calls the target; an empty delegate throws NullReferenceException as C# does.
    R operator()(Args... args) const { return invoke_(this, std::forward<Args>(args)...); }

    /// A call of this delegate as a plain function and its first argument.
    struct DirectCall {
        R (*function)(const void* target, Args&&... args);
        const void* target;
    };
    /// `call.function(call.target, args...)` does what `(*this)(args...)` does, through the one
    /// indirect call the delegate makes itself, for a caller that keeps many calls in one dense
    /// array. Valid while this delegate lives unchanged; like the call operator it leaves
    /// TargetAlive to the caller. A binding with its method fixed at compile time hands out its
    /// object itself as the target, so such a call loads nothing of the delegate.
    DirectCall GetDirectCall() const noexcept {
        if (ops_ != nullptr && ops_->onObject != nullptr) return {ops_->onObject, object_};
        return {invoke_, this};
    }

    /// False for the empty delegate.
    explicit operator bool() const noexcept { return ops_ != nullptr; }

    /// False once the engine object that a member binding targets has been destroyed; true for
    /// every other delegate (a branch, no look-up, when the target is not an engine object).
    bool TargetAlive() const noexcept {
        return target_.generation == 0 || Detail::ObjectTable::IsLive(target_.slot, target_.generation);
    }

    /// Same target and function (member and free bindings), or copies of one construction.
    friend bool operator==(const Delegate& a, const Delegate& b) noexcept {
        if (a.ops_ == nullptr || b.ops_ == nullptr) return a.ops_ == b.ops_;
        return a.ops_->kind == b.ops_->kind && a.object_ == b.object_ && a.ops_->same(a, b);
    }
    /// True for the empty delegate (C# `d == null`).
    bool operator==(std::nullptr_t) const noexcept { return ops_ == nullptr; }

    /// A hash consistent with equality, for hashed sets of delegates.
    std::size_t Hash() const noexcept {
        if (ops_ == nullptr) return 0;
        std::size_t h = std::hash<const void*>{}(object_);
        return h ^ (ops_->hash(*this) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
    }

private:
    using Invoker = R (*)(const void* self, Args&&...);

    // What one kind of binding does besides the call. `kind` tags the kind: fixed and stored
    // bindings of one member function type share it, so they compare equal; `onObject`, for a
    // fixed binding only, is its call taking the object in place of the delegate.
    struct Ops {
        bool (*same)(const Delegate&, const Delegate&);
        std::size_t (*hash)(const Delegate&);
        const char* kind;
        Invoker onObject;
    };

    void Set(Invoker invoke, const Ops* ops) noexcept {
        invoke_ = invoke;
        ops_ = ops;
    }

    struct Probe;
    using WidestMemberPointer = void (Probe::*)();

    template <typename Pointer>
    void Store(Pointer pointer) noexcept {
        static_assert(std::is_trivially_copyable_v<Pointer> && sizeof(Pointer) <= sizeof(WidestMemberPointer));
        std::memcpy(function_, &pointer, sizeof pointer);
    }
    template <typename Pointer>
    Pointer Load() const noexcept {
        Pointer pointer;
        std::memcpy(&pointer, function_, sizeof pointer);
        return pointer;
    }

    template <typename Target, typename Method>
    void SetMember(Target* object, Method method, Invoker invoke, const Ops* ops) {
        if (object == nullptr) throw ArgumentException("Delegate to an instance method cannot have null 'this'.");
        if (method == nullptr) throw ArgumentNullException("method");
        object_ = const_cast<void*>(static_cast<const void*>(object));
        if constexpr (std::is_base_of_v<Object, std::remove_cv_t<Target>>) target_ = Detail::TargetIdentity(*object);
        Store(method);
        Set(invoke, ops);
    }
    template <typename Target, typename Method>
    void BindStored(Target* object, Method method) {
        SetMember<Target>(object, method, &InvokeStoredMember<Target, Method>, &kMemberOps<Method>);
    }

    template <typename... CallArgs>
    static R Call(CallArgs&&... call) {
        if constexpr (std::is_void_v<R>) std::invoke(std::forward<CallArgs>(call)...);
        else return std::invoke(std::forward<CallArgs>(call)...);
    }

    template <typename Pointer>
    static bool SameFunction(const Delegate& a, const Delegate& b) noexcept {
        return a.template Load<Pointer>() == b.template Load<Pointer>();
    }
    static bool SameState(const Delegate&, const Delegate&) noexcept { return true; }
    static std::size_t NoHash(const Delegate&) noexcept { return 0; }
    template <typename Pointer>
    static std::size_t FunctionHash(const Delegate& d) noexcept {
        return std::hash<Pointer>{}(d.template Load<Pointer>());
    }

    // The thunks take the delegate untyped, so that GetDirectCall hands out invoke_ itself.
    static const Delegate& Self(const void* self) noexcept { return *static_cast<const Delegate*>(self); }
    [[noreturn]] static R InvokeEmpty(const void*, Args&&...) {
        throw NullReferenceException();
    }
    template <typename Pointer>
    static R InvokeFunction(const void* self, Args&&... args) {
        return Call(Self(self).template Load<Pointer>(), std::forward<Args>(args)...);
    }
    template <typename Target, typename Method>
    static R InvokeStoredMember(const void* self, Args&&... args) {
        const Delegate& d = Self(self);
        return Call(d.template Load<Method>(), static_cast<Target*>(d.object_), std::forward<Args>(args)...);
    }
    template <auto Method, typename Target>
    static R InvokeFixedMember(const void* self, Args&&... args) {
        return Call(Method, static_cast<Target*>(Self(self).object_), std::forward<Args>(args)...);
    }
    template <auto Method, typename Target>
    static R InvokeFixedMemberOn(const void* object, Args&&... args) {
        return Call(Method, static_cast<Target*>(const_cast<void*>(object)), std::forward<Args>(args)...);
    }
    template <typename Stored>
    static R InvokeCallable(const void* self, Args&&... args) {
        return Call(*static_cast<Stored*>(Self(self).object_), std::forward<Args>(args)...);
    }

    // The kind tags: only their addresses count.
    template <typename Pointer>
    static constexpr char kFunctionKind = 0;
    template <typename Method>
    static constexpr char kMemberKind = 0;
    static constexpr char kCallableKind = 0;

    template <typename Pointer>
    static constexpr Ops kFunctionOps{&SameFunction<Pointer>, &FunctionHash<Pointer>, &kFunctionKind<Pointer>, nullptr};
    template <typename Method>
    static constexpr Ops kMemberOps{&SameFunction<Method>, &NoHash, &kMemberKind<Method>, nullptr};
    template <auto Method, typename Target>
    static constexpr Ops kFixedMemberOps{&SameFunction<decltype(Method)>, &NoHash, &kMemberKind<decltype(Method)>,
                                         &InvokeFixedMemberOn<Method, Target>};
    static constexpr Ops kCallableOps{&SameState, &NoHash, &kCallableKind, nullptr};

    Invoker invoke_ = &InvokeEmpty;
    const Ops* ops_ = nullptr;
    void* object_ = nullptr;
    alignas(WidestMemberPointer) unsigned char function_[sizeof(WidestMemberPointer)] = {};
    std::shared_ptr<void> state_;
    // The engine object a member binding targets; generation 0 when there is none to watch (not an
    // engine object, or one not yet in the object table).
    Detail::ObjectIdentity target_;
};

/// C# `Action<T...>`: a delegate that returns nothing.
template <typename... Args>
using Action = Delegate<void(Args...)>;

/// C# `Func<T1, ..., TResult>`, result type last as in C#: `Func<Type, bool>` is `Delegate<bool(Type)>`.
/// Being an alias over a computed type, it cannot deduce template arguments; write the Delegate
/// type where a function template must deduce them.
template <typename... TypesThenResult>
using Func = Delegate<typename Detail::FuncSignature<TypesThenResult...>::Type>;

/// C# `Predicate<T>`: a test of one value.
template <typename T>
using Predicate = Delegate<bool(T)>;

} // namespace Engine

template <typename Signature>
struct std::hash<Engine::Delegate<Signature>> {
    std::size_t operator()(const Engine::Delegate<Signature>& d) const noexcept { return d.Hash(); }
};
