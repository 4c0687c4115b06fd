#pragma once
// The full-screen overlay shown before the operating system's tracking-permission request: it fades
// in, asks the advert manager to request tracking, waits for the answer, fades out, runs the
// completion and destroys its own object. One timer serves both fades, so the fade-out starts from
// full opacity.
//
// The fade advances by the unscaled frame time capped at 1/15 s: a slow frame (a loading hitch)
// moves the fade by one capped step instead of making it jump, and a run below 15 frames a second
// still fades in and out. The completion runs once: at the end of the fade-out, or from the
// destruction step when the overlay is destroyed before that, or at once (with an error) when it is
// activated on an inactive object, so a start-up waiting on it goes on.
// An exception thrown by the completion is logged, never passed on.

#include "engine/lang/Delegate.h"
#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace Kestrune::Utilities::Adverts {
class AdvertManager;
}

namespace Template {

/// The tracking request overlay (see the top of this header).
class TrackingRequest : public Engine::Behaviour {
    ENGINE_COMPONENT(TrackingRequest, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<TrackingRequest>& builder);

public:
    /// Its alpha is the overlay's opacity.
    Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
    /// Seconds of each fade.
    float fadeDuration = 0.2f;
    /// The advert manager that asks for tracking.
    Engine::Ref<Kestrune::Utilities::Adverts::AdvertManager> manager;

    void Initialise(const Engine::Ref<Kestrune::Utilities::Adverts::AdvertManager>& advertManager) { manager = advertManager; }
    /// Starts the fade-in (its first step runs now); `onComplete` may be empty. A second call while
    /// the overlay runs is ignored.
    void Activate(const Engine::Action<>& onComplete);
    /// The step of one frame: the unscaled frame time, at most 1/15 s and at most the fade's length.
    float DeltaTime() const;

    /// The fade timer, 0 to fadeDuration.
    float Timer() const { return timer; }

protected:
    void DestructionStep() override;

private:
    Engine::Routine FadeIn();
    Engine::Routine FadeOut();
    /// The tracking answer arrived (or no request was started): starts the fade-out once.
    void Done();
    void ShowAlpha();
    /// Runs the completion once, catching what it throws.
    void Complete();

    float timer = 0.0f;
    bool activated = false;
    bool done = false;
    bool completed = false;
    Engine::Action<> onComplete_;
};

} // namespace Template
