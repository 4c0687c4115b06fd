/*
 * Moves a bag along a path by driving a cart component, and parks it at its carrying pose when
 * somebody holds it. The cart's enabled flag separates the two states: CheckInBag turns it on,
 * GiveBag and PickUp turn it off, and FrameStep moves on to boost, spacing and end-of-path work
 * only while it is on. The speed given to the cart is derived from fSpeed and bTap, so fSpeed
 * keeps the base value throughout a boost or a stop.
 */
#include "game/simulation/stations/CS_Bag.h"

#include "engine/lang/Registry.h"
#include "engine/animation/particles/TrailRenderer.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/world/paths/PathCart.h"
#include "engine/world/paths/SplinePath.h"
#include "engine/world/physics/BoxCollider.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/stations/CS_Carousel.h"

namespace Game {

void CS_Bag::Reflect(Engine::TypeBuilder<CS_Bag>& builder) {
    builder.Field("colour", &CS_Bag::colour);
    builder.Field("UprightRotation", &CS_Bag::UprightRotation);
    builder.Field("IsSuitcase", &CS_Bag::IsSuitcase);
    builder.Field("fMinDistance", &CS_Bag::fMinDistance);
    builder.Field("fTotalTime", &CS_Bag::fTotalTime);
    builder.Field("trail", &CS_Bag::trail);
}

void CS_Bag::CreationStep() {
    Behaviour::CreationStep();
    // Recorded before a belt or passenger can move the bag, because GiveBag later restores exactly
    // this local position.
    StartPos = transform()->localPosition();
    const Engine::Ref<Engine::Transform> parent = transform()->parent();
    // The root is fixed now since later reparenting would change what parent() returns;
    // end-of-path destruction and the drop-off both act on it.
    root_ = parent ? parent->sceneObject() : sceneObject();
    SetDolly();
    if (!trail) trail = GetComponentInChildren<Engine::TrailRenderer>(true);
    if (trail) trail->SetEmitting(false);
}

void CS_Bag::SetDolly() {
    Dolly = GetComponent<Engine::PathCart>();
    if (!Dolly) {
        Dolly = sceneObject()->AddComponent<Engine::PathCart>();
        // A cart added here starts disabled, so the bag stays still until CheckInBag; a cart found
        // on the object keeps its own state.
        Dolly->SetEnabled(false);
    }
}

void CS_Bag::SetSpeed(float s) {
    fSpeed = s;
    if (!Dolly) SetDolly();
    // During a boost a new base speed is doubled at once: 0.5 gives the cart 1.0, and the boost's
    // end brings it back to 0.5.
    Dolly->SetSpeed(RunningSpeed());
}

void CS_Bag::SetPosition(float p) {
    if (!Dolly) SetDolly();
    Dolly->SetPosition(p);
}

void CS_Bag::SetPath(const Engine::Ref<Engine::SplinePath>& path) {
    if (!Dolly) SetDolly();
    Dolly->SetPath(path);
}

float CS_Bag::GetPosition() const { return Dolly ? Dolly->position() : 0.0f; }

Engine::Ref<Engine::SceneObject> CS_Bag::Root() const { return root_ ? root_ : sceneObject(); }

void CS_Bag::CheckInBag(const Engine::Ref<Engine::SplinePath>& path) { CheckInBag(path, 0.0f); }

void CS_Bag::CheckInBag(const Engine::Ref<Engine::SplinePath>& path, float position) {
    if (!Dolly) SetDolly();
    Dolly->SetEnabled(true);
    Dolly->SetPath(path);
    Dolly->SetPosition(position);
}

void CS_Bag::GiveBag() {
    if (trail) trail->SetEmitting(false);
    if (!Dolly) SetDolly();
    Dolly->SetEnabled(false);
    transform()->SetLocalScale(Engine::Vector3(0.5f, 0.5f, 0.5f));
    transform()->SetLocalPosition(StartPos);
    transform()->SetLocalRotation(Engine::Quaternion::Euler(UprightRotation));
    if (const auto box = GetComponent<Engine::BoxCollider>()) box->SetEnabled(false);
}

void CS_Bag::PickUp() {
    if (trail) trail->SetEmitting(false);
    // The bag leaves the list before its cart is switched off, so bags behind no longer measure
    // their gap to it. The director takes precedence; the carousel is asked directly only when
    // there is no director.
    if (const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance())
        director->RemoveBag(Engine::Ref<CS_Bag>(this));
    else if (carousel)
        carousel->RemoveBag(Engine::Ref<CS_Bag>(this));
    bOnCarousel = false;
    GiveBag();
    if (bTap && trail) trail->SetEmitting(true);
}

void CS_Bag::SpeedUp() {
    if (!Dolly || !Dolly->enabled()) return;
    bTap = true;
    // A further tap refills the time instead of adding to it: with 0.3 s left of 1 s, it returns
    // to 1 s.
    fTimePassed = fTotalTime;
    Dolly->SetSpeed(RunningSpeed());
    if (trail) trail->SetEmitting(true);
}

void CS_Bag::FrameStep() {
    Behaviour::FrameStep();
    if (!Dolly || !Dolly->enabled()) {
        if (bOnCarousel) transform()->SetLocalRotation(Engine::Quaternion::Euler(UprightRotation));
        return;
    }
    if (bTap) {
        fTimePassed -= Engine::Time::deltaTime();
        if (fTimePassed <= 0.0f) {
            fTimePassed = 0.0f;
            bTap = false;
            Dolly->SetSpeed(fSpeed);
            if (trail) trail->SetEmitting(false);
        }
    }
    if (bOnCarousel && carousel) {
        // With no bag in front (it was taken) the bag runs again rather than staying stopped.
        const Engine::Ref<CS_Bag> front = carousel->GetBagInFront(Engine::Ref<CS_Bag>(this));
        // The gap is measured along the path. With fMinDistance 0.8, a front bag at 5.0 stops this
        // one at 4.3 (gap 0.7), and it runs again once the front bag is past 5.1.
        const bool blocked = front && front->Dolly && front->GetPosition() - GetPosition() <= fMinDistance;
        Dolly->SetSpeed(blocked ? 0.0f : RunningSpeed());
    }
    // A zero speed rules out destruction, so a bag halted behind another at the end of the path
    // stays until it runs again.
    if (Dolly->path() && Dolly->IsAtEnd() && Dolly->speed() != 0.0f) {
        if (bOnCarousel) {
            if (const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance()) director->RemoveBag(Engine::Ref<CS_Bag>(this));
            else if (carousel) carousel->RemoveBag(Engine::Ref<CS_Bag>(this));
        }
        Engine::Object::Destroy(Root());
    }
}

} // namespace Game
