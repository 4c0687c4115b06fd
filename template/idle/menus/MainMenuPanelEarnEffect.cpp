/*
 * Runs one marker's fade. Trigger pins the transform to a screen point at weight 1 and starts a
 * coroutine on the UI manager, which lowers the weight each frame and finally bounces the matching
 * balance. The routine handle tells whether the marker is busy, so both Stop and the end of Fade
 * clear it.
 */
#include "template/idle/menus/MainMenuPanelEarnEffect.h"

#include <limits>
#include <utility>

#include "ui/data/UiDataStorageNodeTransform.h"
#include "ui/data/UiManager.h"

namespace Template {

using EarnEffect = IdleTemplateGameManager::MainMenuPanel::EarnEffect;

EarnEffect::EarnEffect(MainMenuPanel& panel, Engine::Ref<Kestrune::Ui::UiDataStorageNodeTransform> transform, bool gem)
    : Panel(&panel), Transform(std::move(transform)), isGem(gem) {}

EarnEffect::~EarnEffect() { Stop(); }

Engine::Ref<Kestrune::Ui::UiManager> EarnEffect::Manager() const { return Panel != nullptr ? Panel->Manager() : Engine::Ref<Kestrune::Ui::UiManager>(); }

void EarnEffect::Trigger(const Engine::Vector3& point) {
    Kestrune::Ui::UiDataStorageNodeTransform* transform = Transform.TryGet();
    const Engine::Ref<Kestrune::Ui::UiManager> manager = Manager();
    if (transform == nullptr || !manager) return;
    // Ends an earlier fade first, or two coroutines would lower the same weight.
    Stop();
    transform->screenPosition.SetValue(point);
    transform->screenPositionWeight = 1.0f;
    Engine::RoutineHandle started = manager->StartRoutine(Fade());
    // A fade that ended in its first step has cleared nothing yet: keep no handle of it.
    routine = started.IsRunning() ? started : Engine::RoutineHandle();
}

void EarnEffect::Stop() {
    if (!routine) return;
    // The handle is emptied first, so the marker turns idle even when the manager is gone.
    const Engine::RoutineHandle running = std::exchange(routine, Engine::RoutineHandle());
    if (Kestrune::Ui::UiDataStorageNodeTransform* transform = Transform.TryGet()) transform->screenPositionWeight = 0.0f;
    if (const Engine::Ref<Kestrune::Ui::UiManager> manager = Manager(); manager && running.IsRunning()) manager->StopRoutine(running);
}

Engine::Routine EarnEffect::Fade() {
    constexpr float epsilon = std::numeric_limits<float>::denorm_min();
    while (true) {
        Kestrune::Ui::UiDataStorageNodeTransform* transform = Transform.TryGet();
        const Engine::Ref<Kestrune::Ui::UiManager> manager = Manager();
        if (transform == nullptr || !manager) break;
        if (transform->screenPositionWeight <= epsilon) {
            if (isGem)
                Panel->BounceHardCurrency();
            else
                Panel->BounceCurrency();
            transform->screenPositionWeight = 0.0f;
            break;
        }
        // At 0.5 seconds a frame each step takes 0.5 / 2 = 0.25, so the weight goes 1, 0.75, 0.5,
        // 0.25, 0 and the fifth step bounces the balance.
        transform->screenPositionWeight -= manager->DeltaTime() / Duration;
        co_yield nullptr;
    }
    routine = Engine::RoutineHandle();
}

} // namespace Template
