/*
 * Collects controllers by run-time class and completes once the last of them has reported in.
 * Registration puts a controller in both the map and the initialising set and subscribes to its
 * completion; each report shrinks the set, and an empty set defers the group's own completion. The
 * completed flag then switches what is allowed, from registering to unregistering. Dispose drops
 * both containers, after which the accessors Map and Initialising throw.
 */
#include "framework/core/pattern/ControllerGroup.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/lang/Type.h"
#include "engine/lang/TypeOf.h"
#include "engine/object/DataObject.h"
#include "framework/core/execution/AsyncExecutorCollection.h"
#include "framework/core/execution/UpdateType.h"

namespace Kestrune::Pattern {

namespace {

/// The text of a controller's class in messages: its registered full name, else the C++ name.
std::string ClassText(const IController<>& controller) {
    if (const Engine::Type* type = Engine::FindTypeOf(typeid(controller))) return type->FullName();
    return Engine::CppTypeName(typeid(controller));
}

} // namespace

Engine::Ref<ControllerGroup> ControllerGroup::Create(Engine::Action<> onAllControllersInitialised) {
    Engine::Ref<ControllerGroup> group = Engine::DataObject::CreateInstance<ControllerGroup>();
    if (onAllControllersInitialised) group->onAllControllersInitialised_.Add(std::move(onAllControllersInitialised));
    return group;
}

ControllerGroup::ControllerGroup()
    : controllersByType(std::make_unique<ControllerMap>()), initialisingControllers(std::make_unique<ControllerSet>()) {}
ControllerGroup::~ControllerGroup() = default;

void ControllerGroup::RegisterController(const Engine::Ref<IController<>>& controller) {
    if (allControllersInitialised_)
        throw Engine::InvalidOperationException("Cannot add any controllers to a group once it's fully initialised.");
    IController<>& registered = *controller;
    // typeid on the reference yields the object's run-time class, so two different subclasses can
    // share a group while two objects of one class cannot.
    const std::type_index type(typeid(registered));
    // The insert comes first, so a duplicate throws before the initialising set or the
    // controller's event has been touched.
    if (!Map().Insert(type, controller))
        throw Engine::ArgumentException("An item with the same key has already been added. Key: " + ClassText(registered));
    Initialising().Insert(controller);
    registered.AddOnInitialisationComplete(CompletionHandler());
}

void ControllerGroup::UnregisterController(const Engine::Ref<IController<>>& controller) {
    if (!allControllersInitialised_) throw Engine::InvalidOperationException("Cannot unregister controllers during initialisation.");
    IController<>& unregistered = *controller;
    unregistered.RemoveOnInitialisationComplete(CompletionHandler());
    // Only its own entry: a controller that was never registered must not remove (and leave
    // subscribed) the registered one of its class.
    const std::type_index type(typeid(unregistered));
    const Engine::Ref<IController<>>* registered = Map().Find(type);
    if (registered != nullptr && *registered == controller) Map().Erase(type);
    Initialising().Erase(controller);
}

void ControllerGroup::Reset() {
    // The base reset runs first because it drops a pending group completion, which could otherwise
    // set the flag again after it is cleared below.
    EngineDataObject::Reset();
    allControllersInitialised_ = false;
    Initialising().Clear();
    for (const Engine::Ref<IController<>>& controller : Controllers()) {
        if (IController<>* live = controller.TryGet()) live->Reset();
        Initialising().Insert(controller);
    }
}

void ControllerGroup::Dispose() {
    // The controllers are disposed while the map still exists, since Controllers() reads it. On a
    // second call the list is empty and the loop does nothing.
    for (const Engine::Ref<IController<>>& controller : Controllers())
        if (IController<>* live = controller.TryGet()) live->Dispose();
    allControllersInitialised_ = false;
    controllersByType = nullptr;
    initialisingControllers = nullptr;
    EngineDataObject::Dispose();
}

void ControllerGroup::DestructionStep() {
    // A controller that outlives the group must not call back into it.
    for (const Engine::Ref<IController<>>& controller : Controllers())
        if (IController<>* live = controller.TryGet()) live->RemoveOnInitialisationComplete(CompletionHandler());
    EngineDataObject::DestructionStep();
}

// With two controllers registered, the first report leaves one in the set and nothing else
// happens; the second empties it and queues HandleAllControllersInitialised for the next Update
// pass.
void ControllerGroup::OnControllerInitialised(IController<>* controller) {
    Initialising().Erase(Engine::Ref<IController<>>(controller));
    if (Initialising().Empty())
        static_cast<void>(GetAsynchronousExecutors()->DeferExecution(
            Engine::Action<>(this, &ControllerGroup::HandleAllControllersInitialised), Execution::UpdateType::Update));
}

void ControllerGroup::HandleAllControllersInitialised() {
    // Set before the event is raised, so a handler can already unregister controllers.
    allControllersInitialised_ = true;
    onAllControllersInitialised_.Raise();
}

// Builds a new action on each call, always over this object and the same method; removal relies on
// it matching the one added at registration.
IController<>::CompletionAction ControllerGroup::CompletionHandler() {
    return IController<>::CompletionAction(this, &ControllerGroup::OnControllerInitialised);
}

ControllerGroup::ControllerMap& ControllerGroup::Map() const {
    if (!controllersByType) throw Engine::NullReferenceException();
    return *controllersByType;
}

ControllerGroup::ControllerSet& ControllerGroup::Initialising() const {
    if (!initialisingControllers) throw Engine::NullReferenceException();
    return *initialisingControllers;
}

// Returns an empty list after disposal instead of throwing as Map() does, which lets Dispose run
// twice and DestructionStep run after it.
std::vector<Engine::Ref<IController<>>> ControllerGroup::Controllers() const {
    std::vector<Engine::Ref<IController<>>> controllers;
    if (!controllersByType) return controllers;
    controllers.reserve(controllersByType->Size());
    controllersByType->ForEach([&controllers](const std::type_index&, const Engine::Ref<IController<>>& controller) {
        controllers.push_back(controller);
    });
    return controllers;
}

} // namespace Kestrune::Pattern
