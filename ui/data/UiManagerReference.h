#pragma once
// Lets a scene object outside the panels reach the UI manager (and through it the UI sounds): when
// created it finds the first initialiser on a root object of the loaded scenes and takes its first
// manager that implements IUiManager, at once when the initialiser is active, otherwise once it
// has activated. It stops waiting for that when destroyed first.

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "framework/core/enginewrapper/EngineBehaviour.h"
#include "ui/data/UiManager.h"

namespace Kestrune {
class Initialiser;
} // namespace Kestrune

namespace Kestrune::Ui {

/// A scene object's way to the UI manager (see the top of this header).
class UiManagerReference : public EngineWrapper::EngineBehaviour {
    ENGINE_COMPONENT(UiManagerReference, EngineWrapper::EngineBehaviour)

public:
    /// The UI manager of the running initialiser; empty until it is known.
    const Engine::Ref<IUiManager>& UiManager() const { return uiManager_; }
    /// The initialiser found at creation; empty when there was none.
    const Engine::Ref<Kestrune::Initialiser>& FoundInitialiser() const { return initialiser; }

protected:
    void CreationStep() override;
    /// Stops waiting for the initialiser's activation.
    void DestructionStep() override;

private:
    void OnInitialiserHasActivated();
    void TakeUiManager();
    void StopWaiting();

    Engine::Ref<Kestrune::Initialiser> initialiser;
    Engine::Ref<IUiManager> uiManager_;
    bool waiting = false;
};

} // namespace Kestrune::Ui
