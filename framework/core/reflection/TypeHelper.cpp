/*
 * Creates objects, calls methods and builds debug text from registry metadata. Creation by class
 * name resolves the type first and then joins the search by type. Exceptions thrown by an invoked
 * constructor or method are wrapped, while lookup failures are thrown as they are. The two handler
 * caches share one mutex. Debug text passes through GetStringForSerialisableData or directly to
 * MembersText, which reads members through MemberValueText and shows a nested plain object by its
 * own ToString, so listings do not recurse here.
 */
#include "framework/core/reflection/TypeHelper.h"

#include <utility>

#include "framework/core/reflection/TypeExtensions.h"

namespace Kestrune {

namespace {

using Engine::Value;

[[noreturn]] void ThrowNullReference() {
    throw Engine::NullReferenceException();
}

// Null items become empty text and nothing is quoted, unlike string members: 1, null, 3 prints as
// "[1, , 3]".
std::string ItemText(const Value& value) { return value.IsNull() ? std::string() : value.ToString(); }

std::string DictionaryText(const Value& value) {
    std::string text = "[";
    bool first = true;
    value.GetType()->Operations().forEach(value.ObjectPointer(), [&](const Value& key, const Value& item) {
        if (!first) text += ", ";
        first = false;
        text += ItemText(key) + ": " + ItemText(item);
    });
    return text + "]";
}

std::string SequenceText(const Value& value) {
    std::string text = "[";
    bool first = true;
    // The callback has the same two-value shape as for dictionaries; a sequence or set uses only
    // the first.
    value.GetType()->Operations().forEach(value.ObjectPointer(), [&](const Value& item, const Value&) {
        if (!first) text += ", ";
        first = false;
        text += ItemText(item);
    });
    return text + "]";
}

// Only values of kind Object are asked for a collection kind; the others count as None.
Engine::CollectionKind CollectionOf(const Value& value) {
    return value.GetKind() == Value::Kind::Object ? value.GetType()->Collection() : Engine::CollectionKind::None;
}

// A null member gives empty text, so it prints as "name=". The null test comes first because the
// later steps read the value's content or type.
std::string MemberValueText(const Value& value) {
    if (value.IsNull()) return {};
    if (value.GetKind() == Value::Kind::String) return "'" + value.AsString() + "'";
    switch (CollectionOf(value)) {
    case Engine::CollectionKind::Dictionary: return DictionaryText(value);
    case Engine::CollectionKind::Sequence:
    case Engine::CollectionKind::Set: return SequenceText(value);
    default: return value.ToString();
    }
}

} // namespace

Value TypeHelper::InvokeConstructor(const Engine::Type& dataType, const std::vector<Value>& arguments, Engine::BindingFlags bindingFlags) {
    // Only these two bits of the flags are read. With neither set, each constructor is skipped and
    // the call ends in MissingMemberException.
    const bool wantPublic = Engine::HasFlag(bindingFlags, Engine::BindingFlags::Public);
    const bool wantNonPublic = Engine::HasFlag(bindingFlags, Engine::BindingFlags::NonPublic);
    for (const auto& constructor : dataType.Constructors()) {
        const bool isPublic = constructor->GetVisibility() == Engine::Visibility::Public;
        if (isPublic ? !wantPublic : !wantNonPublic) continue;
        // The first fit in the order of Constructors() wins; fits are not ranked, so the order
        // matters when several accept the same arguments.
        if (!constructor->Fits(arguments)) continue;
        try {
            return constructor->Invoke(arguments);
        } catch (...) {
            throw Engine::TargetInvocationException(std::current_exception());
        }
    }
    throw Engine::MissingMemberException("Constructor on type '" + dataType.FullName() + "' not found.");
}

Value TypeHelper::InvokeConstructor(const std::string& classNameWithNamespace) { return InvokeConstructor(classNameWithNamespace, {}); }

Value TypeHelper::InvokeConstructor(const std::string& classNameWithNamespace, const std::vector<Value>& arguments) {
    const Engine::Type* type = Engine::Registry::Current().FindByName(classNameWithNamespace);
    // No such type: creating "no type" is the platform's argument error.
    if (type == nullptr) throw Engine::ArgumentNullException("type");
    return InvokeConstructor(*type, arguments, BindingFlagConstants::publicConstructor);
}

std::shared_ptr<TypeImplementationHandler> TypeHelper::AcquireConcreteClassHandler(const Engine::Type& typeToImplement) {
    // Held while the handler is created, since the slot is a reference into the shared map.
    // Creation must not call either Acquire method, because this mutex is not recursive. If
    // creation throws, the slot stays null and the next call tries again.
    const std::lock_guard lock(cacheMutex_);
    auto& handler = concreteTypeImplementationHandlersByType[&typeToImplement];
    if (!handler) handler = TypeImplementationHandler::CreateForConcreteImplementations(typeToImplement, false);
    return handler;
}

std::shared_ptr<TypeImplementationHandler> TypeHelper::AcquireCustomAttributeClassHandler(const Engine::Type& customAttributeType) {
    const std::lock_guard lock(cacheMutex_);
    // A separate map, because the same type may be asked for both as a base to implement and as an
    // attribute.
    auto& handler = customAttrbuteTypeImplementationHandlersByType[&customAttributeType];
    if (!handler) handler = TypeImplementationHandler::CreateForCustomAttribute(customAttributeType);
    return handler;
}

void TypeHelper::InvokeMethod(const Value& target, const std::string& methodName, const std::vector<Value>& arguments) {
    if (target.IsNull()) ThrowNullReference();
    const Engine::Type& type = *target.GetType();
    const auto methods =
        type.FindMethods(methodName, Engine::BindingFlags::Public | Engine::BindingFlags::Instance | Engine::BindingFlags::Static);
    if (methods.empty()) throw Engine::MissingMemberException("Method '" + type.FullName() + "." + methodName + "' not found.");
    // The fallback when no overload fits, so that the errors below describe the first method
    // found.
    const Engine::Method* chosen = methods.front();
    for (const Engine::Method* method : methods)
        if (method->Fits(arguments)) {
            chosen = method;
            break;
        }
    // Turns a misfit into a specific error. If the first overload takes one int, two arguments
    // give TargetParameterCountException and a single string gives ArgumentException.
    if (!chosen->Fits(arguments)) {
        if (arguments.size() != chosen->ParameterTypes().size()) throw Engine::TargetParameterCountException();
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            const Engine::Type* parameter = chosen->ParameterTypes()[i];
            // A parameter without a type is skipped, as there is nothing to test against or name
            // in the message.
            if (parameter && !parameter->IsInstance(arguments[i]))
                throw Engine::ArgumentException("Object of type '" + (arguments[i].IsNull() ? std::string("null") : arguments[i].GetType()->FullName()) +
                                                "' cannot be converted to type '" + parameter->FullName() + "'.");
        }
    }
    try {
        chosen->Invoke(target.ObjectPointer(), arguments);
    } catch (...) {
        throw Engine::TargetInvocationException(std::current_exception());
    }
}

std::string TypeHelper::GetDebugString(const Value& value) {
    if (value.IsNull()) ThrowNullReference();
    if (serialisableDebugString) return GetStringForSerialisableData(value);
    return "[" + value.GetType()->Name() + "]";
}

std::string TypeHelper::GetDebugString(const Engine::Reflected& value) {
    // Goes straight to the member listing, so an object passed this way is not printed as a
    // collection.
    if (serialisableDebugString) return MembersText(value.GetType(), &value, Engine::BindingFlags::Default);
    return "[" + value.GetType().Name() + "]";
}

std::string TypeHelper::GetStringForSerialisableData(const Value& value, Engine::BindingFlags extraBindingFlags) {
    if (value.IsNull()) ThrowNullReference();
    if (value.GetKind() == Value::Kind::String) return "'" + value.AsString() + "'";
    switch (CollectionOf(value)) {
    case Engine::CollectionKind::Dictionary: return DictionaryText(value);
    case Engine::CollectionKind::Sequence:
    case Engine::CollectionKind::Set: return SequenceText(value);
    default: break;
    }
    return MembersText(*value.GetType(), value.ObjectPointer(), extraBindingFlags);
}

std::string TypeHelper::MembersText(const Engine::Type& type, const void* instance, Engine::BindingFlags extraBindingFlags) {
    // Member name to value text, in first-seen order; a field named like a property replaces its text.
    std::vector<std::pair<std::string, std::string>> entries;
    const auto put = [&](const Engine::Member& member) {
        std::string text;
        // Covers both reading the member and turning its value into text, so one failing getter or
        // ToString costs only its own entry.
        try {
            text = MemberValueText(member.Get(instance));
        } catch (...) {
            text = "???";
        }
        for (auto& entry : entries)
            if (entry.first == member.Name()) {
                // Only the text changes; the entry keeps its place. Properties X, Y followed by a
                // field X print as X, Y with the field's value for X.
                entry.second = std::move(text);
                return;
            }
        entries.emplace_back(member.Name(), std::move(text));
    };
    // Properties must go first: put lets the later entry win, which is how a field overrides a
    // property of the same name.
    for (const Engine::Member* property : TypeExtensions::GetSerialisableProperties(type, extraBindingFlags)) put(*property);
    for (const Engine::Member* field : TypeExtensions::GetSerialisableFields(type, extraBindingFlags)) put(*field);

    std::string text = "[" + type.Name();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Members A=1 and B='x' of Foo give "[Foo: A=1, B='x']"; without members the colon is left
        // out and "[Foo]" remains.
        text += i == 0 ? ": " : ", ";
        text += entries[i].first + "=" + entries[i].second;
    }
    return text + "]";
}

} // namespace Kestrune
