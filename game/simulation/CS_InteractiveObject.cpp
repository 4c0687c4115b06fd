/*
 * Runs the life of one ambient object, from its first frame to its destruction. FirstFrameStep
 * finds the animator and camera and starts the countdown; each frame then counts down and looks
 * for a touch that hits the object. A tap and an expired countdown both end in Disappear, which
 * informs the spawner and fires the animation that leads to End. The flags bClicked and
 * disappeared_ are separate, so paying and disappearing each happen once, in either order.
 */
#include "game/simulation/CS_InteractiveObject.h"

#include <string>

#include "engine/animation/animator/Animator.h"
#include "engine/input/Input.h"
#include "engine/lang/Registry.h"
#include "engine/lang/Value.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/world/camera/Camera.h"
#include "engine/world/physics/Collider.h"
#include "engine/world/physics/Physics.h"
#include "engine/world/physics/RaycastHit.h"
#include "game/simulation/CS_Cam.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/CS_InteractiveElementSpawner.h"
#include "game/simulation/IdleGameManager.h"

namespace Game {

namespace {

/// The economy: the spawner's, else the director's.
Engine::Ref<IdleGameManager> Economy() {
    // A spawner that has no manager yet falls through to the director. With neither, the result is
    // empty, so the caller has to test it.
    if (const Engine::Ref<CS_InteractiveElementSpawner> spawner = CS_InteractiveElementSpawner::Instance())
        if (spawner->idleManager) return spawner->idleManager;
    const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance();
    return director ? director->GetIdleManager() : Engine::Ref<IdleGameManager>();
}

} // namespace

void CS_InteractiveObject::Reflect(Engine::TypeBuilder<CS_InteractiveObject>& builder) {
    builder.Field("iValue", &CS_InteractiveObject::iValue);
    builder.Field("fTimeBetweenSpawn", &CS_InteractiveObject::fTimeBetweenSpawn);
    builder.Field("fTimeOnScreen", &CS_InteractiveObject::fTimeOnScreen);
    builder.Field("objectType", &CS_InteractiveObject::objectType);
    builder.Method("End", &CS_InteractiveObject::End);
}

Engine::Routine CS_InteractiveObject::FirstFrameStep() {
    anim = sceneObject()->GetComponent<Engine::Animator>();
    if (!anim) anim = sceneObject()->GetComponentInChildren<Engine::Animator>(true);
    cam = Engine::Camera::main();
    SpawnBehaviour();
    return Engine::Behaviour::FirstFrameStep();
}

void CS_InteractiveObject::FrameStep() { Update(); }

void CS_InteractiveObject::SpawnBehaviour() { fTimer = fTimeOnScreen; }

void CS_InteractiveObject::Update() {
    fTimer -= Engine::Time::deltaTime();
    // The frame goes on after this: touches are still examined while the disappear animation
    // plays, and bClicked, not disappeared_, bars a payment.
    if (fTimer <= 0.0f) Disappear();
    if (bClicked || !cam) return;
    for (const Engine::Touch& touch : Engine::Input::touches()) {
        if (!Touches(touch.position)) continue;
        // A touch that began on a panel belongs to the panel.
        if (CS_Cam::TouchOverUI(touch.rawPosition, touch.fingerId)) continue;
        ClickedBehaviour();
        return;
    }
}

bool CS_InteractiveObject::Touches(const Engine::Vector2& position) const {
    Engine::RaycastHit hit;
    // Uses cam without a test; Update returns before this when there is no camera.
    if (!Engine::Physics::Raycast(cam->ScreenPointToRay(Engine::Vector3(position.x, position.y, 0.0f)), hit)) return false;
    return hit.collider && hit.collider->transform()->IsChildOf(transform());
}

void CS_InteractiveObject::ClickedBehaviour() {
    if (bClicked) return;
    // Set before ProcessGem, so a call that comes back to this object from there cannot pay a
    // second time.
    bClicked = true;
    // Held for both uses below, so the gems and the event go to the same manager. Without one, the
    // tap still makes the object disappear.
    const Engine::Ref<IdleGameManager> economy = Economy();
    if (economy) economy->ProcessGem(iValue, Engine::Value::From(Engine::Ref<CS_InteractiveObject>(this)));
    Disappear();
    if (economy) economy->LogAnalytics({Game::ToString(objectType) + " clicked", std::to_string(economy->Level())});
}

void CS_InteractiveObject::Disappear() {
    if (disappeared_) return;
    disappeared_ = true;
    // Done before the animator is looked at, so an object without one gives up its place on the
    // list as well.
    if (const Engine::Ref<CS_InteractiveElementSpawner> spawner = CS_InteractiveElementSpawner::Instance())
        spawner->RemoveFromList(objectType);
    if (anim) anim->SetTrigger(kDisappearTrigger);
}

void CS_InteractiveObject::End() { Engine::Object::Destroy(sceneObject()); }

} // namespace Game
