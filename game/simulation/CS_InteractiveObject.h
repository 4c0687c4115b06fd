#pragma once
// An ambient object in the airport (rubbish, an unattended bag, a leaking pipe, a pigeon, a spill):
// tapped, it credits iValue gems and disappears; untapped, it disappears after fTimeOnScreen
// seconds. Disappearing happens once (whichever comes first) and takes the object's kind off the
// spawner's list once; it fires the animator's trigger "disappear", whose animation calls End (an
// animation event) to destroy the object. A tap pays once, however often the object is touched.
//
// Taps: every frame, every touch in any phase casts a physics ray from the main camera through the
// touch position; the object is tapped when the first collider hit is its own (on it or below it)
// and the touch did not begin over the UI (the camera ignores those touches too).

#include <cstdint>

#include "engine/lang/Reflected.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "game/simulation/GameEnumerations.h"

namespace Engine {
class Animator;
class Camera;
} // namespace Engine

namespace Game {

/// An ambient tappable object (see the top of this header).
class CS_InteractiveObject : public Engine::Behaviour {
    ENGINE_COMPONENT(CS_InteractiveObject, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<CS_InteractiveObject>& builder);

public:
    /// The animator trigger of the disappear animation.
    static constexpr const char* kDisappearTrigger = "disappear";

    /// Gems credited on a tap.
    std::int32_t iValue = 2;
    /// Authored; the spawner does not use it.
    float fTimeBetweenSpawn = 0.0f;
    /// Seconds before an untapped object disappears.
    float fTimeOnScreen = 0.0f;
    /// Kind of the object.
    ObjectType objectType = ObjectType::RUBBISH;
    /// The object's animator (trigger "disappear").
    Engine::Ref<Engine::Animator> anim;
    /// Tapped already.
    bool bClicked = false;
    /// Time left on screen.
    float fTimer = 0.0f;
    /// The main camera.
    Engine::Ref<Engine::Camera> cam;

    // Virtual operations, in slot order.
    /// The tap: gems, disappear, the design event, marked tapped. Once; later calls do nothing.
    virtual void ClickedBehaviour();
    /// Takes one entry of the kind off the spawner's list and fires "disappear". Once per object.
    virtual void Disappear();
    /// fTimer = fTimeOnScreen.
    virtual void SpawnBehaviour();
    /// The frame's countdown and taps (see the top of this header).
    virtual void Update();

    /// Destroys the object (the disappear animation's last event).
    void End();
    float GetTimeBetweenSpawn() const { return fTimeBetweenSpawn; }
    /// Whether the object has disappeared (by a tap or its time).
    bool HasDisappeared() const { return disappeared_; }

protected:
    Engine::Routine FirstFrameStep() override;
    void FrameStep() override;

private:
    /// Whether the touch's ray from the camera hits this object first.
    bool Touches(const Engine::Vector2& position) const;
    bool disappeared_ = false;
};

} // namespace Game
