/*
 * Checks when particle systems and trails count as playing, emitting or alive while the frame loop
 * advances in quarter-second steps. Most systems come from MakeSystem, stay idle until Play, and
 * emit one particle per step, so particle counts can be worked out by hand. Calls on a parent
 * system are followed down to its children.
 */
#include <gtest/gtest.h>

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/animation/particles/TrailRenderer.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Application.h"
#include "support/ExpectThrow.h"
#include "support/TestEngine.h"

namespace {

using namespace Engine;

/// A system on a new object, settings applied while the object is inactive (so nothing plays yet).
Ref<ParticleSystem> MakeSystem(const std::string& name, float duration, float lifetime, bool loop, const Ref<Transform>& parent = {}) {
    const Ref<SceneObject> object = SceneObject::Create(name);
    object->SetActive(false);
    if (parent) object->transform()->SetParent(parent, false);
    const Ref<ParticleSystem> system = object->AddComponent<ParticleSystem>();
    system->duration = duration;
    system->startLifetime = lifetime;
    system->loop = loop;
    // Set while the object is inactive, because a system with default settings starts as soon as
    // it is live, as the Coin test shows.
    system->playOnAwake = false;
    // Four per second is one particle per step of 0.25 s.
    system->rateOverTime = 4.0f;
    object->SetActive(true);
    return system;
}

void RunFor(double seconds) {
    // The small margin keeps rounding from adding a step. A time that is not a multiple of 0.25 is
    // rounded up: 0.3 s takes two steps.
    for (double t = 0.0; t < seconds - 1e-9; t += 0.25) Application::Step(0.25);
}

// The system emits for 1 s and its particles live 0.5 s, so it is alive until 1.5 s. In the last
// half second it no longer emits but still counts as playing.
TEST(ParticleSystem, IsAliveOverItsDurationAndTheLifetimeOfItsLastParticles) {
    TestEngine engine;
    const Ref<ParticleSystem> system = MakeSystem("Burst", 1.0f, 0.5f, false);
    EXPECT_FALSE(system->IsAlive());
    EXPECT_TRUE(system->isStopped());
    system->Play();
    EXPECT_TRUE(system->isPlaying());
    EXPECT_TRUE(system->isEmitting());

    RunFor(1.0);
    // Emitted at 0.25, 0.5, 0.75 and 1.0; those of 0.75 and 1.0 still live.
    EXPECT_EQ(system->emittedCount(), 4);
    EXPECT_EQ(system->particleCount(), 2);
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->isPlaying());
    EXPECT_TRUE(system->IsAlive());

    RunFor(0.25);
    EXPECT_TRUE(system->IsAlive()) << "the last particle dies at duration + lifetime";
    // The particle emitted at 1.0 reaches its lifetime here, at 1.5 s, and the system stops
    // without a call to Stop.
    RunFor(0.25);
    EXPECT_FALSE(system->IsAlive());
    EXPECT_FALSE(system->isPlaying());
    EXPECT_TRUE(system->isStopped());
    EXPECT_EQ(system->emittedCount(), 4);
}

TEST(ParticleSystem, LoopingSystemLivesUntilStoppedAndThenDiesOut) {
    TestEngine engine;
    const Ref<ParticleSystem> system = MakeSystem("Smoke", 1.0f, 0.5f, true);
    system->burstCount = 3;
    system->Play();
    // The burst of the first cycle comes from Play itself, before a frame has run.
    EXPECT_EQ(system->particleCount(), 3);
    RunFor(3.0);
    EXPECT_TRUE(system->isEmitting());
    // Cycles start at 0, 1 and 2 s, which gives 9 burst particles, and 3 s at 4 per second give
    // 12: 21 in total. The cycle starting at 3 s has not added its burst yet.
    EXPECT_EQ(system->emittedCount(), 3 + 2 * 3 + 12) << "a burst at each of the three cycle starts, 4 per second between";

    system->Stop();
    // Stop ends playing at once even though particles remain, unlike a system that runs out its
    // duration.
    EXPECT_FALSE(system->isPlaying());
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->IsAlive()) << "stopping lets the live particles die out";
    RunFor(0.5);
    EXPECT_FALSE(system->IsAlive());

    // Emission off: still playing and alive, nothing new.
    system->emissionEnabled = false;
    system->Play();
    RunFor(1.0);
    EXPECT_TRUE(system->IsAlive());
    EXPECT_EQ(system->particleCount(), 0);
    system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(system->isStopped());
    EXPECT_EQ(system->playCount(), 2);
    EXPECT_EQ(system->stopCount(), 2);
}

// The systems form a chain: Fireworks, Sparks below it, Embers below that. Calls include the
// children unless false is passed. The parent is done at 1 + 0.5 = 1.5 s, the child at 2 + 0.5 =
// 2.5 s.
TEST(ParticleSystem, PlayStopClearAndIsAliveReachTheChildren) {
    TestEngine engine;
    const Ref<ParticleSystem> parent = MakeSystem("Fireworks", 1.0f, 0.5f, false);
    const Ref<ParticleSystem> child = MakeSystem("Sparks", 2.0f, 0.5f, false, parent->transform());
    const Ref<ParticleSystem> hidden = MakeSystem("Embers", 1.0f, 0.5f, false, child->transform());
    hidden->sceneObject()->SetActive(false);

    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    EXPECT_FALSE(hidden->isPlaying()) << "a system on an inactive object does not play";
    parent->Play(false);
    EXPECT_EQ(child->playCount(), 1);

    RunFor(1.5);
    EXPECT_FALSE(parent->IsAlive(false));
    EXPECT_TRUE(parent->IsAlive()) << "the child's duration is longer";
    RunFor(1.0);
    EXPECT_FALSE(parent->IsAlive());

    parent->Play();
    RunFor(0.5);
    parent->Clear();
    EXPECT_EQ(child->particleCount(), 0);
    EXPECT_EQ(child->clearCount(), 1);
    // Clear removes the particles but lets the systems run on.
    EXPECT_TRUE(child->isPlaying());
    parent->Stop(false);
    EXPECT_TRUE(child->isPlaying());
    parent->Stop();
    EXPECT_FALSE(child->isPlaying());
}

TEST(ParticleSystem, PlayOnAwakeRestartsWhenTheObjectIsActivatedAgain) {
    TestEngine engine;
    const Ref<SceneObject> object = SceneObject::Create("Coin");
    const Ref<ParticleSystem> system = object->AddComponent<ParticleSystem>();
    EXPECT_TRUE(system->isPlaying());
    system->loop = false;
    system->duration = 1.0f;
    RunFor(0.5);
    EXPECT_FLOAT_EQ(system->time(), 0.5f);
    object->SetActive(false);
    // Deactivating ends the system at once, with no dying out as after Stop. Activation then
    // starts it afresh, at time 0 and without particles.
    EXPECT_FALSE(system->IsAlive());
    object->SetActive(true);
    EXPECT_TRUE(system->isPlaying());
    EXPECT_EQ(system->time(), 0.0f);
    EXPECT_EQ(system->particleCount(), 0);
}

// A point is dropped once it is 0.5 s old. After three moving frames the points are 0.5, 0.25 and
// 0 s old, so two remain, the newest at index 1. One more frame standing still drops the second
// and adds none.
TEST(TrailRenderer, RecordsPointsWhileEmittingAndFadesThem) {
    TestEngine engine;
    const Ref<SceneObject> object = SceneObject::Create("Runner");
    const Ref<TrailRenderer> trail = object->AddComponent<TrailRenderer>();
    trail->SetTime(0.5f);
    trail->SetEmitting(false);
    Application::Step(0.25);
    EXPECT_EQ(trail->positionCount(), 0);

    trail->SetEmitting(true);
    for (int frame = 1; frame <= 3; ++frame) {
        object->transform()->SetPosition(Vector3(static_cast<float>(frame), 0.0f, 0.0f));
        Application::Step(0.25);
    }
    ASSERT_EQ(trail->positionCount(), 2) << "the first point is 0.5 s old";
    EXPECT_EQ(trail->GetPosition(1), Vector3(3.0f, 0.0f, 0.0f));
    Application::Step(0.25);
    EXPECT_EQ(trail->positionCount(), 1) << "standing still adds nothing";
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
    EXPECT_EQ(trail->clearCount(), 1);
    TestSupport::ExpectThrows<ArgumentOutOfRangeException>([&] { trail->GetPosition(0); }, "The trail has 0 points, not a point 0.",
                                                           "index");
}

} // namespace
