// Buttons: colour tint through press, selection and disabling on unscaled time, clicks bound in
// scene files to methods by name, and the authoring error of a call that does not resolve.

#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/AsyncOperation.h"
#include "engine/runtime/Time.h"
#include "engine/scene/DataFileException.h"
#include "engine/scene/DataFileReader.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/controls/Button.h"
#include "support/ExpectThrow.h"
#include "engine/ui/events/UiEventFixture.h"

namespace {

using namespace UiEventTesting;
using Engine::Colour;
using Engine::Input;
using Engine::UI::Button;
using Engine::UI::Selectable;

// Drives a button through simulated input and checks its state, the colour of its image and the
// number of clicks. Touches and keys queue up in Input and take effect at the next Frame(), so a
// tap needs one frame for the press and another for the release. The last two tests take the click
// from scene data instead: a persistent call names a target component and a method, and Counter is
// that target. This works because the fixture registers it as "Test.Counter" and its Reflect
// publishes Add.
class Counter : public Engine::Behaviour {
    ENGINE_COMPONENT(Counter, Engine::Behaviour)
public:
    int total = 0;
    void Add(int amount) { total += amount; }
    static void Reflect(Engine::TypeBuilder<Counter>& b) { b.Method("Add", &Counter::Add); }
};

// Compares channel by channel with a small tolerance, since a tinted colour is a product of floats
// reached by a fade.
void ExpectColour(const Colour& actual, const Colour& expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-4f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-4f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-4f) << what;
}

class Buttons : public UiEventTest {
protected:
    void RegisterTypes(Engine::Registry& registry) override {
        // The base types come first; without them the scene would lack the UI classes the fixture
        // relies on.
        UiEventTest::RegisterTypes(registry);
        registry.Class<Counter>("Test.Counter");
    }
};

TEST_F(Buttons, ColourTintFollowsPressSelectionAndDisablingOnUnscaledTime) {
    MakeUi();
    const Ref<Engine::UI::Image> image = MakeImage("Play", Vector2(540, 960), Vector2(200, 100));
    // Green differs from red and blue, so the product with a tint can't be mistaken for the tint
    // alone: pressed gives (0.5, 0.25, 0.5, 1).
    const Colour own(1.0f, 0.5f, 1.0f, 1.0f);
    image->SetColor(own);
    const Ref<Button> button = image->sceneObject()->AddComponent<Button>();
    Engine::UI::ColorBlock colours;
    colours.m_PressedColor = Colour(0.5f, 0.5f, 0.5f, 1.0f);
    colours.m_SelectedColor = Colour(0.8f, 0.8f, 0.8f, 1.0f);
    colours.m_DisabledColor = Colour(0.2f, 0.2f, 0.2f, 0.5f);
    colours.m_ColorMultiplier = 1.0f;
    colours.m_FadeDuration = 0.1f;
    button->SetColors(colours);
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });
    Frame();
    // No graphic was assigned: the button picked up the image on its own object.
    EXPECT_EQ(button->targetGraphic(), Ref<Engine::UI::Graphic>(image));
    ExpectColour(image->color(), own, "normal");

    // Game time stopped: the fade runs on unscaled time all the same.
    Engine::Time::SetTimeScale(0.0f);
    Input::BeginTouch(0, Vector2(540, 960));
    Frame();
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
    // Part way through the fade of 0.1 s.
    EXPECT_LT(image->color().g, 0.5f);
    // Green runs from 0.5 to 0.5 * 0.5 = 0.25. A value strictly between shows a fade that has
    // started and not jumped to its end.
    EXPECT_GT(image->color().g, 0.25f);
    // With the frame above, seven frames have to cover the 0.1 s fade, so the count depends on the
    // fixture's frame length.
    for (int i = 0; i < 6; ++i) Frame();
    ExpectColour(image->color(), own * colours.m_PressedColor, "pressed");

    Input::EndTouch(0);
    // The first of these frames handles the release, the rest let the next fade finish.
    for (int i = 0; i < 8; ++i) Frame();
    EXPECT_EQ(clicks, 1);
    // A released button stays selected, so it fades to the selected tint and not back to normal.
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Selected);
    ExpectColour(image->color(), own * colours.m_SelectedColor, "selected after the release");

    button->SetInteractable(false);
    for (int i = 0; i < 8; ++i) Frame();
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
    // Alpha is multiplied too: the result is (0.2, 0.1, 0.2, 0.5).
    ExpectColour(image->color(), own * colours.m_DisabledColor, "disabled");
    EXPECT_FALSE(eventSystem->currentSelectedGameObject());

    // A disabled button takes no click.
    Input::BeginTouch(0, Vector2(540, 960));
    Frame();
    Input::EndTouch(0);
    Frame();
    EXPECT_EQ(clicks, 1);
    // The time scale is static and would outlast this test's objects. The checks above are
    // EXPECTs, which don't return early, so a failed one still reaches this line.
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(Buttons, SubmitOnTheSelectedButtonClicks) {
    MakeUi();
    const Ref<Button> button = MakeImage("Play", Vector2(540, 960), Vector2(200, 100))->sceneObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });
    int backs = 0;
    inputModule->backKeyPressed().Add([&] { ++backs; });
    Frame();
    // Return goes to the selected object, so no touch is needed to aim it.
    button->Select();
    Input::PressKey(Engine::KeyCode::Return);
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Selected);
    // Both key changes fall into one frame. Escape is reported by the input module, not by the
    // button.
    Input::ReleaseKey(Engine::KeyCode::Return);
    Input::PressKey(Engine::KeyCode::Escape);
    Frame();
    EXPECT_EQ(backs, 1);
}

TEST_F(Buttons, ASceneFileBindsTheClickToAMethodByNameWithAnIntArgument) {
    // Additive loading keeps the scene that is already open; the single Frame() below must
    // complete the operation.
    auto operation = Engine::SceneRegistry::LoadSceneAsync("ButtonPanel", Engine::LoadSceneMode::Additive);
    Frame();
    ASSERT_TRUE(operation->isDone());
    ASSERT_FALSE(operation->failed()) << operation->error();
    const Engine::Scene scene = Engine::SceneRegistry::GetSceneByName("ButtonPanel");
    Ref<Counter> counter;
    for (const Ref<Engine::SceneObject>& root : scene.GetRootSceneObjects())
        if (root->name() == "Counter") counter = root->GetComponent<Counter>();
    ASSERT_TRUE(counter);
    Frame();
    Input::BeginTouch(0, Vector2(540, 960));
    Frame();
    Input::EndTouch(0);
    Frame();
    // The total starts at 0, so 7 means one call with the authored argument.
    EXPECT_EQ(counter->total, 7);
}

TEST_F(Buttons, AClickCallThatDoesNotResolveFailsTheLoadNamingFileObjectAndMethod) {
    // The target and its component exist; "Ad" is the one part that can't be resolved, as Counter
    // publishes "Add".
    const std::string file = R"({"objects": [
      {"id": 1, "name": "Play", "components": [{"class": "Engine.UI.Button", "fields": {"m_OnClick": {"persistentCalls": [
        {"target": {"ref": 2, "component": "Test.Counter"}, "methodName": "Ad", "argument": "Int", "intArgument": 7}]}}}]},
      {"id": 2, "name": "Counter", "components": [{"class": "Test.Counter"}]}]})";
    const Engine::Scene target = Engine::SceneRegistry::CreateScene("Broken panel");
    // The error comes while the scene is populated, before any click. It carries the file name
    // handed to Parse and the index of the call in its list.
    TestSupport::ExpectThrows<Engine::DataFileException>(
        [&] { Engine::DataFileReader::PopulateScene(Engine::DataFileReader::Parse(file, "panel.scene.json"), target); },
        "panel.scene.json: Engine.UI.Button: the object \"Play\": m_OnClick.persistentCalls[0]: the target \"Counter\" (Test.Counter) has "
        "no method \"Ad\" taking one int");
}

} // namespace
