#pragma once
// The airport camera's controller on the main camera. The camera looks at the airport from the side
// and moves only along x: the player drags it with one finger (it glides on after a release and
// springs back when left past a limit), and scripted moves run it to the arrivals and bus sections
// when they open (reaching them is what switches them on in the director) or sweep it across the
// whole range (the game idle manager's ChangeCam and ChangeCamRight).
//
// The limits keep the visible width over the authored width of the airport whatever the screen's
// aspect: with D the width seen at `distance` and W = fBasisFustrumWidth,
//   fMaxX = fMaxDiffX + W/2 - D/2,   fMinX = fMinDiffX - W/2 + D/2,
// and the section centres shift like the left edge. They are computed when the controller starts and
// again by SetMin; a drag may take the camera c_fMaxBoundary past either limit.
//
// Each frame runs either the scripted move (while bMovingCam) or the free camera; every step is per
// frame, not per second. A section move ends within kArrivalTolerance of its target (leftward steps
// shrink with the distance and would never quite arrive): the camera is put on the target and the
// section is switched on once.

#include "engine/lang/Reflected.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace Engine {
class Camera;
} // namespace Engine

namespace Game {

/// The camera controller (see the top of this header).
class CS_Cam : public Engine::Behaviour {
    ENGINE_COMPONENT(CS_Cam, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<CS_Cam>& builder);

public:
    /// How far past a limit a drag may take the camera.
    static constexpr float c_fMaxBoundary = 5.0f;
    /// How near its target a section move counts as arrived.
    static constexpr float kArrivalTolerance = 0.01f;
    /// Within this distance before the bus section the director switches it on.
    static constexpr float kBusSectionReach = 3.0f;
    /// The layer whose objects take a touch away from the camera.
    static constexpr const char* kUiLayer = "UI";

    /// Screen pixels per world unit of pan.
    float fTouchSensitivity = 30.0f;
    /// Authored right and left edges of the view.
    float fMaxDiffX = 34.5f;
    float fMinDiffX = -21.0f;
    /// Camera x limits, computed when the controller starts.
    float fMaxX = 21.0f;
    float fMinX = -21.0f;
    /// Base step of a section move, per frame.
    float fBaseSpeed = 0.5f;
    /// Authored centres of the arrivals and bus sections.
    float fMidOfLeftDiff = -32.0f;
    float fMidOfBusDiff = -95.0f;
    /// Camera x for those centres, computed when the controller starts.
    float fMidOfLeft = -32.0f;
    float fMidOfBus = -95.0f;
    /// Authored visible width the limits are designed for (spelled so).
    float fBasisFustrumWidth = 53.02331f;
    /// From the camera to the airport plane.
    float distance = 93.0f;
    /// Step of a full sweep, per frame.
    float fSpeedMoving = 0.2f;
    /// Signed step of the current section move, per frame.
    float fSpeedToLeft = 0.2f;
    /// A scripted move runs; it goes to the arrivals section; it goes to the bus section; a sweep runs rightwards.
    bool bMovingCam = false;
    bool bShowingOffLeft = false;
    bool bShowingOffBus = false;
    bool bLeft = false;
    /// Touch position of the previous drag frame.
    Engine::Vector2 v2StartPos;
    Engine::Vector2 oldFramePos;
    /// Camera position when the current touch began or ended.
    Engine::Vector3 v3CamStartPos;
    /// Drag step of this frame; glide speed (world units per frame).
    float fXDiff = 0.0f;
    float speed = 0.0f;
    /// Gliding after a release.
    bool bMoving = false;
    /// Since the last touch began or ended, or since a scripted move began.
    float fTimer = 0.0f;
    /// The current touch began over the UI.
    bool bHitUI = false;
    /// The camera component (taken when the controller starts or is first asked for a limit).
    Engine::Ref<Engine::Camera> camera;

    /// Sets the left edge and recomputes fMinX from it.
    void SetMin(float x);
    /// Ends any scripted move.
    void Reset();
    /// Starts the move to the arrivals section, and to the bus section.
    void MoveCamToLeft();
    void MoveCamBus();
    /// true puts the camera at fMinX and sweeps it right to fMaxX; false stops the move.
    void SetChangeCam(bool value);
    /// true puts the camera at fMaxX and sweeps it left to fMinX; false stops the move.
    void SetChangeCamRight(bool value);
    void SetChangeSpeed(float value) { fSpeedMoving = value; }
    /// Waits 1 s of scaled time, then heads the scripted move for the bus section.
    Engine::Routine StareAtLights();

    /// The width seen at `distance` for the camera's field of view and aspect; the basis width
    /// without a camera (the limits are then the authored edges).
    float VisibleWidth();
    /// Whether a touch at the screen position is over an object on the "UI" layer, for the current
    /// event system's raycasters; false without an event system or without that layer.
    static bool TouchOverUI(const Engine::Vector2& position, int fingerId);

protected:
    Engine::Routine FirstFrameStep() override;
    void FrameStep() override;

private:
    void ComputeLimits();
    /// fSpeedToLeft for the target; moves by it and answers whether the target has been reached or
    /// passed (the camera then stands on it).
    bool StepTowards(float target);
    void ScriptedFrame(float deltaTime);
    void FreeFrame(float deltaTime);
    float X() const;
    void SetX(float x);
    /// Whether this bus move switched the section on already.
    bool busChecked_ = false;
    /// The free camera saw the current touch begin (a drag needs its previous position).
    bool touchSeen_ = false;
};

} // namespace Game
