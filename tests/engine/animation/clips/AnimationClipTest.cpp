/*
 * Checks that animation clips turn curves into values on transforms, materials, active flags and
 * registered component members, both when sampled by hand and when played on the frame loop.
 * Curves are bound by class and property name through the registry, so the fixture registers Panel
 * before a test binds to it. Clips come either from the test data or from SetCurve, and are then
 * sampled directly on an object or handed to an Animation component that Application::Step
 * advances. The curves are mostly linear, so an expected value is the fraction of the time range
 * applied to the value range.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/clips/Animation.h"
#include "engine/animation/clips/AnimationClip.h"
#include "engine/lang/Registry.h"
#include "engine/math/Colour.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/EngineFixture.h"
#include "support/ExpectThrow.h"
#include "support/ParamName.h"
#include "support/TestData.h"

namespace ClipTesting {

/// A component of a class the clips know only through the registry, as the UI's are.
class Panel : public Engine::Behaviour {
    ENGINE_COMPONENT(Panel, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<Panel>& builder) {
        // Registered with a getter and a setter, unlike the plain fields below, so a curve on
        // anchoredPosition.x has to write the vector back through SetAnchoredPosition.
        builder.Property("anchoredPosition", &Panel::anchoredPosition, &Panel::SetAnchoredPosition);
        builder.Field("alpha", &Panel::alpha);
        builder.Field("color", &Panel::color);
        builder.Field("count", &Panel::count);
        builder.Field("label", &Panel::label);
    }

public:
    Engine::Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(const Engine::Vector2& value) {
        anchoredPosition_ = value;
        // Counts setter calls, so that a test can tell how often a sample writes the property.
        ++writes;
    }
    float alpha = 1.0f;
    Engine::Colour color = Engine::Colour::white();
    // An integer member, to show what happens to a curve value with a fraction: 2.25 is stored as
    // 2.
    std::int32_t count = 0;
    std::string label;
    int writes = 0;

private:
    Engine::Vector2 anchoredPosition_;
};

} // namespace ClipTesting

namespace {

using namespace Engine;
using ClipTesting::Panel;

class Clips : public EngineTesting::EngineTest {
protected:
    void RegisterTypes(Registry& registry) override { registry.Class<Panel>("Test.Panel"); }
    void SetUp() override {
        EngineTest::SetUp();
        // Comes after the base SetUp, and gives Resources::Load the folder that holds the clips
        // the tests name, such as "Animation/lid_open".
        Resources::Initialise(TestSupport::TestData() / "engine");
    }

    /// "Chest" with a child "Lid" (a mesh renderer with a material) and its child "Glow" (inactive).
    struct Chest {
        Ref<SceneObject> root;
        Ref<SceneObject> lid;
        Ref<SceneObject> glow;
        Ref<MeshRenderer> renderer;
        Ref<Animation> animation;
    };
    // Builds the starting pose that the sampled clip has to change: Glow is inactive so that
    // switching it on shows, and the paint has alpha 1 so that a sampled 0.5 shows. The Animation
    // sits on the root, from where the clip reaches Lid and Glow below it.
    static Chest MakeChest() {
        Chest chest;
        chest.root = SceneObject::Create("Chest");
        chest.lid = SceneObject::Create("Lid");
        chest.lid->transform()->SetParent(chest.root->transform(), false);
        chest.glow = SceneObject::Create("Glow");
        chest.glow->transform()->SetParent(chest.lid->transform(), false);
        chest.glow->SetActive(false);
        chest.renderer = chest.lid->AddComponent<MeshRenderer>();
        const Ref<Material> paint = Material::Create("Paint");
        // These red, green and blue values are expected back unchanged after sampling, while alpha
        // moves.
        paint->SetColor(Colour(0.2f, 0.4f, 0.6f, 1.0f));
        chest.renderer->SetSharedMaterial(paint);
        chest.animation = chest.root->AddComponent<Animation>();
        return chest;
    }
};

TEST_F(Clips, ClipSampledAtHalfWritesTheCurvesMidValues) {
    const Ref<AnimationClip> clip = Resources::Load<AnimationClip>("Animation/lid_open");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->length(), 1.0f);
    EXPECT_EQ(clip->wrapMode(), WrapMode::Once);
    Chest chest = MakeChest();
    chest.animation->AddClip(clip, clip->name());

    // Play, set the normalised time, sample once, stop: how code poses an object from a clip.
    ASSERT_TRUE(chest.animation->Play("lid_open"));
    chest.animation->GetState("lid_open")->SetNormalizedTime(0.5f);
    chest.animation->Sample();
    // Stopping does not restore the old pose: the values checked below are read after this call.
    chest.animation->Stop();

    EXPECT_FLOAT_EQ(chest.root->transform()->localPosition().y, 5.0f);
    EXPECT_FLOAT_EQ(chest.lid->transform()->localScale().x, 1.0f);
    // Halfway through the clip the lid is turned by 45 degrees; the angle is compared with a
    // tolerance of 0.001 rather than as an exact float.
    EXPECT_NEAR(chest.lid->transform()->localEulerAngles().y, 45.0f, 1e-3f);
    EXPECT_TRUE(chest.glow->activeSelf());
    // The material curves go to the renderer's own copy, never to the shared material.
    const Ref<Material> own = chest.renderer->material();
    EXPECT_EQ(own->name(), "Paint (Instance)");
    EXPECT_FLOAT_EQ(own->GetFloat("_Shine"), 0.5f);
    // Red, green and blue are still those MakeChest gave the shared material, so the renderer's
    // copy started from it and the sample moved alpha from 1 to 0.5.
    EXPECT_EQ(own->color(), Colour(0.2f, 0.4f, 0.6f, 0.5f));
    EXPECT_FALSE(chest.animation->isPlaying());
}

// The curves run over 2 s and are sampled at 0.5 s, a quarter of the way: x is 25 of 100, alpha
// and green fall from 1 to 0.75, and count reaches 9 x 0.25 = 2.25.
TEST_F(Clips, CurvesWriteMembersOfComponentsThroughTheRegistry) {
    const Ref<AnimationClip> clip = AnimationClip::Create("Slide");
    clip->SetCurve("", "Test.Panel", "anchoredPosition.x", AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 100.0f));
    clip->SetCurve("", "Test.Panel", "alpha", AnimationCurve::Linear(0.0f, 1.0f, 2.0f, 0.0f));
    clip->SetCurve("", "Test.Panel", "color.g", AnimationCurve::Linear(0.0f, 1.0f, 2.0f, 0.0f));
    clip->SetCurve("", "Test.Panel", "count", AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 9.0f));
    // "enabled" is not among the members Panel reflects, so this binding also shows that inherited
    // members are found. A value of 0 becomes false.
    clip->SetCurve("", "Test.Panel", "enabled", AnimationCurve::Constant(0.0f, 2.0f, 0.0f));
    const Ref<SceneObject> object = SceneObject::Create("Panel");
    const Ref<Panel> panel = object->AddComponent<Panel>();
    clip->SampleAnimation(object, 0.5f);
    EXPECT_FLOAT_EQ(panel->anchoredPosition().x, 25.0f);
    EXPECT_FLOAT_EQ(panel->alpha, 0.75f);
    EXPECT_EQ(panel->color, Colour(1.0f, 0.75f, 1.0f, 1.0f));
    // The 2.25 of the curve loses its fraction when it is stored in the integer.
    EXPECT_EQ(panel->count, 2);
    EXPECT_FALSE(panel->enabled());
    // One sample makes one setter call for the property.
    EXPECT_EQ(panel->writes, 1);

    // Replacing a curve keeps one binding; an empty curve removes it.
    clip->SetCurve("", "Test.Panel", "alpha", AnimationCurve::Linear(0.0f, 0.0f, 4.0f, 1.0f));
    // Five bindings were made above. Replacing alpha keeps the number and removing count leaves
    // four. The length follows the longest curve left, which is now the 4 s of alpha.
    clip->SetCurve("", "Test.Panel", "count", AnimationCurve());
    EXPECT_EQ(clip->curves().size(), 4u);
    EXPECT_EQ(clip->length(), 4.0f);
    clip->SampleAnimation(object, 2.0f);
    EXPECT_FLOAT_EQ(panel->alpha, 0.5f);
    // With its curve gone, count is no longer written and keeps the 2 of the first sample.
    EXPECT_EQ(panel->count, 2);
}

// One refused binding. The message opens with the path in quotes, then class and property;
// paramName is the SetCurve argument the exception blames, either the type or the property name.
struct BadCurve {
    const char* name;
    const char* type;
    const char* property;
    const char* message;
    const char* paramName;
};

TEST_F(Clips, SetCurveRefusesWhatCannotBeAnimated) {
    const BadCurve rows[] = {
        {"UnknownClass", "Test.Nothing", "alpha", "'' Test.Nothing.alpha: the class 'Test.Nothing' is not registered", "type"},
        {"NotAComponent", "Engine.Material", "enableInstancing",
         "'' Engine.Material.enableInstancing: Engine.Material is neither a component class nor Engine.SceneObject", "type"},
        {"UnknownMember", "Test.Panel", "alfa", "'' Test.Panel.alfa: Test.Panel has no writable member 'alfa'", "propertyName"},
        {"StructWithoutField", "Engine.Transform", "localPosition",
         "'' Engine.Transform.localPosition: 'localPosition' is not a number or a bool; name one of its fields", "propertyName"},
        {"NoSuchField", "Test.Panel", "color.q", "'' Test.Panel.color.q: 'color' has no float field 'q'", "propertyName"},
        {"TextMember", "Test.Panel", "label", "'' Test.Panel.label: 'label' is not a number or a bool; name one of its fields",
         "propertyName"},
        {"EulerWithoutAxis", "Engine.Transform", "localEulerAngles.w",
         "'' Engine.Transform.localEulerAngles.w: 'localEulerAngles.w' needs a component x, y or z", "propertyName"},
        {"MaterialWithoutName", "Engine.MeshRenderer", "material",
         "'' Engine.MeshRenderer.material: 'material' needs a property name", "propertyName"},
    };
    // Shared by the rows, so the check after the loop shows that none of the refused calls left a
    // binding behind.
    const Ref<AnimationClip> clip = AnimationClip::Create("Bad");
    for (const BadCurve& row : rows) {
        SCOPED_TRACE(row.name);
        // The curve itself is a valid one, which leaves the type or the property as the cause of
        // the exception.
        TestSupport::ExpectThrows<ArgumentException>([&] { clip->SetCurve("", row.type, row.property, AnimationCurve::Linear(0, 0, 1, 1)); },
                                                      row.message, row.paramName);
    }
    EXPECT_TRUE(clip->curves().empty());
}

TEST_F(Clips, AClipWithAnUnknownPropertyIsReportedByNameAndItsOtherCurvesStillPlay) {
    // Loading reports the bad curve to this list instead of throwing, so older entries are dropped
    // first and the count of one below belongs to this clip.
    Application::ClearErrors();
    const Ref<AnimationClip> clip = Resources::Load<AnimationClip>("Animation/broken_lid");
    ASSERT_TRUE(clip);
    ASSERT_EQ(Application::Errors().size(), 1u);
    EXPECT_EQ(Application::Errors()[0].message,
              "Clip 'broken_lid': curves[1]: Engine.Transform has no writable member 'localPositon'");
    const Ref<SceneObject> object = SceneObject::Create("Lid");
    clip->SampleAnimation(object, 0.5f);
    EXPECT_FLOAT_EQ(object->transform()->localPosition().y, 5.0f);
}

// One wrap mode with the height and playing flag expected 1.25 s into a clip that lasts 1 s.
struct WrapRow {
    const char* name;
    WrapMode mode;
    float expectedY;
    bool stillPlaying;
};

class ClipWrapModes : public Clips, public ::testing::WithParamInterface<WrapRow> {};

// The clip rises from 0 to 10 in 1 s. At 0.75 s the modes still agree on 7.5. At 1.25 s they part:
// Once and Default rest at 10 and have stopped, Loop is at 0.25 of its second play (2.5), PingPong
// is on its way back at 0.75 (7.5), and ClampForever rests at 10 but still counts as playing.
TEST_P(ClipWrapModes, PlayedClipRunsToItsLengthThenFollowsItsWrapMode) {
    const WrapRow& row = GetParam();
    const Ref<AnimationClip> clip = AnimationClip::Create("Rise");
    clip->SetCurve("", "Engine.Transform", "localPosition.y", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 10.0f));
    clip->SetWrapMode(row.mode);
    const Ref<SceneObject> object = SceneObject::Create("Riser");
    // Inactive while the component is added, so that the clip is in place before the activation
    // that starts it.
    object->SetActive(false);
    const Ref<Animation> animation = object->AddComponent<Animation>();
    animation->SetClip(clip);
    // Plays by itself once its object is active.
    object->SetActive(true);
    EXPECT_TRUE(animation->isPlaying());
    EXPECT_TRUE(animation->IsPlaying("Rise"));

    for (int frame = 0; frame < 3; ++frame) Application::Step(0.25);
    EXPECT_TRUE(animation->isPlaying());
    EXPECT_FLOAT_EQ(object->transform()->localPosition().y, 7.5f);
    EXPECT_FLOAT_EQ(animation->GetState("Rise")->normalizedTime(), 0.75f);

    Application::Step(0.25);
    Application::Step(0.25);
    EXPECT_EQ(animation->isPlaying(), row.stillPlaying);
    EXPECT_NEAR(object->transform()->localPosition().y, row.expectedY, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Modes, ClipWrapModes,
                         ::testing::Values(WrapRow{"Once", WrapMode::Once, 10.0f, false}, WrapRow{"Default", WrapMode::Default, 10.0f, false},
                                           WrapRow{"Loop", WrapMode::Loop, 2.5f, true},
                                           WrapRow{"PingPong", WrapMode::PingPong, 7.5f, true},
                                           WrapRow{"ClampForever", WrapMode::ClampForever, 10.0f, true}),
                         TestSupport::RowName{});

// Rise goes from 2 to 10, so two steps bring y to 6. Playing Spin then stops Rise and puts its
// time back to 0 without touching the object, which is why y is still 6 after another step.
TEST_F(Clips, PlayByNameStopsTheOthersAndRewindSampleStopRestoresTheFirstPose) {
    const Ref<AnimationClip> rise = AnimationClip::Create("Rise");
    rise->SetCurve("", "Engine.Transform", "localPosition.y", AnimationCurve::Linear(0.0f, 2.0f, 1.0f, 10.0f));
    const Ref<AnimationClip> spin = AnimationClip::Create("Spin");
    spin->SetCurve("", "Engine.Transform", "localEulerAngles.z", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 90.0f));
    const Ref<SceneObject> object = SceneObject::Create("Button");
    const Ref<Animation> animation = object->AddComponent<Animation>();
    // Nothing may start by itself here, since the test decides which clip plays and when.
    animation->SetPlayAutomatically(false);
    animation->AddClip(rise, "Rise");
    animation->AddClip(spin, "Spin");
    EXPECT_EQ(animation->GetClipCount(), 2);
    EXPECT_EQ(animation->GetClip("Spin"), spin);
    // A name that was not added gives false rather than an exception, and so does Play without a
    // default clip.
    EXPECT_FALSE(animation->Play("Jump"));
    EXPECT_FALSE(animation->Play()) << "no default clip";

    ASSERT_TRUE(animation->Play("Rise"));
    Application::Step(0.25);
    Application::Step(0.25);
    ASSERT_TRUE(animation->Play("Spin"));
    EXPECT_FALSE(animation->IsPlaying("Rise"));
    EXPECT_EQ(animation->GetState("Rise")->time(), 0.0f);
    Application::Step(0.25);
    EXPECT_FLOAT_EQ(object->transform()->localPosition().y, 6.0f) << "a stopped clip writes nothing";

    animation->Rewind();
    // Order matters: Rewind sets the playing clip to time 0, Sample writes that pose, and Stop
    // comes last because a stopped clip writes nothing. Without the sample, z would keep the angle
    // of the last step, 22.5 degrees.
    animation->Sample();
    animation->Stop();
    EXPECT_NEAR(object->transform()->localEulerAngles().z, 0.0f, 1e-4f);
    EXPECT_FALSE(animation->isPlaying());

    animation->RemoveClip("Spin");
    // GetState answers null for a removed clip, so callers have to check it before using the
    // state.
    EXPECT_EQ(animation->GetState("Spin"), nullptr);
    TestSupport::ExpectThrows<ArgumentNullException>([&] { animation->AddClip(Ref<AnimationClip>(), "None"); }, "Value cannot be null.",
                                                     "clip");
}

} // namespace
