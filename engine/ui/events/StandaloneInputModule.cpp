/*
 * Turns polled touch, mouse and key state into handler calls, once per Process call. Each pointer
 * has a record in a map keyed by pointer id, and the press, drag and click fields of that record
 * carry a gesture from one frame to the next. Within a frame a record is first refreshed
 * (position, delta, raycast), then taken through press and release, then hover, then drag; the
 * order matters because the later stages read what the earlier ones wrote. A finger's record is
 * erased when it lifts, while the mouse records last until touches take over or the module is
 * disabled.
 */
#include "engine/ui/events/StandaloneInputModule.h"

#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "engine/runtime/Time.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/ExecuteEvents.h"

namespace Engine::UI {

namespace {

bool ShouldStartDrag(const Vector2& pressPosition, const Vector2& currentPosition, float threshold, bool useDragThreshold) {
    if (!useDragThreshold) return true;
    // Compares squares, which needs no square root, and includes the threshold itself. With a
    // threshold of 10, a move of (6, 8) gives 36 + 64 = 100 >= 100 and starts the drag.
    return (pressPosition - currentPosition).sqrMagnitude() >= threshold * threshold;
}

} // namespace

void StandaloneInputModule::DisableStep() {
    // Done before the base step, so handlers hear the pointers end before the base class's
    // disabling runs.
    ClearPointers();
    BaseInputModule::DisableStep();
}

// Breaks gestures off instead of completing them: unlike a release in ProcessPress, this sends no
// click and no drop.
void StandaloneInputModule::ClearPointers() {
    // Objects still entered or pressed hear that the pointer left them.
    for (auto& [id, data] : pointerData_) {
        if (data.pointerPress)
            ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        if (data.pointerDrag && data.dragging)
            ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        HandlePointerExitAndEnter(data, {});
    }
    pointerData_.clear();
    mouseSeen_ = false;
}

// The result points into the map, so it must not be kept across frames: it dangles once that
// pointer's record is erased.
const PointerEventData* StandaloneInputModule::GetLastPointerEventData(std::int32_t pointerId) const {
    const auto found = pointerData_.find(pointerId);
    return found == pointerData_.end() ? nullptr : &found->second;
}

bool StandaloneInputModule::IsPointerOverGameObject(std::int32_t pointerId) const {
    // A finger that went down this frame may be asked about before the module ran: raycast it now.
    if (pointerId >= 0) {
        for (const Touch& touch : Input::touches()) {
            if (touch.fingerId != pointerId || touch.phase != TouchPhase::Began) continue;
            const Ref<EventSystem> system = eventSystem();
            if (!system) return false;
            // A throwaway record, so that asking neither creates nor changes a tracked pointer.
            PointerEventData probe;
            probe.pointerId = pointerId;
            probe.position = touch.position;
            std::vector<RaycastResult> results;
            system->RaycastAll(probe, results);
            return static_cast<bool>(FindFirstRaycast(results).gameObject);
        }
    }
    // Any other pointer is answered from what was entered when the module last ran; an untracked
    // id gives false.
    const PointerEventData* data = GetLastPointerEventData(pointerId);
    return data != nullptr && static_cast<bool>(data->pointerEnter);
}

// `created` tells the caller that the record holds no earlier position to take a delta from. The
// reference stays valid while other records are added, because std::map does not move its
// elements; ProcessMouseEvent relies on this when it holds `left` while fetching the other two
// buttons.
PointerEventData& StandaloneInputModule::GetPointerData(std::int32_t id, bool& created) {
    auto found = pointerData_.find(id);
    created = found == pointerData_.end();
    if (created) {
        found = pointerData_.emplace(id, PointerEventData()).first;
        found->second.pointerId = id;
    }
    return found->second;
}

void StandaloneInputModule::Raycast(PointerEventData& data) {
    const Ref<EventSystem> system = eventSystem();
    if (system) system->RaycastAll(data, m_RaycastResultCache);
    else m_RaycastResultCache.clear();
    data.pointerCurrentRaycast = FindFirstRaycast(m_RaycastResultCache);
    // The list is a member reused by each raycast; emptying it keeps no hits between calls.
    m_RaycastResultCache.clear();
}

void StandaloneInputModule::Process() {
    // The mouse is read only when there are no touches at all. Submit and cancel follow in both
    // cases, and after the pointers, so they go to whatever is selected once this frame's presses
    // are handled.
    if (!ProcessTouchEvents()) ProcessMouseEvent();
    SendSubmitAndCancel();
}

PointerEventData& StandaloneInputModule::TouchPointerData(const Touch& touch, bool& pressed, bool& released) {
    bool created = false;
    PointerEventData& data = GetPointerData(touch.fingerId, created);
    data.Reset();
    // A finger seen for the first time counts as pressed in whatever phase it is, so one that went
    // down while the module was not running still gets a press.
    pressed = created || touch.phase == TouchPhase::Began;
    released = touch.phase == TouchPhase::Cancelled || touch.phase == TouchPhase::Ended;
    if (created) data.position = touch.position;
    // Must come before the position is overwritten. A finger going from (100, 50) to (103, 54)
    // gets a delta of (3, 4).
    data.delta = pressed ? Vector2() : touch.position - data.position;
    data.position = touch.position;
    data.button = PointerEventData::InputButton::Left;
    // A cancelled touch gets an empty hit instead of a raycast, so its release has no object under
    // it to click or drop on.
    if (touch.phase == TouchPhase::Cancelled) data.pointerCurrentRaycast.Clear();
    else Raycast(data);
    return data;
}

bool StandaloneInputModule::ProcessTouchEvents() {
    const std::vector<Touch> touches = Input::touches();
    if (touches.empty()) return false;
    // The mouse's pointers end while fingers are down, so their objects are not left pressed.
    for (std::int32_t id : {PointerEventData::kMouseLeftId, PointerEventData::kMouseRightId, PointerEventData::kMouseMiddleId}) {
        auto found = pointerData_.find(id);
        if (found == pointerData_.end()) continue;
        PointerEventData& data = found->second;
        if (data.pointerPress) ProcessPress(data, false, true, false);
        HandlePointerExitAndEnter(data, {});
        pointerData_.erase(found);
    }
    mouseSeen_ = false;
    for (const Touch& touch : touches) {
        // Indirect touches get no pointer, yet they still keep the mouse from being processed,
        // since the list was not empty.
        if (touch.type == TouchType::Indirect) continue;
        bool pressed = false;
        bool released = false;
        PointerEventData& data = TouchPointerData(touch, pressed, released);
        ProcessPress(data, pressed, released, true);
        if (released) {
            // ProcessPress has already ended the press and the drag and left the hovered objects.
            // `data` refers to the erased record from here on, so the move and drag steps belong
            // in the other branch only.
            pointerData_.erase(touch.fingerId);
        } else {
            ProcessMove(data);
            ProcessDrag(data);
        }
    }
    return true;
}

void StandaloneInputModule::ProcessMouseEvent() {
    const Vector3 mouse = Input::mousePosition();
    const Vector2 position(mouse.x, mouse.y);
    bool created = false;
    PointerEventData& left = GetPointerData(PointerEventData::kMouseLeftId, created);
    left.Reset();
    // In the first mouse frame, or the first after touches or a disable, there is no earlier
    // position to compare with, so the delta is zero instead of a jump.
    left.delta = mouseSeen_ ? position - left.position : Vector2();
    left.position = position;
    left.scrollDelta = pendingScroll_;
    // Taken once, so a single wheel step does not scroll again in the next frame.
    pendingScroll_ = Vector2();
    left.button = PointerEventData::InputButton::Left;
    mouseSeen_ = true;
    Raycast(left);

    // The order matches both the button index passed to Input and the values of InputButton, which
    // the cast below depends on.
    const std::int32_t ids[3] = {PointerEventData::kMouseLeftId, PointerEventData::kMouseRightId, PointerEventData::kMouseMiddleId};
    for (int button = 0; button < 3; ++button) {
        PointerEventData& data = GetPointerData(ids[button], created);
        // The left record is already filled in. The other two copy its position, movement and hit,
        // which saves two raycasts.
        if (button != 0) {
            data.Reset();
            data.position = left.position;
            data.delta = left.delta;
            data.scrollDelta = Vector2();
            data.button = static_cast<PointerEventData::InputButton>(button);
            data.pointerCurrentRaycast = left.pointerCurrentRaycast;
        }
        ProcessPress(data, Input::GetMouseButtonDown(button), Input::GetMouseButtonUp(button), false);
        // Hover follows the left record alone; moving all three would have each of them announce
        // enters and exits for the same cursor.
        if (button == 0) ProcessMove(data);
        ProcessDrag(data);
    }

    if (left.IsScrolling()) {
        const Ref<SceneObject> target = ExecuteEvents::GetEventHandler<IScrollHandler>(left.pointerCurrentRaycast.gameObject);
        ExecuteEvents::Execute<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(left); });
    }
}

void StandaloneInputModule::DeselectIfSelectionChanged(const Ref<SceneObject>& currentOverGo, PointerEventData& data) {
    const Ref<EventSystem> system = eventSystem();
    if (!system) return;
    // Climbs to the nearest select handler before comparing, so a press on a plain child of the
    // selected object, such as its label, keeps the selection. This method only clears; it never
    // selects the object pressed.
    const Ref<SceneObject> selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
    if (selectHandler != system->currentSelectedGameObject()) system->SetSelectedGameObject({}, data);
}

// The press is handled before the release, so a button or finger that goes down and up within one
// frame still gives a full click.
void StandaloneInputModule::ProcessPress(PointerEventData& data, bool pressed, bool released, bool isTouch) {
    const Ref<SceneObject> currentOverGo = data.pointerCurrentRaycast.gameObject;
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = Vector2();
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        // Comes before the down event, so that a selection made by a down handler is not cleared
        // straight afterwards.
        DeselectIfSelectionChanged(currentOverGo, data);
        // A finger has no hover before it lands, so its enter events are sent here, ahead of the
        // down event.
        if (isTouch && data.pointerEnter != currentOverGo) HandlePointerExitAndEnter(data, currentOverGo);

        Ref<SceneObject> newPressed =
            ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(currentOverGo, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
        // Without this an object that handles clicks but not down would never become the pressed
        // object, and the release below could not match it.
        if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);

        const float time = Time::unscaledTime();
        // The gap is measured from the previous press, not from the first of a series. Presses of
        // one object at 5.00, 5.25 and 5.60 seconds count 1, 2 and 1 again, as 0.25 is under the
        // limit and 0.35 is not.
        if (newPressed && newPressed == data.lastPress && time - data.clickTime < kDoubleClickTime) ++data.clickCount;
        else data.clickCount = 1;
        data.clickTime = time;

        data.pointerPress = newPressed;
        data.rawPointerPress = currentOverGo;
        // Only a candidate so far: `dragging` stays false until ProcessDrag sees enough movement.
        data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(currentOverGo);
        if (data.pointerDrag)
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                data.pointerDrag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    }
    if (released) {
        if (data.pointerPress) ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        const Ref<SceneObject> clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
        // Pressing one button and releasing over another gives the first its up event but no
        // click. ProcessDrag clears `eligibleForClick`, which rules out a click after a drag.
        if (data.pointerPress && data.pointerPress == clickHandler && data.eligibleForClick)
            ExecuteEvents::Execute<IPointerClickHandler>(data.pointerPress, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        // Drop is sent before end-drag and before the fields are reset, so a drop handler can
        // still read what is being dragged.
        if (data.pointerDrag && data.dragging)
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(currentOverGo, [&](IDropHandler& h) { h.OnDrop(data); });

        data.eligibleForClick = false;
        // Kept for the double-click test at the next press; a release with nothing pressed leaves
        // the earlier value.
        if (data.pointerPress) data.lastPress = data.pointerPress;
        data.pointerPress = {};
        data.rawPointerPress = {};
        if (data.pointerDrag && data.dragging)
            ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        data.dragging = false;
        data.pointerDrag = {};

        // A finger that lifts leaves everything; the mouse stays where it is.
        if (isTouch) HandlePointerExitAndEnter(data, {});
        else if (currentOverGo != data.pointerEnter) HandlePointerExitAndEnter(data, currentOverGo);
    }
}

// Does not depend on movement, so an object that appears under a resting pointer, or goes away
// from it, is noticed too.
void StandaloneInputModule::ProcessMove(PointerEventData& data) { HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject); }

void StandaloneInputModule::ProcessDrag(PointerEventData& data) {
    // A press sets the delta to zero, so a drag cannot begin in the same frame as its press.
    if (!data.IsPointerMoving() || !data.pointerDrag) return;
    const Ref<EventSystem> system = eventSystem();
    const float threshold = system ? static_cast<float>(system->pixelDragThreshold()) : 10.0f;
    if (!data.dragging && ShouldStartDrag(data.pressPosition, data.position, threshold, data.useDragThreshold)) {
        // The handler still sees `dragging` as false. The first drag event follows in this same
        // call.
        ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    if (!data.dragging) return;
    // A drag is no click: the pressed object hears the pointer go up now.
    if (data.pointerPress && data.pointerPress != data.pointerDrag)
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // An object that takes both press and drag keeps its press and gets its up event at the
    // release. Otherwise the press is forgotten here, so up is not sent a second time.
    if (data.pointerPress != data.pointerDrag) {
        data.pointerPress = {};
        data.rawPointerPress = {};
    }
    data.eligibleForClick = false;
    if (data.pointerDrag) ExecuteEvents::Execute<IDragHandler>(data.pointerDrag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void StandaloneInputModule::SendSubmitAndCancel() {
    const Ref<EventSystem> system = eventSystem();
    if (!system) return;
    // Read once, so cancel goes to the same object even if a submit handler changes the selection.
    const Ref<SceneObject> selected = system->currentSelectedGameObject();
    BaseEventData data;
    data.selectedObject = selected;
    if (system->sendNavigationEvents() && selected) {
        if (Input::GetKeyDown(m_SubmitKey)) ExecuteEvents::Execute<ISubmitHandler>(selected, [&](ISubmitHandler& h) { h.OnSubmit(data); });
        if (Input::GetKeyDown(m_CancelKey)) ExecuteEvents::Execute<ICancelHandler>(selected, [&](ICancelHandler& h) { h.OnCancel(data); });
    }
    // Tied to Escape itself and outside the check above, so it is raised with nothing selected,
    // with navigation events off or with another cancel key set.
    if (Input::GetKeyDown(KeyCode::Escape)) backKeyPressed_.Raise();
}

} // namespace Engine::UI
