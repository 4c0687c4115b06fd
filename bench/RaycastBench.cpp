// A ray cast among many colliders (boxes, spheres and capsules, turned and scattered) through the
// physics world's broad phase, beside the brute-force cast that tests every collider exactly and
// keeps the nearest hit. Both walk the same 256 rays in turn.
//
// RayCast: the default world, which first checks every collider's transform chain against what it
// saw last (a few compares each; nothing moved, so nothing is rebuilt), then follows the tree;
// the baseline asks each collider for its hit (its shape from its transform, then the exact test).
// RayCastSynced: the world without the per-query check (synchronised at physics steps); the
// baseline tests every shape of an array made once, as the world's own shapes are.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/world/physics/BoxCollider.h"
#include "engine/world/physics/CapsuleCollider.h"
#include "engine/world/physics/Physics.h"
#include "engine/world/physics/RaycastHit.h"
#include "engine/world/physics/SphereCollider.h"
#include "support/TestEngine.h"

namespace {

using Engine::Collider;
using Engine::Ray;
using Engine::Ref;
using Engine::Vector3;

struct Scene {
    std::vector<Ref<Collider>> colliders;
    std::vector<Ray> rays;
};

Scene MakeScene(std::int64_t count) {
    Scene scene;
    std::mt19937 random(1229u);
    std::uniform_real_distribution<float> place(-100.0f, 100.0f);
    std::uniform_real_distribution<float> size(0.5f, 3.0f);
    std::uniform_real_distribution<float> angle(0.0f, 360.0f);
    for (std::int64_t i = 0; i < count; ++i) {
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Shape");
        object->transform()->SetPosition(Vector3(place(random), place(random), place(random)));
        object->transform()->SetEulerAngles(Vector3(angle(random), angle(random), angle(random)));
        if (i % 3 == 0) object->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(size(random), size(random), size(random)));
        else if (i % 3 == 1) object->AddComponent<Engine::SphereCollider>()->SetRadius(size(random));
        else object->AddComponent<Engine::CapsuleCollider>()->SetHeight(size(random) * 3.0f);
        scene.colliders.push_back(object->GetComponent<Collider>());
    }
    for (int i = 0; i < 256; ++i) {
        const Vector3 origin(place(random), 150.0f, place(random));
        const Vector3 target(place(random), -150.0f, place(random));
        scene.rays.emplace_back(origin, target - origin);
    }
    return scene;
}

void Cast(benchmark::State& state, bool autoSync) {
    Engine::TestEngine engine;
    Engine::Physics::SetAutoSyncTransforms(autoSync);
    const Scene scene = MakeScene(state.range(0));
    Engine::Physics::SyncTransforms();
    std::size_t next = 0;
    std::int64_t hits = 0;
    for (auto _ : state) {
        Engine::RaycastHit hit;
        hits += Engine::Physics::Raycast(scene.rays[next++ & 255], hit) ? 1 : 0;
        benchmark::DoNotOptimize(hit.distance);
    }
    benchmark::DoNotOptimize(hits);
    Engine::Physics::ResetSettings();
}

void CastThroughTheWorld(benchmark::State& state) { Cast(state, true); }
void CastThroughTheSyncedWorld(benchmark::State& state) { Cast(state, false); }

void CastAtEveryCollider(benchmark::State& state) {
    state.SetLabel("every collider");
    Engine::TestEngine engine;
    const Scene scene = MakeScene(state.range(0));
    std::size_t next = 0;
    std::int64_t hits = 0;
    for (auto _ : state) {
        const Ray& ray = scene.rays[next++ & 255];
        Engine::RaycastHit best;
        best.distance = Engine::Mathf::Infinity;
        bool any = false;
        for (const Ref<Collider>& collider : scene.colliders) {
            Engine::RaycastHit hit;
            if (collider->Raycast(ray, hit, best.distance) && hit.distance < best.distance) {
                best = hit;
                any = true;
            }
        }
        hits += any ? 1 : 0;
        benchmark::DoNotOptimize(best.distance);
    }
    benchmark::DoNotOptimize(hits);
}

void CastAtEveryShape(benchmark::State& state) {
    state.SetLabel("every shape");
    Engine::TestEngine engine;
    const Scene scene = MakeScene(state.range(0));
    std::vector<Engine::Detail::ColliderShape> shapes;
    for (const Ref<Collider>& collider : scene.colliders) shapes.push_back(collider->WorldShape());
    std::size_t next = 0;
    std::int64_t hits = 0;
    for (auto _ : state) {
        const Ray& ray = scene.rays[next++ & 255];
        float nearest = Engine::Mathf::Infinity;
        std::size_t found = shapes.size();
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            float distance = 0.0f;
            Vector3 normal;
            if (shapes[i].Raycast(ray, nearest, distance, normal) && distance < nearest) {
                nearest = distance;
                found = i;
            }
        }
        hits += found < shapes.size() ? 1 : 0;
        benchmark::DoNotOptimize(nearest);
    }
    benchmark::DoNotOptimize(hits);
}

BENCHMARK(CastThroughTheWorld)->Name("RayCast/Ours")->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(CastAtEveryCollider)->Name("RayCast/Baseline")->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(CastThroughTheSyncedWorld)->Name("RayCastSynced/Ours")->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(CastAtEveryShape)->Name("RayCastSynced/Baseline")->Arg(100)->Arg(1000)->Arg(10000);

} // namespace
