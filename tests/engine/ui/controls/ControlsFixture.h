#pragma once
// The controls' tests: the UI event fixture (overlay canvas on a 1080 x 1920 screen, event system,
// input module) with builders for plain rect transforms and one-finger gestures.

#include <string>

#include "engine/input/Input.h"
#include "engine/ui/UiTestSupport.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/UiEventFixture.h"

namespace ControlsTesting {

using Engine::Ref;
using Engine::Vector2;
using Engine::UI::RectTransform;

class ControlsTest : public UiEventTesting::UiEventTest {
protected:
    /// A rect transform under `parent` by anchors and size delta, its pivot and position as given.
    static Ref<RectTransform> MakeRect(const std::string& name, const Ref<RectTransform>& parent, Vector2 anchorMin, Vector2 anchorMax,
                                       Vector2 sizeDelta, Vector2 pivot = Vector2(0.5f, 0.5f), Vector2 position = Vector2()) {
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create(name);
        const Ref<RectTransform> rect = object->AddComponent<RectTransform>();
        rect->SetParent(parent, false);
        rect->SetAnchorMin(anchorMin);
        rect->SetAnchorMax(anchorMax);
        rect->SetPivot(pivot);
        rect->SetSizeDelta(sizeDelta);
        rect->SetAnchoredPosition(position);
        return rect;
    }

    /// A rect transform filling its parent.
    static Ref<RectTransform> Stretch(const std::string& name, const Ref<RectTransform>& parent) {
        return MakeRect(name, parent, Vector2(0, 0), Vector2(1, 1), Vector2(0, 0));
    }

    static void Press(Vector2 at) {
        Engine::Input::BeginTouch(0, at);
        Frame();
    }
    static void MoveTo(Vector2 at) {
        Engine::Input::MoveTouch(0, at);
        Frame();
    }
    static void Release() {
        Engine::Input::EndTouch(0);
        Frame();
    }
    static void Tap(Vector2 at) {
        Press(at);
        Release();
    }
};

} // namespace ControlsTesting
