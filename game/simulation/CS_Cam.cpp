/*
 * Moves the camera along x in one of two modes, chosen each frame by bMovingCam: a scripted move,
 * or the player's drag with its glide and spring-back. Both modes work against limits that
 * ComputeLimits derives from the visible width, so that has to run before the first frame step.
 * The modes share fTimer, and a scripted frame clears touchSeen_ so that a drag cannot resume from
 * a stale finger position.
 */
#include "game/simulation/CS_Cam.h"

#include <cmath>
#include <vector>

#include "engine/input/Input.h"
#include "engine/lang/Registry.h"
#include "engine/math/Mathf.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/events/RaycastResult.h"
#include "engine/world/camera/Camera.h"
#include "engine/world/physics/LayerMask.h"
#include "game/simulation/CS_Gamemanager.h"

namespace Game {

void CS_Cam::Reflect(Engine::TypeBuilder<CS_Cam>& builder) {
    // ComputeLimits overwrites fMaxX, fMinX, fMidOfLeft and fMidOfBus, and each section step
    // overwrites fSpeedToLeft. Tune the Diff fields and fBaseSpeed instead.
    builder.Field("fTouchSensitivity", &CS_Cam::fTouchSensitivity);
    builder.Field("fMaxDiffX", &CS_Cam::fMaxDiffX);
    builder.Field("fMinDiffX", &CS_Cam::fMinDiffX);
    builder.Field("fMaxX", &CS_Cam::fMaxX);
    builder.Field("fMinX", &CS_Cam::fMinX);
    builder.Field("fBaseSpeed", &CS_Cam::fBaseSpeed);
    builder.Field("fMidOfLeftDiff", &CS_Cam::fMidOfLeftDiff);
    builder.Field("fMidOfBusDiff", &CS_Cam::fMidOfBusDiff);
    builder.Field("fMidOfLeft", &CS_Cam::fMidOfLeft);
    builder.Field("fMidOfBus", &CS_Cam::fMidOfBus);
    builder.Field("fBasisFustrumWidth", &CS_Cam::fBasisFustrumWidth);
    builder.Field("distance", &CS_Cam::distance);
    builder.Field("fSpeedMoving", &CS_Cam::fSpeedMoving);
    builder.Field("fSpeedToLeft", &CS_Cam::fSpeedToLeft);
}

// ---- Limits ----

float CS_Cam::VisibleWidth() {
    if (!camera) camera = sceneObject()->GetComponent<Engine::Camera>();
    if (!camera) return fBasisFustrumWidth;
    const float halfAngle = camera->fieldOfView * 0.5f * (Engine::Mathf::PI / 180.0f);
    // The visible height is 2 * distance * tan(half the field of view), and the aspect turns it
    // into a width. At distance 93, 60 degrees and aspect 0.5 that is about 107.4 * 0.5 = 53.7.
    return 2.0f * distance * std::tan(halfAngle) * camera->aspect();
}

void CS_Cam::ComputeLimits() {
    // A wider view moves both limits inwards. With 10 units more than the basis width the shift is
    // 5, so edges of 34.5 and -21 give limits of 29.5 and -16.
    const float shift = VisibleWidth() * 0.5f - fBasisFustrumWidth * 0.5f;
    fMaxX = fMaxDiffX - shift;
    fMinX = fMinDiffX + shift;
    fMidOfLeft = fMidOfLeftDiff + shift;
    fMidOfBus = fMidOfBusDiff + shift;
}

void CS_Cam::SetMin(float x) {
    // The edge is stored as well as used, so a call made before the controller starts survives
    // ComputeLimits. The right limit and the section centres stay as they are.
    fMinDiffX = x;
    fMinX = fMinDiffX - fBasisFustrumWidth * 0.5f + VisibleWidth() * 0.5f;
}

Engine::Routine CS_Cam::FirstFrameStep() {
    v3CamStartPos = transform()->position();
    camera = sceneObject()->GetComponent<Engine::Camera>();
    ComputeLimits();
    return Engine::Behaviour::FirstFrameStep();
}

// ---- Scripted moves ----

void CS_Cam::Reset() {
    bMovingCam = false;
    bShowingOffLeft = false;
    bShowingOffBus = false;
}

void CS_Cam::MoveCamToLeft() {
    // The two section flags exclude each other, and clearing busChecked_ lets the coming bus move
    // notify the director again.
    bMovingCam = true;
    bShowingOffLeft = true;
    bShowingOffBus = false;
    busChecked_ = false;
    fTimer = 0.0f;
}

void CS_Cam::MoveCamBus() {
    bMovingCam = true;
    bShowingOffLeft = false;
    bShowingOffBus = true;
    busChecked_ = false;
    fTimer = 0.0f;
}

void CS_Cam::SetChangeCam(bool value) {
    // Reset must come first: ScriptedFrame tests the section flags before the sweep, so one left
    // set would win over it.
    Reset();
    bMovingCam = value;
    bLeft = true;
    if (value) SetX(fMinX);
}

void CS_Cam::SetChangeCamRight(bool value) {
    Reset();
    bMovingCam = value;
    bLeft = false;
    if (value) SetX(fMaxX);
}

Engine::Routine CS_Cam::StareAtLights() {
    co_yield Engine::WaitForSeconds(1.0f);
    bShowingOffBus = true;
}

float CS_Cam::X() const { return transform()->position().x; }

void CS_Cam::SetX(float x) {
    Engine::Vector3 at = transform()->position();
    at.x = x;
    transform()->SetPosition(at);
}

bool CS_Cam::StepTowards(float target) {
    const float x = X();
    const float d = target - x;
    // Rightwards the step is at least fBaseSpeed, leftwards at most that. With a base of 0.5, d =
    // 100 steps 2 and d = 10 steps 0.5, while d = -100 steps -0.5 and d = -10 only -0.2.
    fSpeedToLeft = std::max(0.02f * d, d >= 0.0f ? fBaseSpeed : -fBaseSpeed);
    const float next = x + fSpeedToLeft;
    const bool passed = d >= 0.0f ? next >= target : next <= target;
    if (passed || std::fabs(target - next) <= kArrivalTolerance) {
        SetX(target);
        return true;
    }
    SetX(next);
    return false;
}

void CS_Cam::ScriptedFrame(float deltaTime) {
    // A finger held through the move has no previous position to drag from: it pans again once lifted.
    touchSeen_ = false;
    fTimer += deltaTime;
    const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance();
    if (bShowingOffLeft) {
        if (!StepTowards(fMidOfLeft)) return;
        bShowingOffLeft = false;
        // CheckForLights runs before the bus section is considered. If that section can unlock,
        // bMovingCam stays set and the next frame carries straight on towards it.
        if (director) director->CheckForLights();
        if (director && director->UsingBusSection() && director->BusSectionCanUnlock()) {
            bShowingOffBus = true;
            busChecked_ = false;
        } else {
            bMovingCam = false;
        }
        return;
    }
    if (bShowingOffBus) {
        const bool arrived = StepTowards(fMidOfBus);
        // Once per move: the director saves the unlock, which is no work for every frame.
        if (!busChecked_ && std::fabs(fMidOfBus - X()) <= kBusSectionReach) {
            busChecked_ = true;
            if (director) director->CheckForBus();
        }
        if (arrived) Reset();
        return;
    }
    if (bLeft) {
        // Clamping to the limit makes the comparison below certain to end the sweep, whatever the
        // step size.
        SetX(std::min(X() + fSpeedMoving, fMaxX));
        if (X() >= fMaxX) bMovingCam = false;
    } else {
        SetX(std::max(X() - fSpeedMoving, fMinX));
        if (X() <= fMinX) bMovingCam = false;
    }
}

// ---- The free camera ----

bool CS_Cam::TouchOverUI(const Engine::Vector2& position, int fingerId) {
    const Engine::Ref<Engine::UI::EventSystem> events = Engine::UI::EventSystem::current();
    const std::int32_t uiLayer = Engine::LayerMask::NameToLayer(kUiLayer);
    if (!events || uiLayer < 0) return false;
    Engine::UI::PointerEventData data;
    data.pointerId = fingerId;
    data.position = position;
    data.pressPosition = position;
    std::vector<Engine::UI::RaycastResult> hits;
    events->RaycastAll(data, hits);
    // One hit on the UI layer is enough, even when it is not the first in the list.
    for (const Engine::UI::RaycastResult& hit : hits)
        if (hit.gameObject && hit.gameObject->layer() == uiLayer) return true;
    return false;
}

void CS_Cam::FreeFrame(float deltaTime) {
    const float low = fMinX - c_fMaxBoundary;
    const float high = fMaxX + c_fMaxBoundary;
    if (Engine::Input::touchCount() == 0) {
        const float x = X();
        if (x > fMaxX || x < fMinX) {
            fTimer += deltaTime;
            const float limit = x > fMaxX ? fMaxX : fMinX;
            // The fraction is the time since the release, so the pull strengthens and reaches the
            // limit after at most a second. At x = 24 with a limit of 21 and fTimer at 0.1, the
            // camera moves to 23.7.
            SetX(x + (limit - x) * Engine::Mathf::Clamp01(fTimer));
        }
    } else {
        const Engine::Touch touch = Engine::Input::GetTouch(0);
        switch (touch.phase) {
            case Engine::TouchPhase::Began:
                v2StartPos = touch.position;
                oldFramePos = touch.position;
                v3CamStartPos = transform()->position();
                // A new touch stops a running glide. With speed at 0, a touch that began over the
                // UI cannot start one on release either, because its moves are skipped.
                speed = 0.0f;
                bMoving = false;
                fTimer = 0.0f;
                bHitUI = TouchOverUI(touch.position, touch.fingerId);
                touchSeen_ = true;
                break;
            case Engine::TouchPhase::Moved:
                if (bHitUI || !touchSeen_) break;
                // Dragging 30 pixels to the left at a sensitivity of 30 moves the camera 1 unit to
                // the right. Past a limit the step is divided once more, to 1/30 unit, while speed
                // keeps the undamped value.
                fXDiff = (oldFramePos.x - touch.position.x) / fTouchSensitivity;
                speed = fXDiff;
                if (X() > fMaxX || X() < fMinX) fXDiff /= fTouchSensitivity;
                SetX(Engine::Mathf::Clamp(X() + fXDiff, low, high));
                oldFramePos = touch.position;
                break;
            case Engine::TouchPhase::Ended:
            case Engine::TouchPhase::Cancelled:
                if (!touchSeen_) break;
                touchSeen_ = false;
                v3CamStartPos = transform()->position();
                fTimer = 0.0f;
                bMoving = speed != 0.0f;
                oldFramePos = Engine::Vector2();
                break;
            case Engine::TouchPhase::Stationary:
                break;
        }
    }
    if (bMoving) {
        fTimer += deltaTime;
        // fTimer keeps growing, so each frame takes a larger share off the speed.
        speed = Engine::Mathf::Lerp(speed, 0.0f, fTimer);
        const float x = X();
        if (x > fMaxX || x < fMinX) speed /= 1.5f;
        // Speed becomes the distance that fits before the boundary. At x = 25.5 with high = 26, a
        // speed of 2 is damped to 1.33 and cut to 0.5; the next frame leaves 0, which ends the
        // glide.
        speed = Engine::Mathf::Clamp(x + speed, low, high) - x;
        SetX(x + speed);
        if (speed == 0.0f) bMoving = false;
    }
}

void CS_Cam::FrameStep() {
    const float deltaTime = Engine::Time::deltaTime();
    if (bMovingCam) ScriptedFrame(deltaTime);
    else FreeFrame(deltaTime);
}

} // namespace Game
