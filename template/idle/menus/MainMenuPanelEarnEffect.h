#pragma once
// One pooled earn-effect marker of the main menu: a cloned transform node of the earn list that
// starts at the screen point where money (or gems) was earned and fades its weight to 0 over
// Duration seconds of UI time, ending with a bounce of the balance it belongs to. A marker is idle
// (no routine) or fading; the panel reuses idle markers and only ever adds new ones.

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/RoutineHandle.h"
#include "template/idle/menus/MainMenuPanel.h"

namespace Kestrune::Ui {
class UiDataStorageNodeTransform;
class UiManager;
} // namespace Kestrune::Ui

namespace Template {

/// One earn-effect marker (see the top of this header). Owned by the panel's pool.
class IdleTemplateGameManager::MainMenuPanel::EarnEffect {
public:
    /// Seconds of a full fade.
    static constexpr float Duration = 2.0f;

    EarnEffect(MainMenuPanel& panel, Engine::Ref<Kestrune::Ui::UiDataStorageNodeTransform> transform, bool isGem);
    EarnEffect(const EarnEffect&) = delete;
    EarnEffect& operator=(const EarnEffect&) = delete;
    /// Stops a running fade: the routine refers to this marker.
    ~EarnEffect();

    /// The panel's UI manager; null once it is gone.
    Engine::Ref<Kestrune::Ui::UiManager> Manager() const;
    /// While the fade runs.
    bool Active() const { return routine && routine.IsRunning(); }

    /// Puts the marker at the screen point at full weight and starts the fade (its first step runs
    /// now). A marker without a transform node or UI manager stays idle.
    void Trigger(const Engine::Vector3& point);
    /// Ends a running fade at weight 0 without a bounce; nothing while idle.
    void Stop();

    MainMenuPanel* Panel;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeTransform> Transform;
    bool isGem;

private:
    Engine::Routine Fade();

    Engine::RoutineHandle routine;
};

} // namespace Template
