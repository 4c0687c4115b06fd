// The controls authored in a scene file: their stored fields and references, authored change calls
// bound to methods by name, and the load error of a call that does not resolve.

#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/AsyncOperation.h"
#include "engine/scene/DataFileException.h"
#include "engine/scene/DataFileReader.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "support/ExpectThrow.h"
#include "ControlsFixture.h"

namespace {

using namespace ControlsTesting;
using Engine::UI::ScrollRect;
using Engine::UI::Scrollbar;
using Engine::UI::Slider;
using Engine::UI::Toggle;

// Loads a panel of controls from a scene file, compares them with the values expected from it,
// then taps and scrolls to see the authored change calls arrive. The calls add to one shared
// Counter in different amounts: 1 for the view, 100 for the slider and 1000 for the toggle. The
// running total therefore tells which control reported and how often, and the checks must stay in
// this order. The second test feeds inline JSON to the reader to get the error of a call whose
// method is missing.
class Counter : public Engine::Behaviour {
    ENGINE_COMPONENT(Counter, Engine::Behaviour)
public:
    int total = 0;
    void Add(int amount) { total += amount; }
    static void Reflect(Engine::TypeBuilder<Counter>& b) { b.Method("Add", &Counter::Add); }
};

class ControlsScene : public ControlsTest {
protected:
    void RegisterTypes(Engine::Registry& registry) override {
        // Adds to the fixture's registrations; the scene data refers to the counter by the name
        // given here.
        ControlsTest::RegisterTypes(registry);
        registry.Class<Counter>("Test.Counter");
    }

    // Returns the first match in root order, or an empty reference when no object of that name
    // carries a T. The search stays inside the given scene, so objects of the same name elsewhere
    // don't interfere.
    template <typename T>
    static Ref<T> Find(const Engine::Scene& scene, const std::string& name) {
        for (const Ref<Engine::SceneObject>& root : scene.GetRootSceneObjects())
            for (const Ref<T>& component : root->GetComponentsInChildren<T>(true))
                if (component->sceneObject()->name() == name) return component;
        return {};
    }
};

TEST_F(ControlsScene, AuthoredControlsKeepTheirFieldsAndCallMethodsByNameOnChanges) {
    auto operation = Engine::SceneRegistry::LoadSceneAsync("ControlsPanel", Engine::LoadSceneMode::Additive);
    Frame();
    ASSERT_TRUE(operation->isDone());
    ASSERT_FALSE(operation->failed()) << operation->error();
    const Engine::Scene scene = Engine::SceneRegistry::GetSceneByName("ControlsPanel");
    const Ref<ScrollRect> view = Find<ScrollRect>(scene, "View");
    const Ref<Scrollbar> bar = Find<Scrollbar>(scene, "Bar");
    const Ref<Slider> volume = Find<Slider>(scene, "Volume");
    const Ref<Toggle> a = Find<Toggle>(scene, "A");
    const Ref<Toggle> b = Find<Toggle>(scene, "B");
    const Ref<Counter> counter = Find<Counter>(scene, "Counter");
    // A missing control stops the test here, before the dereferences below.
    ASSERT_TRUE(view && bar && volume && a && b && counter);
    Frame();

    // References in the file must resolve to the very objects of the loaded scene, not to copies.
    EXPECT_EQ(view->content(), Find<RectTransform>(scene, "Content"));
    EXPECT_FALSE(view->horizontal());
    EXPECT_EQ(view->movementType(), ScrollRect::MovementType::Clamped);
    EXPECT_FLOAT_EQ(view->elasticity(), 0.2f);
    EXPECT_FALSE(view->inertia());
    EXPECT_FLOAT_EQ(view->decelerationRate(), 0.5f);
    EXPECT_FLOAT_EQ(view->scrollSensitivity(), 25.0f);
    EXPECT_EQ(view->verticalScrollbar(), bar);
    EXPECT_EQ(view->verticalScrollbarVisibility(), ScrollRect::ScrollbarVisibility::AutoHide);
    EXPECT_FLOAT_EQ(view->verticalScrollbarSpacing(), -3.0f);
    EXPECT_EQ(bar->direction(), Scrollbar::Direction::BottomToTop);
    EXPECT_EQ(bar->numberOfSteps(), 3);
    EXPECT_FLOAT_EQ(bar->size(), 0.4f);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    EXPECT_EQ(volume->value(), 4.0f);
    EXPECT_TRUE(volume->wholeNumbers());
    // The fill follows the value as a share of the range: 4 of 10 puts the right anchor at 0.4.
    UiTest::ExpectNear(volume->fillRect()->anchorMax(), Vector2(0.4f, 1), "fill");
    EXPECT_EQ(a->group(), b->group());
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());
    // A toggle that is off hides its mark through alpha, so the graphic itself still exists.
    EXPECT_FLOAT_EQ(a->graphic()->color().a, 0.0f);
    // The view reported its first position.
    EXPECT_EQ(counter->total, 1);

    // 62% along the slider's track: 6.2, rounded to 6.
    Tap(Vector2(40 + 0.62f * 1000, 760));
    // The track starts at x = 40 and is 1000 wide, so the tap is at x = 660.
    EXPECT_EQ(volume->value(), 6.0f);
    // 1 + 100: the slider reported one change for the whole tap.
    EXPECT_EQ(counter->total, 101);
    Tap(Vector2(340, 360));
    EXPECT_TRUE(a->isOn());
    EXPECT_FALSE(b->isOn());
    // Turning A on turned B off through their group, yet the total grew by a single 1000.
    EXPECT_EQ(counter->total, 1101);

    // The wheel: up against the top nothing moves; the other way, 2 x 25 down the content.
    const Ref<Engine::UI::StandaloneInputModule> input = Find<Engine::UI::StandaloneInputModule>(scene, "EventSystem");
    // The wheel acts on what lies under the pointer, so the mouse has to be over the view, and a
    // frame must pass, before the scroll.
    Engine::Input::MoveMouse(Vector2(540, 1360));
    Frame();
    input->SetScrollDelta(Vector2(0, 1));
    Frame();
    // The clamped view can't go beyond its top, and a scroll without movement makes no call.
    EXPECT_EQ(counter->total, 1101);
    input->SetScrollDelta(Vector2(0, -2));
    Frame();
    // Inertia is off, so the content rests at exactly 50 after one frame.
    EXPECT_FLOAT_EQ(view->content()->anchoredPosition().y, 50.0f);
    EXPECT_EQ(counter->total, 1102);
}

TEST_F(ControlsScene, AChangeCallThatDoesNotResolveFailsTheLoadNamingFileObjectAndMethod) {
    // The same kind of broken call as on a button, here under the slider's m_OnValueChanged, so
    // the message has to name that event.
    const std::string file = R"({"objects": [
      {"id": 1, "name": "Volume", "components": [{"class": "Engine.UI.Slider", "fields": {"m_OnValueChanged": {"persistentCalls": [
        {"target": {"ref": 2, "component": "Test.Counter"}, "methodName": "Ad", "argument": "Int", "intArgument": 7}]}}}]},
      {"id": 2, "name": "Counter", "components": [{"class": "Test.Counter"}]}]})";
    const Engine::Scene target = Engine::SceneRegistry::CreateScene("Broken controls");
    // Parse and PopulateScene both run inside the lambda; the exception ends the load instead of
    // leaving a slider with a dead call.
    TestSupport::ExpectThrows<Engine::DataFileException>(
        [&] { Engine::DataFileReader::PopulateScene(Engine::DataFileReader::Parse(file, "panel.scene.json"), target); },
        "panel.scene.json: Engine.UI.Slider: the object \"Volume\": m_OnValueChanged.persistentCalls[0]: the target \"Counter\" "
        "(Test.Counter) has no method \"Ad\" taking one int");
}

} // namespace
