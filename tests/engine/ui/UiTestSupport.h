#pragma once
// Small builders for the UI tests: UI objects with rect transforms, an overlay canvas on a
// screen of known size, and vertex comparisons.

#include <gtest/gtest.h>

#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/core/RectTransform.h"

namespace UiTest {

using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;
using Engine::UI::RectTransform;

/// A new object with a rect transform under `parent` (a root without one).
inline Ref<RectTransform> MakeRect(const std::string& name, const Ref<RectTransform>& parent = {}) {
    const Ref<Engine::SceneObject> object = Engine::SceneObject::Create(name);
    const Ref<RectTransform> rect = object->AddComponent<RectTransform>();
    if (parent) rect->SetParent(parent, false);
    return rect;
}

/// A rect transform placed by anchors, pivot, position and size.
inline Ref<RectTransform> MakeRect(const std::string& name, const Ref<RectTransform>& parent, Vector2 anchorMin, Vector2 anchorMax,
                                   Vector2 pivot, Vector2 position, Vector2 size) {
    const Ref<RectTransform> rect = MakeRect(name, parent);
    rect->SetPivot(pivot);
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

/// An overlay canvas on a screen of that size.
inline Ref<Engine::UI::Canvas> MakeCanvas(int width = 1080, int height = 1920) {
    Engine::Screen::SetResolution(width, height);
    const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Canvas");
    return object->AddComponent<Engine::UI::Canvas>();
}

inline void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

inline void ExpectNear(const Vector2& actual, const Vector2& expected, const char* what, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

} // namespace UiTest
