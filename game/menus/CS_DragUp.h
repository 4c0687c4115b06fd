#pragma once
// The slide-up panel that carries the zone menus and the worlds menu. Hidden, both vertical offsets
// of its rectangle sit at -Dist; shown, at 0. A move blends each vertical offset from where it is
// towards its target by a factor that grows with the seconds of game time since the move started
// (clamped to 1), so it eases out and ends within a second; a new move turns around from wherever
// the panel is and restarts the timer.

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace Engine::UI {
class CanvasGroup;
class RectTransform;
} // namespace Engine::UI

namespace Game {

/// The slide-up panel (see the top of this header).
class CS_DragUp : public Engine::Behaviour {
    ENGINE_COMPONENT(CS_DragUp, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<CS_DragUp>& builder);

public:
    /// Within this distance of its target the move snaps and ends.
    static constexpr float SnapDistance = 0.5f;

    Engine::Ref<Engine::UI::CanvasGroup> group;
    bool bMoving = false;
    /// Target distance below the rest position.
    float fEndPos = 0.0f;
    /// The hidden distance.
    float Dist = 1211.0f;
    Engine::Ref<Engine::UI::RectTransform> trans;
    /// Seconds since the move started.
    float fTimer = 0.0f;

    /// Starts a move up (true) or down to the hidden place (false).
    void SetTo(bool a_bShow);
    /// The same as SetTo.
    void Change(bool a_bShow) { SetTo(a_bShow); }

protected:
    Engine::Routine FirstFrameStep() override;
    void FrameStep() override;

private:
    /// Takes the rectangle and the group when not taken yet; answers whether there is a rectangle.
    bool EnsureParts();
};

} // namespace Game
