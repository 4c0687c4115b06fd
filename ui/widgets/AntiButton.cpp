/*
 * Turns the frame's primary pointer into outside-press events. FrameStep gathers down, up and
 * position, HandlePointer decides which event to raise, and IsChildPressed answers by raycast
 * whether the point belongs to this object's hierarchy. Nothing is remembered between frames.
 */
#include "ui/widgets/AntiButton.h"

#include <vector>

#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/events/RaycastResult.h"

namespace Kestrune::Ui {

bool AntiButton::IsChildPressed(const Engine::Vector2& position) const {
    const Engine::Ref<Engine::UI::EventSystem> system = Engine::UI::EventSystem::current();
    // Without an event system nothing can be hit, so the press counts as outside and the events
    // still go out.
    if (!system) return false;
    Engine::UI::PointerEventData probe;
    probe.position = position;
    std::vector<Engine::UI::RaycastResult> results;
    system->RaycastAll(probe, results);
    // The cast only serves to build a reference of the same type for the comparison. Comparing
    // with self matters because a hit may lie under a different, nested or enclosing, AntiButton.
    const Engine::Ref<AntiButton> self(const_cast<AntiButton*>(this));
    for (const Engine::UI::RaycastResult& result : results) {
        if (!result.gameObject) continue;
        for (const Engine::Ref<AntiButton>& found : result.gameObject->GetComponentsInParent<AntiButton>())
            if (found == self) return true;
    }
    return false;
}

void AntiButton::FrameStep() {
    Engine::Behaviour::FrameStep();
    bool down = false, up = false;
    Engine::Vector2 position;
    if (Engine::Input::touchCount() > 0) {
        const Engine::Touch touch = Engine::Input::GetTouch(0);
        position = touch.position;
        down = touch.phase == Engine::TouchPhase::Began;
        up = touch.phase == Engine::TouchPhase::Ended || touch.phase == Engine::TouchPhase::Cancelled;
    } else {
        const Engine::Vector3 mouse = Engine::Input::mousePosition();
        position = Engine::Vector2(mouse.x, mouse.y);
    }
    // The mouse button counts too: a press and a release may both fall in one frame.
    HandlePointer(down || Engine::Input::GetMouseButtonDown(0), up || Engine::Input::GetMouseButtonUp(0), position);
}

// The release raycasts anew after the press listeners have run, so it sees any change they made to
// the UI.
void AntiButton::HandlePointer(bool wentDown, bool wentUp, const Engine::Vector2& position) {
    if (wentDown && onPressedDown && !IsChildPressed(position)) onPressedDown.Raise();
    if (wentUp && onPressedUp && !IsChildPressed(position)) onPressedUp.Raise();
}

} // namespace Kestrune::Ui
