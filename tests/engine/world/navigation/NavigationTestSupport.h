/*
 * Builds what a navigation test stands on: a floor mesh with a hole, a surface component that
 * carries given triangles, and an agent at a chosen point. Each maker creates a fresh scene
 * object, positions it and returns the added component, so a test works with components and not
 * with the objects.
 */
#pragma once
// Shared by the navigation tests: ground fixtures and helpers to place surfaces and agents.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/world/navigation/NavigationAgent.h"
#include "engine/world/navigation/NavigationSurface.h"
#include "engine/world/navigation/NavigationTriangle.h"

namespace NavigationTesting {

using Engine::NavigationTriangle;
using Engine::Vector3;

/// A 10 x 10 floor at y 0 with a hole of x 4..6, z 3..7: four trapezoids of two triangles each.
inline std::vector<NavigationTriangle> FloorWithHole() {
    // The outer corners o0..o3 and inner corners i0..i3 run the same way round, so trapezoid n
    // joins outer edge n to inner edge n.
    const Vector3 o0{0, 0, 0}, o1{10, 0, 0}, o2{10, 0, 10}, o3{0, 0, 10};
    const Vector3 i0{4, 0, 3}, i1{6, 0, 3}, i2{6, 0, 7}, i3{4, 0, 7};
    // All eight triangles share one winding. Their areas are 15, 3, 20 and 8, each twice, which
    // makes 92: the 100 of the floor less the 8 of the hole.
    return {{o0, o1, i1}, {o0, i1, i0}, {o1, o2, i2}, {o1, i2, i1}, {o2, o3, i3}, {o2, i3, i2}, {o3, o0, i0}, {o3, i0, i3}};
}

inline Engine::Ref<Engine::NavigationSurface> MakeSurface(const std::vector<NavigationTriangle>& triangles,
                                                          const Vector3& position = Vector3::zero()) {
    Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Floor");
    object->transform()->SetPosition(position);
    Engine::Ref<Engine::NavigationSurface> surface = object->AddComponent<Engine::NavigationSurface>();
    surface->SetTriangles(triangles);
    return surface;
}

inline Engine::Ref<Engine::NavigationAgent> MakeAgent(const Vector3& position) {
    Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Walker");
    object->transform()->SetPosition(position);
    return object->AddComponent<Engine::NavigationAgent>();
}

/// Vectors equal within `tolerance` on every axis.
inline ::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    // A NaN on any axis compares false and so fails.
    if (std::abs(actual.x - expected.x) <= tolerance && std::abs(actual.y - expected.y) <= tolerance &&
        std::abs(actual.z - expected.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

} // namespace NavigationTesting
