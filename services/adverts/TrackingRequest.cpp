/*
 * Drives one overlay run as a chain: Activate starts FadeIn, which asks the manager for tracking
 * once it is opaque; the answer reaches Done, which starts FadeOut, and that ends in Complete and
 * the object's destruction. The flags activated, done and completed are set and not cleared again,
 * so one instance serves one run. Both fades share timer: FadeIn leaves it at fadeDuration and
 * FadeOut counts it back to zero.
 */
#include "services/adverts/TrackingRequest.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "engine/lang/Registry.h"
#include "engine/log/Logger.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/core/helper/TimeHelper.h"
#include "services/adverts/AdvertManager.h"

namespace Template {

void TrackingRequest::Activate(const Engine::Action<>& onComplete) {
    if (activated) {
        Engine::Debug::LogWarning("TrackingRequest: Activate called again while the overlay runs; ignored", this);
        return;
    }
    activated = true;
    onComplete_ = onComplete;
    timer = 0.0f;
    const Engine::Ref<Engine::SceneObject> object = sceneObject();
    if (!object || !object->activeInHierarchy()) {
        // Nothing could fade or answer: the caller would wait for ever.
        Engine::Debug::LogError("TrackingRequest on '" + (object ? object->name() : std::string()) +
                                    "' was activated while inactive; it completes without asking for tracking",
                                this);
        Complete();
        return;
    }
    StartRoutine(FadeIn());
}

float TrackingRequest::DeltaTime() const {
    const float step = Kestrune::Helper::TimeHelper::CappedUnscaledDeltaTime();
    // Matters for fades shorter than the frame cap: with fadeDuration 0.05 a capped step of about
    // 0.067 becomes 0.05.
    return fadeDuration > 0.0f ? std::min(step, fadeDuration) : step;
}

void TrackingRequest::ShowAlpha() {
    // A zero fadeDuration must not be divided by, so the opacity is then simply on or off.
    if (canvasGroup) canvasGroup->SetAlpha(fadeDuration > 0.0f ? timer / fadeDuration : (timer > 0.0f ? 1.0f : 0.0f));
}

Engine::Routine TrackingRequest::FadeIn() {
    while (timer < fadeDuration) {
        // Clamped so that the last step lands exactly on fadeDuration and the alpha on 1.
        timer = std::min(timer + DeltaTime(), fadeDuration);
        ShowAlpha();
        co_yield nullptr;
    }
    // A zero-length fade shows the overlay at once.
    if (fadeDuration <= 0.0f && canvasGroup) canvasGroup->SetAlpha(1.0f);

    // The answer may come from the platform after this overlay is gone: it then reaches nobody.
    const Engine::Ref<TrackingRequest> self(this);
    // Stays false without a manager and after an exception, and the overlay then closes without
    // waiting for an answer.
    bool started = false;
    if (manager) {
        try {
            started = manager->RequestTracking(Engine::Action<>([self] {
                if (self) self->Done();
            }));
        } catch (...) {
            Engine::Debug::LogException(std::current_exception(), this);
            started = false;
        }
    }
    if (!started) Done();
}

void TrackingRequest::Done() {
    // The answer can arrive inside RequestTracking itself, before a false result or an exception
    // also leads here; only the first call starts the fade-out.
    if (done) return;
    done = true;
    const Engine::Ref<Engine::SceneObject> object = sceneObject();
    if (!object || !object->activeInHierarchy()) {
        // Nothing can fade any more: finish now.
        Complete();
        if (object) Destroy(object);
        return;
    }
    StartRoutine(FadeOut());
}

Engine::Routine TrackingRequest::FadeOut() {
    while (timer > 0.0f) {
        timer = std::max(timer - DeltaTime(), 0.0f);
        ShowAlpha();
        co_yield nullptr;
    }
    // With a zero fadeDuration the loop above never runs, so this line is what hides the overlay.
    if (canvasGroup) canvasGroup->SetAlpha(0.0f);
    Complete();
    Destroy(sceneObject());
}

void TrackingRequest::Complete() {
    if (completed) return;
    // Set before the action runs: if the action destroys the overlay, DestructionStep calls
    // Complete again and returns at once.
    completed = true;
    const Engine::Action<> action = std::exchange(onComplete_, Engine::Action<>());
    if (!action) return;
    try {
        action();
    } catch (...) {
        Engine::Debug::LogException(std::current_exception(), this);
    }
}

void TrackingRequest::DestructionStep() {
    // Destroyed before the fade-out ended (its scene unloaded): whoever waits is still told.
    if (activated) Complete();
    Behaviour::DestructionStep();
}

void TrackingRequest::Reflect(Engine::TypeBuilder<TrackingRequest>& builder) {
    builder.Field("canvasGroup", &TrackingRequest::canvasGroup);
    builder.Field("fadeDuration", &TrackingRequest::fadeDuration);
    builder.Field("manager", &TrackingRequest::manager);
}

} // namespace Template
