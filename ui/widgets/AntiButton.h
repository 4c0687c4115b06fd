#pragma once
// Raises events for presses that land outside its own hierarchy, so that a pop-up can close when
// the player touches anywhere else. Each frame it looks at the primary pointer (the first touch,
// else the left mouse button): a press this frame raises onPressedDown, a release this frame
// onPressedUp, each only while it has listeners (no raycast otherwise) and only when no UI object
// under the pointer lies at or below this object. A press and a release in the same frame are both
// handled, the press first.

#include "engine/lang/Event.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"

namespace Kestrune::Ui {

/// Presses outside a hierarchy (see the top of this header).
class AntiButton : public Engine::Behaviour {
    ENGINE_COMPONENT(AntiButton, Engine::Behaviour)

public:
    AntiButton() = default;

    Engine::Event<> onPressedDown;
    Engine::Event<> onPressedUp;

    /// Whether a UI object under the screen point has this anti-button on itself or a parent.
    bool IsChildPressed(const Engine::Vector2& position) const;

protected:
    void FrameStep() override;
    /// The frame's primary pointer: whether it went down, whether it went up, and where it is.
    void HandlePointer(bool wentDown, bool wentUp, const Engine::Vector2& position);
};

} // namespace Kestrune::Ui
