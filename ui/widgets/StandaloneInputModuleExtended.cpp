/*
 * Recognises taps on UI objects from the touches or, when there are none, from the left mouse
 * button. Each Process call drops presses whose pointer has vanished, then turns this frame's
 * input into Press, Release or Drop, and last runs the base module. Press records what lay under
 * the pointer in uiInteractionTouches; Release looks the entry up by pointer id and raises
 * validTapOnUiObjectEvent if both ends match.
 */
#include "ui/widgets/StandaloneInputModuleExtended.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerEventData.h"

namespace Kestrune::Ui {

StandaloneInputModuleExtended::TouchedObjectInfo StandaloneInputModuleExtended::InfoAt(const Engine::Vector2& position) const {
    TouchedObjectInfo info;
    const Engine::Ref<Engine::UI::EventSystem> system = eventSystem();
    if (!system) return info;
    Engine::UI::PointerEventData probe;
    probe.position = position;
    std::vector<Engine::UI::RaycastResult> results;
    system->RaycastAll(probe, results);
    info.touchedObject = FindFirstRaycast(results).gameObject;
    // The pressable is the Button on the hit object or on one of its parents; it stays empty when
    // there is none.
    if (info.touchedObject)
        if (const Engine::Ref<Engine::UI::Button> button = info.touchedObject->GetComponentInParent<Engine::UI::Button>())
            info.relatedPressableObject = button->sceneObject();
    return info;
}

void StandaloneInputModuleExtended::Press(std::int32_t pointerId, const Engine::Vector2& position) {
    // A new press of a pointer means its earlier release was missed.
    Drop(pointerId);
    // A press over the limit is not recorded, so its release finds no entry and raises nothing.
    if (static_cast<std::int32_t>(uiInteractionTouches.size()) >= TotalMaxTouches()) return;
    uiInteractionTouches.push_back(TouchUiInteractionInfo{InfoAt(position), pointerId});
}

void StandaloneInputModuleExtended::Release(std::int32_t pointerId, const Engine::Vector2& position) {
    for (auto press = uiInteractionTouches.begin(); press != uiInteractionTouches.end(); ++press) {
        if (press->touchId != pointerId) continue;
        // Copied before the erase, which invalidates press.
        const TouchedObjectInfo down = press->OnTouchDownUiObject;
        uiInteractionTouches.erase(press);
        const TouchedObjectInfo up = InfoAt(position);
        // Sliding from a button's label to its icon still counts, as both belong to one button;
        // outside a button the object has to be the same.
        const bool valid = down.HasObject() && (down.touchedObject == up.touchedObject ||
                                                (down.IsPressable() && down.relatedPressableObject == up.relatedPressableObject));
        if (valid && !(up.touchedObject && up.touchedObject->CompareTag("InvisibleUI"))) validTapOnUiObjectEvent.Raise(up);
        return;
    }
}

void StandaloneInputModuleExtended::Drop(std::int32_t pointerId) {
    std::erase_if(uiInteractionTouches, [&](const TouchUiInteractionInfo& press) { return press.touchId == pointerId; });
}

void StandaloneInputModuleExtended::DropLostPresses(bool mouseCounts) {
    const std::vector<Engine::Touch>& touches = Engine::Input::touches();
    std::erase_if(uiInteractionTouches, [&](const TouchUiInteractionInfo& press) {
        // In the frame of the release the button is no longer held, so GetMouseButtonUp keeps the
        // press for the Release that follows in Process. While there are touches, a mouse press is
        // discarded.
        if (press.touchId == Engine::UI::PointerEventData::kMouseLeftId)
            return !mouseCounts || (!Engine::Input::GetMouseButton(0) && !Engine::Input::GetMouseButtonUp(0));
        return std::none_of(touches.begin(), touches.end(), [&](const Engine::Touch& touch) { return touch.fingerId == press.touchId; });
    });
}

void StandaloneInputModuleExtended::PauseStep(bool paused) {
    Engine::UI::StandaloneInputModule::PauseStep(paused);
    // A press from before the pause must not pair with a release after it.
    if (paused) uiInteractionTouches.clear();
}

void StandaloneInputModuleExtended::DisableStep() {
    uiInteractionTouches.clear();
    Engine::UI::StandaloneInputModule::DisableStep();
}

void StandaloneInputModuleExtended::Process() {
    const std::vector<Engine::Touch>& touches = Engine::Input::touches();
    DropLostPresses(touches.empty());
    if (touches.empty()) {
        const Engine::Vector3 mouse = Engine::Input::mousePosition();
        const Engine::Vector2 position(mouse.x, mouse.y);
        // Down is handled before up, so a click that starts and ends within one frame can still be
        // a tap.
        if (Engine::Input::GetMouseButtonDown(0)) Press(Engine::UI::PointerEventData::kMouseLeftId, position);
        if (Engine::Input::GetMouseButtonUp(0)) Release(Engine::UI::PointerEventData::kMouseLeftId, position);
    } else {
        for (const Engine::Touch& touch : touches) {
            if (touch.phase == Engine::TouchPhase::Began) Press(touch.fingerId, touch.position);
            else if (touch.phase == Engine::TouchPhase::Ended) Release(touch.fingerId, touch.position);
            // A cancelled touch was taken by the system, not lifted by the player: no tap.
            else if (touch.phase == Engine::TouchPhase::Cancelled) Drop(touch.fingerId);
        }
    }
    Engine::UI::StandaloneInputModule::Process();
}

} // namespace Kestrune::Ui
