// The particle views: an effect spawned from its node's template plays while the node's flag holds,
// replays from its template placement once all its systems have finished, stops at once when the
// flag drops or the view is disabled; a re-attached effect stays put when its authoring parent moves
// and goes with the view; an effect without systems or without an instance never plays; and the UI
// particle system's start colour follows its node.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/animation/particles/ParticleSystemGraphic.h"
#include "engine/object/DataObject.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/scene/SceneObjectTemplate.h"
#include "engine/ui/core/RectTransform.h"
#include "support/TestData.h"
#include "ui/data/UiDataStorageNodeParticleArchetype.h"
#include "ui/view/UiParticleArchetypePopulator.h"
#include "ui/view/UiParticlesPopulator.h"
#include "ui/view/ViewFixture.h"

namespace {

using Engine::ParticleSystem;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector3;
using namespace Kestrune::Ui;

class UiParticlePopulatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        asset->Initialise(manager);
        // The two loads below name their templates relative to this folder, so it has to be set
        // first.
        Engine::Resources::Initialise(TestSupport::TestData() / "ui" / "particles");
        sparkle = Engine::Resources::Load<Engine::SceneObjectTemplate>("Particles/Sparkle");
        plain = Engine::Resources::Load<Engine::SceneObjectTemplate>("Particles/Plain");
        // A fatal failure in SetUp makes the test framework skip the test body, so no test goes on
        // with an empty template.
        ASSERT_TRUE(sparkle && plain);
        panel->AddComponent<Engine::UI::RectTransform>();
        effect->AddComponent<Engine::UI::RectTransform>();
        // The panel is the parent that tests move or destroy; the effect object with the view sits
        // below it and shares its fate.
        effect->transform()->SetParent(panel->transform(), false);
        // Inactive until a test has set up the node and the view's options, so each test decides
        // what the first frame sees.
        effect->SetActive(false);
        view = effect->AddComponent<UiParticleArchetypePopulator>();
        view->archetypeData = node;
    }
    // Each frame is 0.1 s, so frame counts in the tests read directly as tenths of a second of
    // effect time.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Application::Step(0.1);
    }
    // Asks the view each time instead of keeping the object, because a new template on the node
    // brings a new instance.
    Ref<SceneObject> Instance() const { return view->archetypeInstance; }
    /// The root system of the instance.
    Ref<ParticleSystem> Root() const { return Instance()->GetComponent<ParticleSystem>(); }
    // One playing system is enough, so a false result means that the root's system and its child's
    // have both stopped. Empty references are skipped, since a listed system may have been
    // destroyed.
    bool AnyPlaying() const {
        for (const Ref<ParticleSystem>& system : view->ParticleSystemList())
            if (system && system->isPlaying()) return true;
        return false;
    }

    Engine::Registry::Scope scope{ViewTesting::TestRegistry()};
    Engine::TestEngine engine;
    Ref<UiDataTesting::TestUiManager> manager = SceneObject::Create("Ui")->AddComponent<UiDataTesting::TestUiManager>();
    Ref<UiDataTesting::TestAsset> asset = Engine::DataObject::CreateInstance<UiDataTesting::TestAsset>();
    Ref<UiDataStorageNodeParticleArchetype> node = asset->Author<UiDataStorageNodeParticleArchetype>("sparkle");
    // Sparkle carries two particle systems and a placement of its own; plain spawns an object
    // without a system.
    Ref<Engine::SceneObjectTemplate> sparkle, plain;
    Ref<SceneObject> panel = SceneObject::Create("Panel");
    Ref<SceneObject> effect = SceneObject::Create("Effect");
    Ref<UiParticleArchetypePopulator> view;
};

TEST_F(UiParticlePopulatorTest, PlaysWhileTheFlagHoldsAndReplaysFromItsTemplatePlacement) {
    // The template is set but the flag is not, which separates spawning from playing: the instance
    // must appear, placed and silent.
    node->archetype.SetValue(sparkle);
    effect->SetActive(true);
    Frames(1);
    ASSERT_TRUE(Instance());
    EXPECT_EQ(Instance()->transform()->parent(), effect->transform()) << "under the view's own rect by default";
    EXPECT_EQ(Instance()->transform()->localPosition(), Vector3(5.0f, 6.0f, 0.0f));
    EXPECT_EQ(Instance()->transform()->localScale(), Vector3(2.0f, 2.0f, 2.0f));
    ASSERT_EQ(view->ParticleSystemList().size(), 2u) << "the root's system and its child's";
    EXPECT_FALSE(AnyPlaying()) << "the flag is not set";

    node->active.SetValue(true);
    Frames(1);
    EXPECT_TRUE(view->IsActive());
    EXPECT_TRUE(AnyPlaying());
    EXPECT_EQ(Root()->playCount(), 1);

    // Drifted meanwhile; the replay after both systems ended puts it back where the template says.
    Instance()->transform()->SetLocalPosition(Vector3(50.0f, 0.0f, 0.0f));
    int frames = 0;
    // Ends with the second play or after 30 frames, which is 3 s, so a replay that never comes
    // fails the test instead of hanging it.
    while (Root()->playCount() < 2 && frames < 30) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(Root()->playCount(), 2) << "replayed while the flag stays set";
    // Six frames are 0.6 s, counted from the frame that started the first play. An earlier replay
    // would cut off a system that is still running.
    EXPECT_GE(frames, 6) << "not before the longest system and its particles ended";
    // The instance was moved to x = 50 above, so it can only be back at 5, 6, 0 because the replay
    // placed it again.
    EXPECT_EQ(Instance()->transform()->localPosition(), Vector3(5.0f, 6.0f, 0.0f));

    node->active.SetValue(false);
    Frames(1);
    EXPECT_FALSE(AnyPlaying()) << "a dropped flag stops every system at once";
    EXPECT_FALSE(view->IsActive());

    node->active.SetValue(true);
    Frames(1);
    EXPECT_TRUE(AnyPlaying());
    // No frame is stepped before the checks below, so the effect has to stop inside this call. The
    // node's flag is still set, which shows that the view's own state is enough.
    view->SetEnabled(false);
    EXPECT_FALSE(AnyPlaying()) << "disabling the view stops the effect";
    EXPECT_FALSE(view->IsActive());
}

TEST_F(UiParticlePopulatorTest, AReattachedEffectStaysPutAndGoesWithTheView) {
    const Ref<SceneObject> overlay = SceneObject::Create("Overlay");
    // Set before activation, so the first spawn already moves its instance below the overlay.
    view->reattachTransform = overlay->transform();
    // The offset makes the order of steps visible: 100 from the panel plus 5 from the template
    // gives x = 105. An instance placed under the overlay straight away would stand at 5.
    panel->transform()->SetPosition(Vector3(100.0f, 0.0f, 0.0f));
    node->archetype.SetValue(sparkle);
    node->active.SetValue(true);
    effect->SetActive(true);
    Frames(1);
    // Kept in a local because the view, and with it Instance(), is gone by the end of the test.
    const Ref<SceneObject> instance = Instance();
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->transform()->parent(), overlay->transform());
    EXPECT_EQ(instance->transform()->position(), Vector3(105.0f, 6.0f, 0.0f)) << "placed under its node's parent first";
    EXPECT_TRUE(AnyPlaying());

    // An instance still following the panel would now be at x = -95.
    panel->transform()->SetPosition(Vector3(-100.0f, 0.0f, 0.0f));
    Frames(1);
    EXPECT_EQ(instance->transform()->position(), Vector3(105.0f, 6.0f, 0.0f)) << "the authoring parent moved, the effect did not";

    // Takes the effect object and its view along. The instance hangs below the overlay, so
    // destroying the panel's objects does not reach it and the view has to remove it. Destroy is
    // followed by two frames before the result is checked.
    Engine::Object::Destroy(panel);
    Frames(2);
    EXPECT_FALSE(view);
    EXPECT_FALSE(instance) << "no longer below the view's objects, so the view destroyed it";
    // Only the spawned instance goes; the object it was attached to belongs to somebody else and
    // stays.
    EXPECT_TRUE(overlay);
}

TEST_F(UiParticlePopulatorTest, WithoutSystemsOrWithoutAnInstanceTheFlagDoesNothing) {
    // The flag stays set for the whole test, so whatever fails to play below does so for want of
    // an instance or of systems.
    node->active.SetValue(true);
    effect->SetActive(true);
    Frames(2);
    EXPECT_FALSE(Instance()) << "no template: nothing spawned";
    EXPECT_FALSE(view->IsActive());

    node->archetype.SetValue(plain);
    Frames(1);
    ASSERT_TRUE(Instance());
    EXPECT_TRUE(view->ParticleSystemList().empty());
    // A position the template does not give, used as a marker: if the view tried to play the
    // effect, it would place the instance again and the marker would be lost.
    Instance()->transform()->SetLocalPosition(Vector3(9.0f, 9.0f, 9.0f));
    Frames(3);
    EXPECT_FALSE(view->IsActive());
    EXPECT_EQ(Instance()->transform()->localPosition(), Vector3(9.0f, 9.0f, 9.0f)) << "no systems: never placed again to play";

    // Swapping the template while the flag is set must replace the instance, collect the new
    // systems and start them, all within one frame.
    node->archetype.SetValue(sparkle);
    Frames(1);
    ASSERT_EQ(view->ParticleSystemList().size(), 2u);
    EXPECT_TRUE(AnyPlaying());
    // Destroyed from outside: its systems are forgotten and nothing is placed or played.
    Engine::Object::DestroyImmediate(Instance());
    Frames(2);
    EXPECT_TRUE(view->ParticleSystemList().empty());
    EXPECT_FALSE(view->IsActive());
}

TEST_F(UiParticlePopulatorTest, TheUiParticleColourFollowsItsNode) {
    const Ref<SceneObject> object = SceneObject::Create("Confetti");
    object->AddComponent<Engine::UI::RectTransform>();
    object->SetActive(false);
    const Ref<ParticleSystem> system = object->AddComponent<ParticleSystem>();
    // Set before activation because the colour found at set-up is what an unassigned node falls
    // back to.
    system->startColor = Engine::Colour::red();
    // No system is assigned to the graphic, which makes it use the one on its own object.
    const Ref<Engine::UI::ParticleSystemGraphic> graphic = object->AddComponent<Engine::UI::ParticleSystemGraphic>();
    const Ref<UiDataStorageNodeParticles> colourNode = asset->Author<UiDataStorageNodeParticles>("confetti");
    const Ref<UiParticlesPopulator> tint = object->AddComponent<UiParticlesPopulator>();
    tint->particles = graphic;
    tint->particlesData = colourNode;
    object->SetActive(true);
    Frames(1);
    ASSERT_TRUE(tint->WasSetup());
    EXPECT_EQ(graphic->system(), system) << "the object's own system without a reference";
    EXPECT_EQ(system->startColor, Engine::Colour::red());

    colourNode->colour.SetValue(Engine::Colour::blue());
    Frames(1);
    EXPECT_EQ(system->startColor, Engine::Colour::blue());
    // Three colours keep the cases apart: blue was the last node value, green is the current one
    // and red is that of set-up. Only red may return once the node is unassigned.
    system->startColor = Engine::Colour::green();
    colourNode->colour.Unset();
    Frames(1);
    EXPECT_EQ(system->startColor, Engine::Colour::red()) << "unassigned: the colour it had at set-up";
}

} // namespace
