/*
 * Hands copies of particle effects out of a shared pool, gives them back and steps time to see
 * them return on their own. A request takes an idle copy of the template or makes a new one, and
 * recycling parks the copy, inactive, under the template's holder. A pooled effect schedules its
 * own recycling when it is handed out. The pool is static and keyed by the template's instance ID,
 * so the tests look straight into its map, and an entry exists only after the first request or
 * precache for that template.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/lang/Exception.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Application.h"
#include "support/ExpectThrow.h"
#include "support/TestEngine.h"
#include "ui/widgets/Pool.h"
#include "ui/widgets/PooledParticleSystem.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector3;
using Template::Pool;
using Template::PooledParticleSystem;

class PoolTest : public ::testing::Test {
protected:
    // The tests count pool entries and scene objects as absolute numbers, so each one relies on
    // starting with an engine and a pool that hold nothing from the test before.
    Engine::TestEngine engine_;

    /// An inactive template: a pooled effect whose own system lasts 1 s with particles of 0.5 s,
    /// and an inactive child system of 0.5 s with particles of 0.2 s.
    static Ref<SceneObject> MakeEffect(const std::string& name = "Sparkle") {
        Ref<SceneObject> effect = SceneObject::Create(name);
        // Switched off before any component is added, so the template itself neither plays nor
        // schedules a return.
        effect->SetActive(false);
        Ref<Engine::ParticleSystem> main = effect->AddComponent<Engine::ParticleSystem>();
        main->duration = 1.0f;
        main->startLifetime = 0.5f;
        main->loop = false;
        Ref<SceneObject> child = SceneObject::Create("Child");
        child->transform()->SetParent(effect->transform());
        child->SetActive(false);
        Ref<Engine::ParticleSystem> small = child->AddComponent<Engine::ParticleSystem>();
        // The child needs 0.5 + 0.2 = 0.7 s against 1.0 + 0.5 = 1.5 s for the main system, so the
        // main one decides when the effect is over.
        small->duration = 0.5f;
        small->startLifetime = 0.2f;
        effect->AddComponent<PooledParticleSystem>();
        return effect;
    }

    // The list holds idle copies only, not those handed out. A template the pool has not met yet
    // makes at() throw.
    static std::size_t Idle(const Ref<SceneObject>& archetype) { return Pool::pool.at(archetype->GetInstanceID()).list.size(); }

    /// Quarter-second frames (exact in binary, below the longest frame time).
    static void Run(double seconds) { Engine::Application::RunFrames(static_cast<std::int32_t>(seconds / 0.25), 0.25); }
};

TEST_F(PoolTest, ARecycledCopyIsHandedOutAgainActiveReparentedAndPlaced) {
    const Ref<SceneObject> effect = MakeEffect();
    const Ref<Engine::Transform> first = SceneObject::Create("First")->transform();
    const Ref<Engine::Transform> second = SceneObject::Create("Second")->transform();

    const Ref<PooledParticleSystem> copy = Pool::GetObject<PooledParticleSystem>(effect, first, Vector3(1.0f, 2.0f, 3.0f));
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->sceneObject()->activeInHierarchy());
    EXPECT_EQ(copy->transform()->parent(), first);
    EXPECT_EQ(copy->transform()->position(), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(copy->ArchetypeKey(), effect->GetInstanceID());
    // The copy remembers the template it was made from, next to the integer key that leads to its
    // pool.
    EXPECT_EQ(copy->archetype, Ref<Engine::Object>(effect.Get()));
    // The pool's objects: the root at the origin and one holder named like the template.
    ASSERT_TRUE(Pool::poolRoot);
    EXPECT_EQ(Pool::poolRoot->sceneObject()->name(), "ObjectPool");
    const Ref<Engine::Transform> holder = Pool::pool.at(effect->GetInstanceID()).root;
    EXPECT_EQ(holder->sceneObject()->name(), "Sparkle");
    EXPECT_EQ(holder->parent(), Pool::poolRoot);
    EXPECT_EQ(Idle(effect), 0u);

    Pool::Recycle(Ref<Template::IPooledObject>(copy.Get()));
    EXPECT_FALSE(copy->sceneObject()->activeSelf());
    EXPECT_EQ(copy->transform()->parent(), holder);
    EXPECT_EQ(Idle(effect), 1u);
    // Recycled again while idle, it is still listed once.
    Pool::Recycle(Ref<Template::IPooledObject>(copy.Get()));
    // A double entry would let two later requests receive the same copy.
    EXPECT_EQ(Idle(effect), 1u);

    const Ref<PooledParticleSystem> again = Pool::GetObject<PooledParticleSystem>(effect, second, Vector3(4.0f, 5.0f, 6.0f));
    EXPECT_EQ(again, copy);
    EXPECT_TRUE(again->sceneObject()->activeInHierarchy());
    EXPECT_EQ(again->transform()->parent(), second);
    EXPECT_EQ(again->transform()->position(), Vector3(4.0f, 5.0f, 6.0f));
    EXPECT_EQ(Idle(effect), 0u);

    // None idle: a new copy.
    const Ref<PooledParticleSystem> other = Pool::GetObject<PooledParticleSystem>(effect, second);
    EXPECT_NE(other, copy);
    // Without a position argument the new copy is placed at the origin.
    EXPECT_EQ(other->transform()->position(), Vector3());
}

TEST_F(PoolTest, TemplatesAreKeyedByIdentityNotByName) {
    const Ref<SceneObject> a = MakeEffect("Same");
    const Ref<SceneObject> b = MakeEffect("Same");
    const Ref<PooledParticleSystem> fromA = Pool::GetObject<PooledParticleSystem>(a, {});
    Pool::Recycle(Ref<Template::IPooledObject>(fromA.Get()));
    const Ref<PooledParticleSystem> fromB = Pool::GetObject<PooledParticleSystem>(b, {});
    EXPECT_NE(fromB, fromA);
    // The idle copy of the first template is left alone although both templates are called "Same".
    EXPECT_EQ(Idle(a), 1u);
    EXPECT_EQ(Pool::pool.size(), 2u);

    // A template made after another was destroyed never gets its pool.
    const std::int32_t oldKey = a->GetInstanceID();
    Engine::Object::DestroyImmediate(a);
    const Ref<SceneObject> successor = MakeEffect("Same");
    EXPECT_NE(successor->GetInstanceID(), oldKey);
    EXPECT_NE(Pool::GetObject<PooledParticleSystem>(successor, {}), fromA);
    // Destroying the template does not remove its entry: the idle copy stays listed under the old
    // key, where the successor's request did not look.
    EXPECT_EQ(Pool::pool.at(oldKey).list.size(), 1u);
}

TEST_F(PoolTest, PrecacheGrowsBySomeOnlyWhenShort) {
    const Ref<SceneObject> effect = MakeEffect();
    // The number is compared with the idle count, and if that is lower the full number is added,
    // not just the difference. With 3 idle, asking for 3 adds nothing, while asking for 5 adds 5
    // and gives 8. Zero and negative numbers add nothing.
    const struct {
        int number;
        std::size_t idle;
    } steps[] = {{3, 3u}, {3, 3u}, {0, 3u}, {-2, 3u}, {5, 8u}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.number);
        Pool::Precache<PooledParticleSystem>(effect, step.number);
        EXPECT_EQ(Idle(effect), step.idle);
    }
    const Ref<Engine::Transform> holder = Pool::pool.at(effect->GetInstanceID()).root;
    // Idle copies are children of the holder, so its child count agrees with the list while none
    // is handed out.
    EXPECT_EQ(holder->childCount(), 8);
    for (const auto& idle : Pool::pool.at(effect->GetInstanceID()).list) {
        EXPECT_FALSE(idle->GetTransform()->sceneObject()->activeSelf());
        // Precached copies carry their key from the start, just like copies made by a request.
        EXPECT_EQ(idle->ArchetypeKey(), effect->GetInstanceID());
    }
    // The oldest precached copy goes out first.
    const Ref<Template::IPooledObject> oldest = Pool::pool.at(effect->GetInstanceID()).list.front();
    EXPECT_EQ(Ref<Template::IPooledObject>(Pool::GetObject<PooledParticleSystem>(effect, {}).Get()), oldest);
}

TEST_F(PoolTest, APooledEffectReturnsOnceItsLongestSystemHasFinished) {
    const Ref<SceneObject> effect = MakeEffect();
    const Ref<PooledParticleSystem> copy = Pool::GetObject<PooledParticleSystem>(effect, {});
    // The longest system: 1 s of emission and 0.5 s for its last particles.
    EXPECT_FLOAT_EQ(copy->totalDuration, 1.5f);
    // The return is already scheduled at the moment of the hand-out.
    EXPECT_TRUE(copy->disablePending());

    // Five frames of 0.25 s, which stops one frame short of the 1.5 s duration.
    Run(1.25);
    EXPECT_TRUE(copy->sceneObject()->activeSelf());
    Run(0.25);
    EXPECT_FALSE(copy->sceneObject()->activeSelf());
    // Coming back clears both the pending return and the link to the template, so an idle copy
    // holds nothing from its last use.
    EXPECT_FALSE(copy->disablePending());
    EXPECT_FALSE(copy->archetype);
    EXPECT_EQ(Idle(effect), 1u);

    // Each hand-out counts from its own start.
    EXPECT_EQ(Pool::GetObject<PooledParticleSystem>(effect, {}), copy);
    Run(1.25);
    EXPECT_TRUE(copy->sceneObject()->activeSelf());
    Run(0.25);
    EXPECT_FALSE(copy->sceneObject()->activeSelf());

    // A longer authored duration is kept.
    const Ref<SceneObject> slow = MakeEffect("Slow");
    // Set on the template and carried over to its copy. The computed 1.5 s does not replace it, as
    // 4 s is longer.
    slow->GetComponent<PooledParticleSystem>()->totalDuration = 4.0f;
    EXPECT_FLOAT_EQ(Pool::GetObject<PooledParticleSystem>(slow, {})->totalDuration, 4.0f);
}

TEST_F(PoolTest, AnEffectRecycledEarlyDoesNotReturnUnderItsNextOwner) {
    const Ref<SceneObject> effect = MakeEffect();
    const Ref<PooledParticleSystem> copy = Pool::GetObject<PooledParticleSystem>(effect, {});
    Run(1.0);
    Pool::Recycle(Ref<Template::IPooledObject>(copy.Get()));
    // Recycling by hand must cancel the scheduled return. Left running, it would take the copy
    // away from its next owner in the middle of the effect.
    EXPECT_FALSE(copy->disablePending());
    EXPECT_EQ(Pool::GetObject<PooledParticleSystem>(effect, {}), copy);

    // The first hand-out's return would have fallen at 1.5 s; the second's falls at 2.5 s.
    Run(1.25);
    // The clock stands at 1.0 + 1.25 = 2.25 s, past the first return time and still before the
    // second.
    EXPECT_TRUE(copy->sceneObject()->activeSelf());
    EXPECT_EQ(Idle(effect), 0u);
    Run(0.25);
    EXPECT_FALSE(copy->sceneObject()->activeSelf());
    EXPECT_EQ(Idle(effect), 1u);
}

TEST_F(PoolTest, BadTemplatesAndUnknownKeysAreRefused) {
    EXPECT_THROW(Pool::GetObject<PooledParticleSystem>({}, {}), Engine::ArgumentNullException);

    const Ref<SceneObject> plain = SceneObject::Create("Plain");
    // Passing true includes inactive objects, so a leftover copy parked out of sight would be
    // counted too.
    const auto objects = [] { return Engine::Object::FindObjectsOfType<SceneObject>(true).size(); };
    // The first attempt creates the pool's root and the holder and the second reuses them. An
    // equal count after both shows that failed requests do not pile up objects.
    for (int attempt = 0; attempt < 2; ++attempt) {
        TestSupport::ExpectThrows<Engine::InvalidOperationException>(
            [&] { Pool::GetObject<PooledParticleSystem>(plain, {}); },
            "The template Plain has no Template.PooledParticleSystem on its root object.");
        // The copy that lacked the component is gone again: only the template, the root and the holder.
        EXPECT_EQ(objects(), 3u);
    }

    const Ref<PooledParticleSystem> stray = SceneObject::Create("Stray")->AddComponent<PooledParticleSystem>();
    // A key that no template was pooled under, set by hand on an object that did not come from the
    // pool.
    stray->SetArchetypeKey(-5);
    TestSupport::ExpectThrows<Engine::KeyNotFoundException>([&] { Pool::Recycle(Ref<Template::IPooledObject>(stray.Get())); },
                                                            "No pool has the archetype key -5.");
    // The lookup fails before the object is touched, so it is not left deactivated.
    EXPECT_TRUE(stray->sceneObject()->activeSelf());
    EXPECT_THROW(Pool::Recycle({}), Engine::ArgumentNullException);
}

TEST_F(PoolTest, AfterAnEngineResetThePoolStartsAgain) {
    const Ref<SceneObject> first = MakeEffect();
    Pool::Precache<PooledParticleSystem>(first, 2);
    Engine::Application::Reset();
    // The root was a scene object of the engine that was reset, so its static reference must now
    // test as empty.
    EXPECT_FALSE(Pool::poolRoot);

    const Ref<SceneObject> effect = MakeEffect();
    const Ref<PooledParticleSystem> copy = Pool::GetObject<PooledParticleSystem>(effect, {});
    EXPECT_TRUE(copy);
    EXPECT_TRUE(Pool::poolRoot);
    // Only the new template is listed; the entry with the two precached copies did not survive the
    // reset.
    EXPECT_EQ(Pool::pool.size(), 1u);
}

} // namespace
