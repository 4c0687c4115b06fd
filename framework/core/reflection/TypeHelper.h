#pragma once
// Creating objects by type or class name, the handler caches of concrete implementations and
// attribute carriers, invoking methods by name, and debug strings built from serialisable members.
// The caches fill on first use and live for the whole run.

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/lang/Value.h"
#include "framework/core/reflection/TypeImplementationHandler.h"

namespace Kestrune {

/// Reflection services over the type registry (static).
class TypeHelper {
public:
    TypeHelper() = delete;

    /// Member-lookup flags for constructors, with the platform's values.
    struct BindingFlagConstants {
        static constexpr Engine::BindingFlags constructor = Engine::BindingFlags::CreateInstance | Engine::BindingFlags::Instance;
        static constexpr Engine::BindingFlags publicConstructor = constructor | Engine::BindingFlags::Public;
        static constexpr Engine::BindingFlags nonPublicConstructor = constructor | Engine::BindingFlags::NonPublic;
        static constexpr Engine::BindingFlags allConstructors =
            constructor | Engine::BindingFlags::Public | Engine::BindingFlags::NonPublic;
    };

    /// Handlers of concrete implementations, by the type they implement.
    static inline std::unordered_map<const Engine::Type*, std::shared_ptr<TypeImplementationHandler>>
        concreteTypeImplementationHandlersByType;
    /// Handlers of attribute carriers, by attribute type.
    static inline std::unordered_map<const Engine::Type*, std::shared_ptr<TypeImplementationHandler>>
        customAttrbuteTypeImplementationHandlersByType;
    /// Debug strings list the serialisable members instead of the bare class name.
    static inline bool serialisableDebugString = false;

    /// A new instance made by the constructor that fits the arguments and flags. MissingMemberException
    /// when none fits; an exception of the constructor arrives wrapped in TargetInvocationException.
    static Engine::Value InvokeConstructor(const Engine::Type& dataType, const std::vector<Engine::Value>& arguments = {},
                                           Engine::BindingFlags bindingFlags = BindingFlagConstants::publicConstructor);
    /// The same for the class of that full name; ArgumentNullException ("type") when no loaded type has it.
    static Engine::Value InvokeConstructor(const std::string& classNameWithNamespace);
    static Engine::Value InvokeConstructor(const std::string& classNameWithNamespace, const std::vector<Engine::Value>& arguments);

    /// A new TData through its parameterless constructor.
    template <typename TData>
    static std::shared_ptr<TData> InvokeConstructor() {
        return std::make_shared<TData>();
    }
    /// As the untyped forms, then cast to TData (null stays null; another type is an invalid cast).
    template <typename TData>
    static std::shared_ptr<TData> InvokeConstructor(const std::vector<Engine::Value>& arguments) {
        return Cast<TData>(InvokeConstructor(Engine::TypeOf<TData>(), arguments));
    }
    template <typename TData>
    static std::shared_ptr<TData> InvokeConstructor(const std::string& classNameWithNamespace) {
        return Cast<TData>(InvokeConstructor(classNameWithNamespace));
    }
    template <typename TData>
    static std::shared_ptr<TData> InvokeConstructor(const std::string& classNameWithNamespace, const std::vector<Engine::Value>& arguments) {
        return Cast<TData>(InvokeConstructor(classNameWithNamespace, arguments));
    }

    /// The cached handler of every concrete implementation of the type (generic types left out).
    static std::shared_ptr<TypeImplementationHandler> AcquireConcreteClassHandler(const Engine::Type& typeToImplement);
    template <typename TImplement>
    static std::shared_ptr<TypeImplementationHandler> AcquireConcreteClassHandler() {
        return AcquireConcreteClassHandler(Engine::TypeOf<TImplement>());
    }
    /// The cached handler of every type that carries the attribute (inherited included).
    static std::shared_ptr<TypeImplementationHandler> AcquireCustomAttributeClassHandler(const Engine::Type& customAttributeType);
    template <typename TImplement>
    static std::shared_ptr<TypeImplementationHandler> AcquireCustomAttributeClassHandler() {
        return AcquireCustomAttributeClassHandler(Engine::TypeOf<TImplement>());
    }

    /// Calls the public method of that name on the target's run-time type; the result is dropped.
    /// MissingMemberException when there is none; its own exception arrives wrapped in
    /// TargetInvocationException.
    static void InvokeMethod(const Engine::Value& target, const std::string& methodName, const std::vector<Engine::Value>& arguments);

    /// "[" + simple class name + "]", or the member listing when serialisableDebugString is set (no
    /// debugger is ever attached here).
    static std::string GetDebugString(const Engine::Value& value);
    /// The same for an object's own ToString.
    static std::string GetDebugString(const Engine::Reflected& value);
    /// "'text'" for a string, "[k: v, ...]" for a dictionary, "[a, b]" for another collection, else
    /// "[Name: member=value, ...]" over the serialisable properties then fields ("???" for one that
    /// cannot be read).
    static std::string GetStringForSerialisableData(const Engine::Value& value,
                                                    Engine::BindingFlags extraBindingFlags = Engine::BindingFlags::Default);

private:
    /// "[Name: member=value, ...]" of an instance of `type` (the pointer member accessors take).
    static std::string MembersText(const Engine::Type& type, const void* instance, Engine::BindingFlags extraBindingFlags);
    template <typename TData>
    static std::shared_ptr<TData> Cast(const Engine::Value& value) {
        if (value.IsNull()) return nullptr;
        if (!value.Is<std::shared_ptr<TData>>()) {
            const Engine::Type* target = Engine::FindTypeOf(typeid(TData));
            throw Engine::InvalidCastException("Unable to cast object of type '" + value.GetType()->FullName() + "' to type '" +
                                               (target ? target->FullName() : Engine::CppTypeName(typeid(TData))) + "'.");
        }
        return value.As<std::shared_ptr<TData>>();
    }

    static inline std::mutex cacheMutex_;
};

} // namespace Kestrune
