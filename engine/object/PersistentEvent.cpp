#include "engine/object/PersistentEvent.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/object/Object.h"

namespace Engine {

namespace {

const char* ArgumentText(CallArgument argument) {
    switch (argument) {
    case CallArgument::None: return "no argument";
    case CallArgument::Bool: return "one bool";
    case CallArgument::Int: return "one int";
    case CallArgument::Float: return "one float";
    case CallArgument::String: return "one string";
    case CallArgument::Object: return "one object";
    }
    return "an unknown argument";
}

} // namespace

void PersistentCall::Reflect(TypeBuilder<PersistentCall>& builder) {
    builder.Field("target", &PersistentCall::target);
    builder.Field("methodName", &PersistentCall::methodName);
    builder.Field("argument", &PersistentCall::argument);
    builder.Field("boolArgument", &PersistentCall::boolArgument);
    builder.Field("intArgument", &PersistentCall::intArgument);
    builder.Field("floatArgument", &PersistentCall::floatArgument);
    builder.Field("stringArgument", &PersistentCall::stringArgument);
    builder.Field("objectArgument", &PersistentCall::objectArgument);
}

Value PersistentCall::ArgumentValue() const {
    switch (argument) {
    case CallArgument::None: return Value();
    case CallArgument::Bool: return Value(boolArgument);
    case CallArgument::Int: return Value(intArgument);
    case CallArgument::Float: return Value(floatArgument);
    case CallArgument::String: return Value(stringArgument);
    case CallArgument::Object: return Value::From(objectArgument);
    }
    return Value();
}

void PersistentEvent::Reflect(TypeBuilder<PersistentEvent>& builder) {
    // A property, so that calls set through reflection drop the methods resolved for the old ones.
    builder
        .Property<std::vector<PersistentCall>>(
            "persistentCalls", [](const PersistentEvent& event) { return event.persistentCalls_; },
            [](PersistentEvent& event, std::vector<PersistentCall> calls) {
                event.persistentCalls_ = std::move(calls);
                event.methods_.clear();
            })
        .Stored();
}

void PersistentEvent::AddPersistentCall(PersistentCall call) { persistentCalls_.push_back(std::move(call)); }

const Method* PersistentEvent::ResolveCall(std::size_t index) const {
    const PersistentCall& call = persistentCalls_.at(index);
    const std::string where = "persistentCalls[" + std::to_string(index) + "]: ";
    if (call.methodName.empty()) throw InvalidOperationException(where + "the call names no method");
    Object* target = call.target.TryGetObject();
    if (target == nullptr) throw InvalidOperationException(where + "the call of \"" + call.methodName + "\" has no target");
    const Type* type = FindTypeOf(typeid(*target));
    const Method* method = type != nullptr ? type->FindMethod(call.methodName, call.argument, call.ArgumentValue()) : nullptr;
    if (method == nullptr)
        throw InvalidOperationException(where + "the target \"" + target->name() + "\" (" +
                                        (type != nullptr ? type->FullName() : CppTypeName(typeid(*target))) + ") has no method \"" +
                                        call.methodName + "\" taking " + ArgumentText(call.argument));
    return method;
}

void PersistentEvent::Resolve() {
    std::vector<const Method*> methods;
    methods.reserve(persistentCalls_.size());
    for (std::size_t i = 0; i < persistentCalls_.size(); ++i) methods.push_back(ResolveCall(i));
    methods_ = std::move(methods);
}

void PersistentEvent::Invoke() {
    struct Pending {
        Ref<Object> target;
        const Method* method;
        Value argument;
    };
    // Snapshots: a call may change or destroy this event.
    methods_.resize(persistentCalls_.size(), nullptr);
    std::vector<Pending> pending;
    pending.reserve(persistentCalls_.size());
    for (std::size_t i = 0; i < persistentCalls_.size(); ++i) {
        // A target destroyed since is skipped; one still alive is resolved once.
        if (!persistentCalls_[i].target) continue;
        if (methods_[i] == nullptr) methods_[i] = ResolveCall(i);
        pending.push_back(Pending{persistentCalls_[i].target, methods_[i], persistentCalls_[i].ArgumentValue()});
    }
    const auto listeners = std::make_unique<const Event<>>(listeners_);
    for (const Pending& call : pending) {
        Object* target = call.target.TryGetObject();
        if (target == nullptr) continue;
        if (call.method->ParameterTypes().empty()) {
            call.method->Invoke(static_cast<Reflected*>(target), {});
        } else {
            const Value arguments[1] = {call.argument};
            call.method->Invoke(static_cast<Reflected*>(target), arguments);
        }
    }
    listeners->Raise();
}

} // namespace Engine
