#pragma once
// A notification object with an initialisation that completes on a later frame: a subclass sets
// isInitialised once its own start-up work is done; on the next every-frame pass
// OnInitialisationComplete runs and then onInitialisationComplete is raised. The state lives in a
// ControllerInitialisationWrapper made by Setup, deferring through the object's own executors, so
// the object's Reset also drops a pending completion (the state itself stays as it was).
// `BaseNotificationController<>` is the plain controller, `BaseNotificationController<TProxy>` the
// one that acts for a proxy. Main thread only.

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/lang/Delegate.h"
#include "engine/lang/Event.h"
#include "engine/lang/Exception.h"
#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "framework/core/enginewrapper/BaseNotificationObject.h"
#include "framework/core/initialisation/IInitialiser.h"
#include "framework/core/pattern/ControllerInitialisationWrapper.h"
#include "framework/core/pattern/IController.h"
#include "framework/core/pattern/IProxy.h"

namespace Kestrune::Pattern {

/// `BaseNotificationController<>`: the controller; `BaseNotificationController<TProxy>`: one with a proxy.
template <typename TProxy = void>
class BaseNotificationController;

/// The notification controller (see the top of this header).
template <>
class BaseNotificationController<void> : public EngineWrapper::BaseNotificationObject<>, public IController<> {
    ENGINE_REFLECTED(BaseNotificationController, EngineWrapper::BaseNotificationObject<>)
    ENGINE_INTERFACES(IController<>);

public:
    BaseNotificationController();
    ~BaseNotificationController() override;

    /// The base Setup, then a new initialisation state deferring through this object's executors.
    void Setup(const Engine::Ref<IInitialiser>& initialiser) override;
    /// Disposes and clears the initialisation state, clears onInitialisationComplete, then the base disposal.
    void Dispose() override;

    /// Whether the initialisation has completed; false before Setup.
    bool isInitialised() const override;
    void AddOnInitialisationComplete(CompletionAction handler) override;
    void RemoveOnInitialisationComplete(const CompletionAction& handler) override;
    /// The notification object's reset: a pending completion is cancelled with the object's other
    /// executors; the initialisation state stays as it was.
    void Reset() override;

protected:
    /// Runs once the initialisation has completed, before onInitialisationComplete is raised.
    virtual void OnInitialisationComplete() = 0;
    /// Set by the subclass when its start-up work is done (completion follows on the next pass);
    /// false drops a pending completion. NullReferenceException before Setup.
    void SetIsInitialised(bool initialised);

private:
    void OnInitialised(BaseNotificationController* controller);

    Engine::Event<IController<>*> onInitialisationComplete;
    std::shared_ptr<ControllerInitialisationWrapper<BaseNotificationController>> initialisationWrapper;
};

/// The notification controller that acts for a TProxy (see the top of this header).
template <typename TProxy>
class BaseNotificationController : public EngineWrapper::BaseNotificationObject<TProxy>, public IController<> {
    static_assert(std::is_base_of_v<IProxy, TProxy>, "TProxy implements IProxy");
    ENGINE_REFLECTED(BaseNotificationController, EngineWrapper::BaseNotificationObject<TProxy>)

public:
    using EngineWrapper::BaseNotificationObject<TProxy>::Setup;

    /// Disposes and clears the initialisation state, clears onInitialisationComplete, then the base disposal.
    void Dispose() override {
        if (initialisationWrapper) {
            initialisationWrapper->Dispose();
            initialisationWrapper = nullptr;
        }
        onInitialisationComplete.Clear();
        EngineWrapper::BaseNotificationObject<TProxy>::Dispose();
    }

    /// Whether the initialisation has completed; false before Setup.
    bool isInitialised() const override { return initialisationWrapper && initialisationWrapper->isInitialised(); }
    void AddOnInitialisationComplete(CompletionAction handler) override { onInitialisationComplete.Add(std::move(handler)); }
    void RemoveOnInitialisationComplete(const CompletionAction& handler) override { onInitialisationComplete.Remove(handler); }
    /// The notification object's reset: a pending completion is cancelled with the object's other
    /// executors; the initialisation state stays as it was.
    void Reset() override { EngineWrapper::BaseNotificationObject<TProxy>::Reset(); }

protected:
    /// The base Setup(initialiser, proxy), then a new initialisation state deferring through this
    /// object's executors.
    void Setup(const Engine::Ref<IInitialiser>& initialiser, const Engine::Ref<TProxy>& proxy) override {
        EngineWrapper::BaseNotificationObject<TProxy>::Setup(initialiser, proxy);
        initialisationWrapper = std::make_shared<ControllerInitialisationWrapper<BaseNotificationController>>(
            this, this->GetAsynchronousExecutors(),
            Engine::Action<BaseNotificationController*>(this, &BaseNotificationController::OnInitialised));
    }

    /// Runs once the initialisation has completed, before onInitialisationComplete is raised.
    virtual void OnInitialisationComplete() = 0;
    /// Set by the subclass when its start-up work is done (completion follows on the next pass);
    /// false drops a pending completion. NullReferenceException before Setup.
    void SetIsInitialised(bool initialised) {
        if (!initialisationWrapper) throw Engine::NullReferenceException();
        initialisationWrapper->SetIsInitialised(initialised);
    }

private:
    void OnInitialised(BaseNotificationController* controller) {
        OnInitialisationComplete();
        onInitialisationComplete.Raise(controller);
    }

    Engine::Event<IController<>*> onInitialisationComplete;
    std::shared_ptr<ControllerInitialisationWrapper<BaseNotificationController>> initialisationWrapper;
};

} // namespace Kestrune::Pattern
