#pragma once
// A set of controllers, one per run-time class, that reports once all of them have completed
// their initialisation. Each controller's completion takes it out of the initialising set; when
// that set is then empty the group defers its own completion to the next every-frame pass, which
// sets allControllersInitialised and raises onAllControllersInitialised. A group without
// controllers therefore never completes. Controllers may be registered only until the group has
// completed, and unregistered only after. Reset returns the group, and each controller, to the
// start. Walks go in registration order (C# dictionary order). Main thread only.

#include <memory>
#include <typeindex>
#include <vector>

#include "engine/lang/Delegate.h"
#include "engine/lang/Event.h"
#include "engine/lang/Exception.h"
#include "engine/object/Ref.h"
#include "framework/core/collections/SlotTable.h"
#include "framework/core/enginewrapper/EngineDataObject.h"
#include "framework/core/pattern/IController.h"

namespace Kestrune::Pattern {

/// A group of controllers (see the top of this header).
class ControllerGroup : public EngineWrapper::EngineDataObject {
    ENGINE_REFLECTED(ControllerGroup, EngineWrapper::EngineDataObject)
    static void Reflect(::Engine::TypeBuilder<ControllerGroup>& builder);

public:
    /// A new run-time group; a given action becomes the handler of onAllControllersInitialised.
    static Engine::Ref<ControllerGroup> Create(Engine::Action<> onAllControllersInitialised = nullptr);

    /// An empty group.
    ControllerGroup();
    ~ControllerGroup() override;

    /// Adds the controller under its run-time class and waits for its completion.
    /// InvalidOperationException ("Cannot add any controllers to a group once it's fully
    /// initialised.") once the group has completed; ArgumentException when a controller of the
    /// same class is registered.
    void RegisterController(const Engine::Ref<IController<>>& controller);
    /// Removes the controller and its class (nothing for a controller the group does not hold).
    /// InvalidOperationException ("Cannot unregister controllers during initialisation.") until
    /// the group has completed.
    void UnregisterController(const Engine::Ref<IController<>>& controller);
    /// Calls the action for every live controller in registration order, as a TController;
    /// InvalidCastException when one is not a TController.
    template <typename TController>
    void ForeachController(const Engine::Action<TController*>& onExecute) {
        static_cast<void>(Map()); // a disposed group refuses
        for (const Engine::Ref<IController<>>& controller : Controllers()) {
            IController<>* live = controller.TryGet();
            if (live == nullptr) continue;
            auto* converted = dynamic_cast<TController*>(live);
            if (converted == nullptr) throw Engine::InvalidCastException();
            onExecute(converted);
        }
    }

    /// Whether every controller has completed and the group's own completion has run.
    bool allControllersInitialised() const { return allControllersInitialised_; }
    /// Raised by the group's completion.
    Engine::Event<>& onAllControllersInitialised() { return onAllControllersInitialised_; }

    /// The EngineDataObject reset (a pending group completion is dropped), then back to collecting:
    /// every controller, in registration order, is reset and waited for again.
    void Reset() override;
    /// Disposes every controller in registration order, drops them, then the EngineDataObject
    /// disposal. A disposed group holds nothing: registering, unregistering, walking and Reset
    /// raise NullReferenceException; a second Dispose does nothing more.
    void Dispose() override;

protected:
    /// Leaves the controllers' completion events, then the data object's destruction step.
    void DestructionStep() override;

private:
    void OnControllerInitialised(IController<>* controller);
    void HandleAllControllersInitialised();
    IController<>::CompletionAction CompletionHandler();
    /// The registered controllers in registration order (a copy: walks may change the group);
    /// none once disposed.
    std::vector<Engine::Ref<IController<>>> Controllers() const;

    using ControllerMap = Collections::Generic::Detail::SlotTable<std::type_index, Engine::Ref<IController<>>>;
    using ControllerSet = Collections::Generic::Detail::SlotTable<Engine::Ref<IController<>>, Collections::Generic::Detail::NoValue>;
    /// The map and the set; NullReferenceException once Dispose has dropped them.
    ControllerMap& Map() const;
    ControllerSet& Initialising() const;

    std::unique_ptr<ControllerMap> controllersByType;
    std::unique_ptr<ControllerSet> initialisingControllers;
    Engine::Event<> onAllControllersInitialised_;
    bool allControllersInitialised_ = false;
};

} // namespace Kestrune::Pattern
