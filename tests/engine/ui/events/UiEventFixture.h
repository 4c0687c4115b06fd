#pragma once
// The UI event tests' fixture: an overlay canvas with a graphic raycaster on a 1080 x 1920 screen,
// an event system with the standalone input module, builders for images, and a probe that records
// the pointer events it receives as "<object>:<event>".

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/resources/ResourcesFixture.h"
#include "engine/runtime/Application.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/events/StandaloneInputModule.h"
#include "engine/ui/sprites/Image.h"

namespace UiEventTesting {

using Engine::Ref;
using Engine::Vector2;

/// Records every pointer event on its object.
class PointerProbe : public Engine::Behaviour,
                     public Engine::UI::IPointerEnterHandler,
                     public Engine::UI::IPointerExitHandler,
                     public Engine::UI::IPointerDownHandler,
                     public Engine::UI::IPointerUpHandler,
                     public Engine::UI::IPointerClickHandler {
    ENGINE_COMPONENT(PointerProbe, Engine::Behaviour)

public:
    void OnPointerEnter(Engine::UI::PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(Engine::UI::PointerEventData&) override { Note("Exit"); }
    void OnPointerDown(Engine::UI::PointerEventData&) override { Note("Down"); }
    void OnPointerUp(Engine::UI::PointerEventData&) override { Note("Up"); }
    void OnPointerClick(Engine::UI::PointerEventData&) override { Note("Click"); }

protected:
    void Note(const std::string& what) { EngineTesting::Record(sceneObject()->name(), what); }
};

/// A probe that also takes drags and drops.
class DragProbe : public PointerProbe,
                  public Engine::UI::IInitializePotentialDragHandler,
                  public Engine::UI::IBeginDragHandler,
                  public Engine::UI::IDragHandler,
                  public Engine::UI::IEndDragHandler,
                  public Engine::UI::IDropHandler {
    ENGINE_COMPONENT(DragProbe, PointerProbe)

public:
    void OnInitializePotentialDrag(Engine::UI::PointerEventData&) override { Note("InitializePotentialDrag"); }
    void OnBeginDrag(Engine::UI::PointerEventData&) override { Note("BeginDrag"); }
    void OnDrag(Engine::UI::PointerEventData&) override { Note("Drag"); }
    void OnEndDrag(Engine::UI::PointerEventData&) override { Note("EndDrag"); }
    void OnDrop(Engine::UI::PointerEventData&) override { Note("Drop"); }
};

class UiEventTest : public ResourcesTesting::ResourcesTest {
protected:
    void RegisterTypes(Engine::Registry& registry) override {
        ResourcesTest::RegisterTypes(registry);
        registry.Class<PointerProbe>("Test.PointerProbe");
        registry.Class<DragProbe>("Test.DragProbe");
    }

    void SetUp() override {
        ResourcesTest::SetUp();
        Engine::Screen::SetResolution(1080, 1920);
    }

    /// An overlay canvas with a raycaster, and an event system with the input module.
    void MakeUi() {
        canvas = Engine::SceneObject::Create("Canvas")->AddComponent<Engine::UI::Canvas>();
        raycaster = canvas->sceneObject()->AddComponent<Engine::UI::GraphicRaycaster>();
        const Ref<Engine::SceneObject> system = Engine::SceneObject::Create("EventSystem");
        eventSystem = system->AddComponent<Engine::UI::EventSystem>();
        inputModule = system->AddComponent<Engine::UI::StandaloneInputModule>();
        // The canvas takes its place on the screen first, so images placed on it stay where they are put.
        Engine::UI::Canvas::ForceUpdateCanvases();
    }

    /// An image centred at `centre` (screen pixels) of a size, under `parent` (the canvas by default).
    Ref<Engine::UI::Image> MakeImage(const std::string& name, Vector2 centre, Vector2 size, Ref<Engine::UI::RectTransform> parent = {}) {
        if (!parent) parent = canvas->rectTransform();
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create(name);
        const Ref<Engine::UI::RectTransform> rect = object->AddComponent<Engine::UI::RectTransform>();
        rect->SetParent(parent, false);
        rect->SetAnchorMin(Vector2(0.5f, 0.5f));
        rect->SetAnchorMax(Vector2(0.5f, 0.5f));
        rect->SetPivot(Vector2(0.5f, 0.5f));
        rect->SetSizeDelta(size);
        // Place by world position: the canvas' world units are screen pixels.
        rect->SetPosition(Engine::Vector3(centre.x, centre.y, 0.0f));
        return object->AddComponent<Engine::UI::Image>();
    }

    /// The first object hit at a screen point (empty for none).
    Ref<Engine::SceneObject> FirstHit(Vector2 point) const {
        Engine::UI::PointerEventData data;
        data.position = point;
        std::vector<Engine::UI::RaycastResult> results;
        eventSystem->RaycastAll(data, results);
        return results.empty() ? Ref<Engine::SceneObject>() : results.front().gameObject;
    }

    /// One frame of 20 ms.
    static void Frame() { Engine::Application::Step(0.02); }

    Ref<Engine::UI::Canvas> canvas;
    Ref<Engine::UI::GraphicRaycaster> raycaster;
    Ref<Engine::UI::EventSystem> eventSystem;
    Ref<Engine::UI::StandaloneInputModule> inputModule;
};

} // namespace UiEventTesting
