/*
 * Fronts PhysicsWorld with the public queries and holds the settings that steer them. A query
 * synchronises the transforms if the settings say so, reduces the trigger option to a bool, and
 * passes either a single hit to fill or a list to collect into. The other Raycast overloads end in
 * the first one, so this preparation happens once per query. Settings are shared by all callers
 * and read anew each time, so a change counts from the next query.
 */
#include "engine/world/physics/Physics.h"

#include "engine/world/physics/PhysicsWorld.h"

namespace Engine {

namespace {

struct Settings {
    bool queriesHitTriggers = true;
    bool autoSyncTransforms = true;
};

// A function-local static is built on first use, so it is ready even for a call made while other
// statics are being initialised.
Settings& Current() {
    static Settings settings;
    return settings;
}

bool HitsTriggers(QueryTriggerInteraction interaction) {
    // Only UseGlobal consults the setting; an explicit Ignore or Collide overrides it.
    if (interaction == QueryTriggerInteraction::UseGlobal) return Current().queriesHitTriggers;
    return interaction == QueryTriggerInteraction::Collide;
}

void PrepareQuery() {
    if (Current().autoSyncTransforms) Detail::PhysicsWorld::Sync();
}

} // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, std::int32_t layerMask,
                      QueryTriggerInteraction queryTriggerInteraction) {
    PrepareQuery();
    return Detail::PhysicsWorld::Raycast(ray, maxDistance, layerMask, HitsTriggers(queryTriggerInteraction), &hitInfo, nullptr);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, std::int32_t layerMask, QueryTriggerInteraction queryTriggerInteraction) {
    RaycastHit ignored;
    return Raycast(ray, ignored, maxDistance, layerMask, queryTriggerInteraction);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo, float maxDistance,
                      std::int32_t layerMask, QueryTriggerInteraction queryTriggerInteraction) {
    return Raycast(Ray(origin, direction), hitInfo, maxDistance, layerMask, queryTriggerInteraction);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, std::int32_t layerMask,
                                            QueryTriggerInteraction queryTriggerInteraction) {
    PrepareQuery();
    std::vector<RaycastHit> hits;
    Detail::PhysicsWorld::Raycast(ray, maxDistance, layerMask, HitsTriggers(queryTriggerInteraction), nullptr, &hits);
    return hits;
}

bool Physics::queriesHitTriggers() { return Current().queriesHitTriggers; }

void Physics::SetQueriesHitTriggers(bool value) { Current().queriesHitTriggers = value; }

bool Physics::autoSyncTransforms() { return Current().autoSyncTransforms; }

void Physics::SetAutoSyncTransforms(bool value) { Current().autoSyncTransforms = value; }

void Physics::SyncTransforms() { Detail::PhysicsWorld::Sync(); }

void Physics::ResetSettings() { Current() = Settings(); }

} // namespace Engine
