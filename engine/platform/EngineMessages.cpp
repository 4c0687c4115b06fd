/*
 * Keeps text messages in a process-wide queue behind a mutex and later turns each into reflected
 * method calls on the components of one scene object. Senders append under the lock; delivery
 * takes the whole queue in one step, releases the lock, then resolves names and invokes methods
 * message by message. Names are looked up at delivery, not at sending, so a target may still be
 * created after its message was queued.
 */
#include "engine/platform/EngineMessages.h"

#include <mutex>
#include <span>
#include <utility>
#include <vector>

#include "engine/lang/Registry.h"
#include "engine/log/Logger.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/EngineError.h"

namespace Engine {

namespace {

struct Message {
    std::string objectName;
    std::string methodName;
    std::string argument;
};

std::mutex& QueueMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<Message>& Queue() {
    static std::vector<Message> queue;
    return queue;
}

// The nearest registered instance method of that name with one string parameter, or null. The
// whole class chain is searched, private methods of base classes included.
const Method* FindReceiver(const Type& type, const std::string& name) {
    // Climbs from the given type to its bases and asks each for its own methods only, so a match
    // in a derived class wins over one in its base. An overload with other parameters is passed
    // over and the climb goes on.
    for (const Type* t = &type; t != nullptr; t = t->BaseType()) {
        for (const Method* method : t->FindMethods(name, BindingFlags::Instance | BindingFlags::Public | BindingFlags::NonPublic |
                                                             BindingFlags::DeclaredOnly)) {
            const auto& parameters = method->ParameterTypes();
            if (parameters.size() == 1 && parameters[0] != nullptr && parameters[0]->IsString()) return method;
        }
    }
    return nullptr;
}

void DeliverOne(const Message& message) {
    Ref<SceneObject> target;
    for (const Ref<SceneObject>& candidate : Object::FindObjectsOfType<SceneObject>(false)) {
        if (candidate->name() == message.objectName) {
            target = candidate;
            break;
        }
    }
    if (!target) {
        Logger::Default().Log(LogType::Error, "The message '" + message.methodName + "' cannot be delivered: no active scene object is named '" +
                                                  message.objectName + "'.");
        return;
    }
    bool received = false;
    const std::vector<Value> arguments{Value(message.argument)};
    for (const Ref<Component>& component : target->GetComponents<Component>()) {
        Component* receiver = component.TryGet();
        // The typeid below dereferences the pointer, so an empty reference has to be skipped
        // first.
        if (receiver == nullptr) continue;
        const Type* type = FindTypeOf(typeid(*receiver));
        const Method* method = type != nullptr ? FindReceiver(*type, message.methodName) : nullptr;
        if (method == nullptr) continue;
        // Set before the call, so a receiver that throws still counts and no missing-receiver
        // error is logged for it.
        received = true;
        Detail::Guarded(receiver, message.methodName, [&] { method->Invoke(static_cast<Reflected*>(receiver), arguments); });
    }
    if (!received)
        Logger::Default().Log(LogType::Error, "The message '" + message.methodName + "' to '" + message.objectName +
                                                  "' has no receiver: no component has a method of that name taking one string.");
}

} // namespace

void EngineMessages::SendMessageToObject(std::string objectName, std::string methodName, std::string argument) {
    const std::lock_guard lock(QueueMutex());
    Queue().push_back(Message{std::move(objectName), std::move(methodName), std::move(argument)});
}

std::size_t EngineMessages::PendingCount() {
    const std::lock_guard lock(QueueMutex());
    return Queue().size();
}

void EngineMessages::Deliver() {
    std::vector<Message> batch;
    {
        const std::lock_guard lock(QueueMutex());
        // Leaves an empty queue behind and frees the lock before any receiver runs. A receiver can
        // therefore send a message without deadlocking on the non-recursive mutex; that message
        // lands in the new queue, not in this batch.
        batch = std::exchange(Queue(), {});
    }
    for (const Message& message : batch) {
        // Caught per message, so one failure does not cost the rest of the batch its delivery.
        try {
            DeliverOne(message);
        } catch (...) {
            Detail::ReportError(std::current_exception(), nullptr, "EngineMessage");
        }
    }
}

void EngineMessages::Reset() {
    const std::lock_guard lock(QueueMutex());
    Queue().clear();
}

} // namespace Engine
