#pragma once
// A bag: a passenger's hand luggage on a security belt, a bag circulating on the carousel, or a bag
// held by a passenger. Its cart moves it along a path; a held bag's cart is off.
// A tap boost runs an enabled cart at twice the bag's speed for fTotalTime with the trail on.

#include <cstdint>

#include "engine/lang/Reflected.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "game/simulation/GameEnumerations.h"

namespace Engine {
class PathCart;
class SplinePath;
class TrailRenderer;
} // namespace Engine

namespace Game {

class CS_Carousel;

/// One bag (see the top of this header).
class CS_Bag : public Engine::Behaviour {
    ENGINE_COMPONENT(CS_Bag, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<CS_Bag>& builder);

public:
    Colour colour = Colour::BLUE;
    /// Local position when created (the carrying position).
    Engine::Vector3 StartPos;
    /// Local Euler angles when carried.
    Engine::Vector3 UprightRotation;
    bool IsSuitcase = false;
    Engine::Ref<Engine::PathCart> Dolly;
    float fSpeed = 0.0f;
    Engine::Ref<CS_Carousel> carousel;
    /// Least path distance to the bag in front on the carousel.
    float fMinDistance = 0.8f;
    /// Remaining and full length of a tap boost, s.
    float fTimePassed = 0.0f;
    float fTotalTime = 1.0f;
    bool bTap = false;
    Engine::Ref<Engine::TrailRenderer> trail;
    bool bOnCarousel = false;

    /// The base speed; the cart runs at twice it during a tap boost.
    void SetSpeed(float s);
    void SetPosition(float p);
    void SetPath(const Engine::Ref<Engine::SplinePath>& path);
    /// Finds the cart again (added when missing).
    void SetDolly();
    void SetCarousel(const Engine::Ref<CS_Carousel>& c) { carousel = c; }
    void SetToCarousel() { bOnCarousel = true; }
    float GetPosition() const;
    float GetSpeed() const { return fSpeed; }
    Colour GetColour() const { return colour; }
    bool IsASuitcase() const { return IsSuitcase; }
    /// On the belt path at its start (or the position), the cart enabled.
    void CheckInBag(const Engine::Ref<Engine::SplinePath>& path);
    void CheckInBag(const Engine::Ref<Engine::SplinePath>& path, float position);
    /// Into a departing passenger's hand: cart off, half size, carrying position and angles.
    void GiveBag();
    /// Taken from the carousel by an arriving passenger: off the carousel's list, then as GiveBag.
    void PickUp();
    /// A tap boost, only while the cart is enabled (a held bag ignores taps).
    void SpeedUp();

    /// The spawned template the bag belongs to (its parent when it was made, else its own object).
    Engine::Ref<Engine::SceneObject> Root() const;
    /// The spawned template's root, for a spawner that made the bag under a parent of its own.
    void SetRoot(const Engine::Ref<Engine::SceneObject>& root) { root_ = root; }

protected:
    void CreationStep() override;
    void FrameStep() override;

private:
    float RunningSpeed() const { return bTap ? 2.0f * fSpeed : fSpeed; }

    Engine::Ref<Engine::SceneObject> root_;
};

} // namespace Game
