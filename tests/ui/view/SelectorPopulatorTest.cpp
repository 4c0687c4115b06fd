// Selector views that apply a state at once: the matching rules (ordinal names, comma-separated
// active states, first entry of a name, entries without a node), image sprite and colour, scene
// objects enabled per state, particle systems, a scroll target retried until it is known, and one
// object-template instance per state with its removal reported before the next is bound.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/animator/AnimationEvent.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/animator/AnimatorController.h"
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/math/Colour.h"
#include "engine/object/DataObject.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/sprites/Image.h"
#include "support/RecordingLogHandler.h"
#include "support/TestData.h"
#include "ui/data/ArchetypeFixture.h"
#include "ui/data/UiDataStorageNodeCanvasGroup.h"
#include "ui/data/UiDataStorageNodeImage.h"
#include "ui/data/UiDataStorageNodeSelectorGeneric.h"
#include "ui/view/UiParticleSelectorActivatePopulator.h"
#include "ui/view/UiSelectorPopulatorAlpha.h"
#include "ui/view/UiSelectorPopulatorAnimator.h"
#include "ui/view/UiSelectorPopulatorArchetype.h"
#include "ui/view/UiSelectorPopulatorEnable.h"
#include "ui/view/UiSelectorPopulatorImage.h"
#include "ui/view/UiSelectorPopulatorScrollView.h"
#include "ui/view/UiSelectorPopulatorSlide.h"
#include "ui/view/ViewFixture.h"
#include "ui/widgets/IUiLocatorContainer.h"
#include "ui/widgets/KestruneImage.h"
#include "ui/widgets/ScrollViewLocator.h"
#include "ui/widgets/ScrollViewSelector.h"

namespace {

using Engine::Colour;
using Engine::Ref;
using Engine::SceneObject;
using Kestrune::Ui::UiDataStorageNodeImage;
using Kestrune::Ui::UiDataStorageNodeSelectorGeneric;
using Kestrune::Ui::UiSelectorPopulator;
using Kestrune::Ui::UiSelectorPopulatorEnable;
using Strings = std::vector<std::string>;

/// Publishes one locator under each id of `known`, counting the lookups.
class LocatorShelf : public Engine::Behaviour, public Kestrune::Ui::IUiLocatorContainer {
    ENGINE_COMPONENT(LocatorShelf, Engine::Behaviour)
    ENGINE_INTERFACES(Kestrune::Ui::IUiLocatorContainer);

public:
    // The map is built anew on each call from the current ids, so a test can make a target known
    // between two frames. While no id is known the map is empty, and the call still counts as a
    // lookup.
    std::map<std::string, Ref<Kestrune::Ui::IUiLocator>> GetLocators() override {
        ++lookups;
        std::map<std::string, Ref<Kestrune::Ui::IUiLocator>> map;
        for (const std::string& id : known) map.emplace(id, Ref<Kestrune::Ui::IUiLocator>(locator));
        return map;
    }
    std::set<std::string> known;
    Ref<Kestrune::Ui::ScrollViewLocator> locator;
    int lookups = 0;
};

// Adds the shelf to the shared view types; it is defined in this test, so AddComponent could not
// create it without this registration.
void AddSelectorTestTypes(Engine::Registry& registry) {
    ViewTesting::AddViewTestTypes(registry);
    registry.Class<LocatorShelf>("Test.LocatorShelf");
}

// Holds one selector node shared by the views a test makes. The usual course is to make a view,
// fill its state list, set a state, activate the object and step a frame; a later state change is
// picked up by the next frame.
class UiSelectorMembersTest : public ::testing::Test {
protected:
    /// An inactive object carrying a new T bound to the fixture's selector; activate it to start.
    template <typename T>
    Ref<T> Make(const std::string& name) {
        const Ref<SceneObject> object = SceneObject::Create(name);
        object->SetActive(false);
        const Ref<T> view = object->template AddComponent<T>();
        // Bound while the object is inactive, so the view already has its selector when it starts.
        view->selectorData = selector;
        return view;
    }
    static void Frame() { Engine::Application::Step(0.02); }
    void Set(const std::string& state) { selector->SetCurrentStateString(state); }

    // Comes first so that the registered types outlast both the engine and the selector node,
    // which are destroyed before it.
    Engine::Registry::Scope scope{UiTesting::RegistryWith<&AddSelectorTestTypes>()};
    Engine::TestEngine engine;
    Ref<UiDataStorageNodeSelectorGeneric> selector = Engine::DataObject::CreateInstance<UiDataStorageNodeSelectorGeneric>();
};

TEST_F(UiSelectorMembersTest, EnableActivatesTheUnionOfTheActiveStatesOnChange) {
    const Ref<SceneObject> x = SceneObject::Create("x"), y = SceneObject::Create("y"), z = SceneObject::Create("z"), gone = SceneObject::Create("gone");
    const Ref<UiSelectorPopulatorEnable> view = Make<UiSelectorPopulatorEnable>("Enable");
    // The lists overlap on purpose: x stands under two names, and " b" with a leading blank is a
    // name of its own beside "b".
    view->stateList = {{"a", {x, gone}}, {"b", {x}}, {"c", {y}}, {" b", {z}}};
    // Destroyed after being listed, so the view starts with a dead reference in entry "a" and must
    // pass over it.
    Engine::Object::DestroyImmediate(gone);
    // Both "a" and "b" are active, so x is switched on, while y and z, listed under other names,
    // are switched off.
    Set("a,b");
    view->sceneObject()->SetActive(true);
    Frame();
    EXPECT_TRUE(x->activeSelf()) << "listed under two active states";
    EXPECT_FALSE(y->activeSelf());
    EXPECT_FALSE(z->activeSelf());

    // Names are not trimmed: "a, b" names "a" and " b", not "b".
    Set("a, b");
    Frame();
    EXPECT_TRUE(x->activeSelf());
    EXPECT_TRUE(z->activeSelf());
    EXPECT_FALSE(y->activeSelf());

    // Applied on change only: an object switched by other code stays so while the string holds.
    y->SetActive(true);
    Frame();
    EXPECT_TRUE(y->activeSelf());
    Set("");
    Frame();
    EXPECT_FALSE(x->activeSelf() || y->activeSelf() || z->activeSelf()) << "no entry named by the empty state";

    // Dereference strips objects about to be destroyed; selector members without scene
    // references accept it as a no-op.
    view->Dereference({x}, {});
    // This entry held x and the destroyed object; a size of zero means that the dead reference has
    // gone as well.
    EXPECT_EQ(view->stateList[0].enableList.size(), 0u);
    EXPECT_EQ(view->stateList[1].enableList.size(), 0u);
    // Entry "c" lists y, which was not passed in, so it keeps its one object.
    EXPECT_EQ(view->stateList[2].enableList.size(), 1u);
    const auto image = Make<Kestrune::Ui::UiSelectorPopulatorImage>("Image");
    // Called through the base class, so this exercises the version that any selector view offers;
    // the image view holds no scene objects to strip.
    static_cast<UiSelectorPopulator&>(*image).Dereference({x}, {});
    for (const auto& object : {x, y, z}) Engine::Object::DestroyImmediate(object);
    Engine::Object::DestroyImmediate(view->sceneObject());
    Engine::Object::DestroyImmediate(image->sceneObject());
}

TEST_F(UiSelectorMembersTest, EnableListingItsOwnObjectOrAnAncestorIsReportedAndLeftAlone) {
    TestSupport::RecordingLogHandler log;
    // Installed before the view is activated, because the error is raised during its first frame.
    const auto installed = log.Install();
    const Ref<SceneObject> panel = SceneObject::Create("Panel"), other = SceneObject::Create("Other");
    const Ref<UiSelectorPopulatorEnable> view = Make<UiSelectorPopulatorEnable>("Enable");
    // Makes the panel an ancestor of the view; switching the panel off would also deactivate the
    // view, which could then never switch it on again.
    view->transform()->SetParent(panel->transform(), false);
    view->stateList = {{"shown", {other}}, {"hidden", {panel}}};
    Set("shown");
    view->sceneObject()->SetActive(true);
    Frame();
    // Reported exactly once, and while "shown" is active, so the entries are checked up front and
    // not just when their state is reached.
    EXPECT_EQ(log.Texts(), Strings{"Error: UiSelectorPopulatorEnable on 'Enable': state 'hidden' lists 'Panel', the populator's own object or an "
                                   "ancestor of it; it is left out"});
    EXPECT_TRUE(panel->activeSelf()) << "the populator does not switch itself off";
    EXPECT_TRUE(other->activeSelf());
    // The one object of this state has been left out, so the change merely switches the other
    // object off and the view stays active.
    Set("hidden");
    Frame();
    EXPECT_FALSE(other->activeSelf());
    EXPECT_TRUE(view->isActiveAndEnabled());
    // The view is a child of the panel and goes with it, so it needs no destruction of its own.
    Engine::Object::DestroyImmediate(panel);
    Engine::Object::DestroyImmediate(other);
}

TEST_F(UiSelectorMembersTest, ImageShowsTheFirstMatchingValidEntryElseTheAuthoredLook) {
    const Colour authored{0.5f, 0.5f, 0.5f, 1.0f}, red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    const Ref<UiDataStorageNodeImage> redNode = Engine::DataObject::CreateInstance<UiDataStorageNodeImage>();
    const Ref<UiDataStorageNodeImage> blueNode = Engine::DataObject::CreateInstance<UiDataStorageNodeImage>();
    // Deliberately has no colour assigned: an entry that matches and has a node, yet has nothing
    // to show.
    const Ref<UiDataStorageNodeImage> unassigned = Engine::DataObject::CreateInstance<UiDataStorageNodeImage>();
    redNode->colour.SetValue(red);
    blueNode->colour.SetValue(blue);

    const auto view = Make<Kestrune::Ui::UiSelectorPopulatorImage>("Image");
    view->sceneObject()->AddComponent<Engine::UI::RectTransform>();
    const Ref<Kestrune::Ui::KestruneImage> image = view->sceneObject()->AddComponent<Kestrune::Ui::KestruneImage>();
    // Set before activation, so that this is the look the view finds and falls back to.
    image->SetColor(authored);
    view->kestruneImage = image;
    view->stateList = {{"red", redNode}, {"broken", {}}, {"broken", blueNode}, {"dup", redNode}, {"dup", blueNode}, {"plain", unassigned}};
    // The name list mirrors the entries in order, including the repeated names and the entry
    // without a node.
    EXPECT_EQ(view->StateNameList(), (Strings{"red", "broken", "broken", "dup", "dup", "plain"}));

    struct Row {
        std::string state;
        Colour shown;
    };
    // "Red" misses because case counts. "broken" falls back because the first entry of a name
    // decides, even without a node; the second one with blue is not consulted. "dup" takes red for
    // the same reason. Several authored rows follow a red one, so the fallback must really restore
    // the colour.
    const std::vector<Row> rows = {{"red", red}, {"Red", authored}, {"broken", authored}, {"dup", red}, {"plain", authored}, {"none", authored}};
    view->sceneObject()->SetActive(true);
    for (const Row& row : rows) {
        Set(row.state);
        Frame();
        EXPECT_EQ(image->baseColour(), row.shown) << row.state;
        // None of the nodes assigns a sprite and the image started without one, so it must stay
        // empty in each row.
        EXPECT_FALSE(image->sprite()) << row.state;
    }
    // Applied in every refresh: a change of the entry's node shows at once.
    Set("red");
    // The state string does not change here, so the new colour arrives only if the view reads the
    // node again.
    redNode->colour.SetValue(blue);
    Frame();
    EXPECT_EQ(image->baseColour(), blue);
    Engine::Object::DestroyImmediate(view->sceneObject());
}

TEST_F(UiSelectorMembersTest, ImageColourPrefersTheEngineImage) {
    const Colour authored{0.25f, 0.25f, 0.25f, 1.0f}, green{0, 1, 0, 1};
    const Ref<UiDataStorageNodeImage> greenNode = Engine::DataObject::CreateInstance<UiDataStorageNodeImage>();
    greenNode->colour.SetValue(green);
    const auto view = Make<Kestrune::Ui::UiSelectorPopulatorImageColour>("Colour");
    view->sceneObject()->AddComponent<Engine::UI::RectTransform>();
    // A plain engine image, assigned to the view's own field for that type instead of the field
    // used for a KestruneImage in the test above.
    const Ref<Engine::UI::Image> image = view->sceneObject()->AddComponent<Engine::UI::Image>();
    image->SetColor(authored);
    view->image = image;
    view->stateList = {{"go", greenNode}, {"empty", {}}};
    Set("go");
    view->sceneObject()->SetActive(true);
    Frame();
    EXPECT_EQ(image->color(), green);
    // The entry matches by name but has no node, so the authored colour must come back after
    // green.
    Set("empty");
    Frame();
    EXPECT_EQ(image->color(), authored);
    Engine::Object::DestroyImmediate(view->sceneObject());
}

TEST_F(UiSelectorMembersTest, ParticlesPlayForTheMatchingStateAndStopOtherwise) {
    // The two systems sit on separate objects, so stopping one cannot touch the other by way of a
    // shared hierarchy.
    const Ref<SceneObject> effects = SceneObject::Create("Effects");
    const Ref<Engine::ParticleSystem> sparks = effects->AddComponent<Engine::ParticleSystem>();
    const Ref<SceneObject> smokeObject = SceneObject::Create("Smoke");
    const Ref<Engine::ParticleSystem> smoke = smokeObject->AddComponent<Engine::ParticleSystem>();
    const auto view = Make<Kestrune::Ui::UiParticleSelectorActivatePopulator>("Particles");
    view->stateList = {{"win", {sparks}}, {"lose", {smoke}}};
    Set("win");
    view->sceneObject()->SetActive(true);
    Frame();
    EXPECT_TRUE(sparks->isPlaying());
    EXPECT_FALSE(smoke->isPlaying());
    // One change has to do both things within a frame: stop the system of the old state and start
    // that of the new one.
    Set("lose");
    Frame();
    EXPECT_FALSE(sparks->isPlaying());
    EXPECT_TRUE(smoke->isPlaying());
    // No entry has this name, so everything listed is stopped.
    Set("other");
    Frame();
    EXPECT_FALSE(sparks->isPlaying() || smoke->isPlaying());
    for (const auto& object : {effects, smokeObject, view->sceneObject()}) Engine::Object::DestroyImmediate(object);
}

TEST_F(UiSelectorMembersTest, ScrollViewRetriesAnUnknownTargetAndScrollsAgainOnStateSet) {
    const Ref<SceneObject> scroller = SceneObject::Create("Scroller");
    const Ref<Kestrune::Ui::ScrollViewSelector> scrollSelector = scroller->AddComponent<Kestrune::Ui::ScrollViewSelector>();
    const Ref<LocatorShelf> shelf = scroller->AddComponent<LocatorShelf>();
    const Ref<SceneObject> target = SceneObject::Create("Target");
    target->AddComponent<Engine::UI::RectTransform>();
    shelf->locator = target->AddComponent<Kestrune::Ui::ScrollViewLocator>();
    // The shelf is handed over explicitly as the place to look for locators, so each search by the
    // scroll selector shows up in its counter.
    scrollSelector->locatorContainerList = {Ref<Engine::Component>(shelf)};
    Frame(); // the scroll selector becomes ready

    const auto view = Make<Kestrune::Ui::UiSelectorPopulatorScrollView>("Scroll");
    view->scrollViewSelector = scrollSelector;
    Set("row 7");
    view->sceneObject()->SetActive(true);
    Frame();
    // The first frame may look more than once, so its count is the baseline and the later checks
    // are relative to it.
    const int started = shelf->lookups;
    EXPECT_GE(started, 1);
    Frame();
    EXPECT_EQ(shelf->lookups, started + 1) << "tried in every refresh while unknown";
    EXPECT_FALSE(scrollSelector->CurrentLocator());
    // Makes the target known without touching the state; the pending retry has to find it in the
    // next frame.
    shelf->known = {"row 7"};
    Frame();
    EXPECT_EQ(shelf->lookups, started + 2);
    EXPECT_EQ(scrollSelector->CurrentLocator(), Ref<Kestrune::Ui::IUiLocator>(shelf->locator));
    Frame();
    EXPECT_EQ(shelf->lookups, started + 2) << "accepted: not asked again while the state holds";
    // Announces the state without changing its string, which must be enough to start a new search
    // even though the target was already accepted.
    selector->StateSet();
    Frame();
    EXPECT_EQ(shelf->lookups, started + 3) << "setting the same state again scrolls again";

    Engine::Object::DestroyImmediate(view->sceneObject());
    // Raised with the view destroyed: a handler left behind would be called for a view that no
    // longer exists. There is no value to check; the call just has to pass.
    selector->StateSet(); // the subscription went with the view
    for (const auto& object : {scroller, target}) Engine::Object::DestroyImmediate(object);
}

TEST_F(UiSelectorMembersTest, AlphaFadesAtAConstantRateAndReportsTheChangeOnce) {
    Strings events;
    // Both events go into one list, so the checks cover their order and number as well as their
    // names.
    selector->StateChangeHasStarted += [&events](const std::string& state) { events.push_back("started " + state); };
    selector->StateChangeHasEnded += [&events](const std::string& state) { events.push_back("ended " + state); };
    const Ref<Kestrune::Ui::UiDataStorageNodeCanvasGroup> shown = Engine::DataObject::CreateInstance<Kestrune::Ui::UiDataStorageNodeCanvasGroup>();
    const Ref<Kestrune::Ui::UiDataStorageNodeCanvasGroup> hidden = Engine::DataObject::CreateInstance<Kestrune::Ui::UiDataStorageNodeCanvasGroup>();
    shown->alpha.SetValue(1.0f);
    hidden->alpha.SetValue(0.0f);
    const auto view = Make<Kestrune::Ui::UiSelectorPopulatorAlpha>("Fade");
    const Ref<Engine::UI::CanvasGroup> group = view->sceneObject()->AddComponent<Engine::UI::CanvasGroup>();
    // The group starts at alpha 0, equal to the "hidden" target, so the first state needs no fade;
    // raycasts start enabled so that the view has to switch them off.
    group->SetAlpha(0.0f);
    group->SetBlocksRaycasts(true);
    view->canvasGroup = group;
    view->duration = 0.5f;
    view->disableRaycastAtZero = true;
    view->stateList = {{"shown", shown}, {"hidden", hidden}};
    Set("hidden");
    view->sceneObject()->SetActive(true);
    Frame();
    EXPECT_FALSE(group->blocksRaycasts()) << "an invisible group lets taps through from set-up on";
    EXPECT_TRUE(events.empty()) << "the same alpha raises nothing";

    Set("shown");
    Frame(); // 0.02 s of UI time at 2 alpha per second
    // The rate is 1 / 0.5 s = 2 per second, so one frame of 0.02 s adds 0.04.
    EXPECT_FLOAT_EQ(group->alpha(), 0.04f);
    // Taps are blocked again as soon as the alpha leaves zero, not when the fade is over.
    EXPECT_TRUE(group->blocksRaycasts());
    EXPECT_EQ(events, Strings{"started shown"});
    // The remaining 0.96 takes 24 frames at 0.04 each; the extra frames would overshoot if the
    // fade were not held at its target, and would show a repeated end report.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(group->alpha(), 1.0f) << "lands exactly on the target";
    EXPECT_EQ(events, (Strings{"started shown", "ended shown"}));

    view->duration = 0.0f;
    Set("hidden");
    // One frame has to cover the whole change, so both the start and the end are reported in it.
    Frame();
    EXPECT_EQ(group->alpha(), 0.0f) << "no duration switches at once";
    EXPECT_FALSE(group->blocksRaycasts());
    EXPECT_EQ(events, (Strings{"started shown", "ended shown", "started hidden", "ended hidden"}));
    Engine::Object::DestroyImmediate(view->sceneObject());
}

TEST_F(UiSelectorMembersTest, SlideRunsToItsEndBeforeTakingTheNextState) {
    Strings events;
    selector->stateStartedAction += [&events](const std::string& state) { events.push_back("state " + state); };
    selector->StateChangeHasStarted += [&events](const std::string& state) { events.push_back("started " + state); };
    selector->stateCompleteAction += [&events](const std::string& state) { events.push_back("complete " + state); };
    selector->StateChangeHasEnded += [&events](const std::string& state) { events.push_back("ended " + state); };
    // Each panel's local position here is its resting place: x = 5 for A and x = -5 for B. The
    // different values show that a panel returns to its own origin and not to zero.
    const auto panel = [](const std::string& name, float x) {
        const Ref<SceneObject> object = SceneObject::Create(name);
        const Ref<Engine::UI::RectTransform> rect = object->AddComponent<Engine::UI::RectTransform>();
        rect->SetLocalPosition({x, 0, 0});
        return rect;
    };
    const auto a = panel("A", 5.0f), b = panel("B", -5.0f);
    const auto view = Make<Kestrune::Ui::UiSelectorPopulatorSlide>("Slide");
    view->stateList = {{"a", a, {}}, {"b", b, {}}};
    // An entering panel comes from its origin plus the offset, a leaving one heads for its origin
    // minus the offset. For A that is from 105 to 5 on the way in and from 5 towards -95 on the
    // way out.
    view->offset = {100, 0, 0};
    // A slide takes 0.1 s, about five frames of 0.02 s, so the first frame lands in the middle and
    // ten frames are enough to finish.
    view->duration = 0.1f;
    Set("a");
    view->sceneObject()->SetActive(true);
    Frame();
    EXPECT_TRUE(a->sceneObject()->activeSelf());
    EXPECT_FALSE(b->sceneObject()->activeSelf()) << "every panel starts hidden";
    EXPECT_GT(a->localPosition().x, 5.0f) << "sliding in from the offset";
    EXPECT_LT(a->localPosition().x, 105.0f);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(a->localPosition().x, 5.0f);
    // Fixes the order of the four reports for one change: both start reports come before both end
    // reports.
    EXPECT_EQ(events, (Strings{"state a", "started a", "complete a", "ended a"}));

    // A change during a slide waits for its end; the end reports the string of that moment.
    events.clear();
    Set("b");
    Frame();
    EXPECT_TRUE(view->Sliding());
    EXPECT_LT(a->localPosition().x, 5.0f) << "the old panel leaves against the offset";
    // Set while A is still leaving and B entering; the running slide must not be cut short or
    // turned round.
    Set("gone");
    // Within these frames the slide to B ends and the one to "gone" begins without being finished,
    // which is why the view still counts as sliding below.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FALSE(a->sceneObject()->activeSelf());
    EXPECT_EQ(a->localPosition().x, 5.0f) << "an inactive panel rests at its origin";
    EXPECT_EQ(events, (Strings{"state b", "started b", "complete gone", "ended gone", "state gone", "started gone"}));
    // "gone" has no panel: b slides out with nothing in.
    EXPECT_TRUE(view->Sliding());
    // B leaves the same way as A did, from -5 towards -105.
    EXPECT_LT(b->localPosition().x, -5.0f);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FALSE(view->Sliding());
    EXPECT_FALSE(b->sceneObject()->activeSelf());
    // Once hidden, B is back at its own origin, ready for a later entrance.
    EXPECT_EQ(b->localPosition().x, -5.0f);
    EXPECT_EQ(events, (Strings{"state b", "started b", "complete gone", "ended gone", "state gone", "started gone", "complete gone", "ended gone"}));
    for (const auto& object : {a->sceneObject(), b->sceneObject(), view->sceneObject()}) Engine::Object::DestroyImmediate(object);
}

// Extends the selector fixture with an animator on an object of its own and records three of the
// selector's events in one list. Trigger is called by hand in place of the events that animation
// clips would raise.
class UiSelectorAnimatorTest : public UiSelectorMembersTest {
protected:
    void SetUp() override {
        // The resource root must be set before the load below, whose path is relative to it.
        Engine::Resources::Initialise(TestSupport::TestData() / "ui" / "selectorpopulators");
        const auto controller = Engine::Resources::Load<Engine::AnimatorController>("Archetypes/Flags");
        // Fatal on failure, so the test body does not run with an animator that has no controller.
        ASSERT_TRUE(controller);
        animated = SceneObject::Create("Animated");
        animator = animated->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        selector->StateChangeHasStarted += [this](const std::string& state) { events.push_back("started " + state); };
        selector->StateChangeHasEnded += [this](const std::string& state) { events.push_back("ended " + state); };
        selector->stateStartedAction += [this](const std::string& state) { events.push_back("state " + state); };
    }
    // Runs before the members are destroyed, so the engine still exists when the object is
    // removed.
    void TearDown() override { Engine::Object::DestroyImmediate(animated); }
    // Stands in for an event placed in a clip; its string parameter tells the view which state's
    // animation has finished.
    static Engine::AnimationEvent Event(const std::string& state) {
        Engine::AnimationEvent event;
        event.stringParameter = state;
        return event;
    }

    Ref<SceneObject> animated;
    Ref<Engine::Animator> animator;
    Strings events;
};

TEST_F(UiSelectorAnimatorTest, ParametersFollowTheActiveStatesAndTheChangeEndsWithTheirEvents) {
    const auto view = Make<Kestrune::Ui::UiSelectorPopulatorAnimator>("Animator");
    view->defaultAnimator = animator;
    // The entries carry no animator of their own, so the default animator set above is used, with
    // parameters named after the states.
    view->stateList = {{"a", {}}, {"b", {}}};
    view->Trigger(Event("a"));
    EXPECT_TRUE(events.empty()) << "an event before the first change is ignored";
    Set("a");
    view->sceneObject()->SetActive(true);
    Frame();
    EXPECT_TRUE(animator->GetBool("a"));
    EXPECT_EQ(events, Strings{"started a"});
    view->Trigger(Event("a"));
    // The change stays open after its frame until the event for its state arrives; no further
    // frame is needed.
    EXPECT_EQ(events, (Strings{"started a", "ended a"}));

    events.clear();
    Set("a,b");
    Frame();
    EXPECT_TRUE(animator->GetBool("a") && animator->GetBool("b"));
    EXPECT_EQ(events, Strings{"started b"}) << "only the name that came";
    view->Trigger(Event("a"));
    view->Trigger(Event("b"));
    EXPECT_EQ(events, (Strings{"started b", "ended b"}));

    events.clear();
    // No entry has this name, so both parameters drop and the change is made up of the names that
    // left, "a,b".
    Set("q");
    Frame();
    EXPECT_FALSE(animator->GetBool("a") || animator->GetBool("b"));
    EXPECT_EQ(events, Strings{"started a,b"});
    // The events arrive in reverse order, yet the end is reported once and with the names in the
    // order of the start report.
    view->Trigger(Event("b"));
    view->Trigger(Event("a"));
    EXPECT_EQ(events, (Strings{"started a,b", "ended a,b"}));

    // A change of known names that changes nothing has nothing to wait for: it ends at once.
    events.clear();
    // Neither "q" nor "r" has an entry, so no parameter moves: the reported name is blank and the
    // end follows within the same frame, without a Trigger call.
    Set("r");
    Frame();
    EXPECT_EQ(events, (Strings{"started ", "ended "}));
    Engine::Object::DestroyImmediate(view->sceneObject());
}

TEST_F(UiSelectorAnimatorTest, BoolAnimatorSetsTheListedParametersOfTheMatchingState) {
    const auto view = Make<Kestrune::Ui::UiSelectorPopulatorBoolAnimator>("Bools");
    view->animator = animator;
    // Here a state brings its own list of parameters and values; "closed" turns "open" off through
    // an explicit false.
    view->stateList = {{"open", {{"open", true}, {"lit", false}}}, {"closed", {{"open", false}}}};
    Set("open");
    view->sceneObject()->SetActive(true);
    Frame();
    // A second frame with an unchanged state would add a second "state open" if the report were
    // made in every refresh.
    Frame();
    EXPECT_TRUE(animator->GetBool("open"));
    EXPECT_FALSE(animator->GetBool("lit"));
    EXPECT_EQ(events, Strings{"state open"}) << "once per change";
    Set("closed");
    Frame();
    EXPECT_FALSE(animator->GetBool("open"));
    EXPECT_EQ(events, (Strings{"state open", "state closed"}));
    Engine::Object::DestroyImmediate(view->sceneObject());
}

// Builds on the archetype fixture, which supplies the "card" node, and adds a second node, two
// templates and an inactive holder with the view. Both nodes log additions and removals into one
// list, so the order across nodes can be checked.
class UiSelectorArchetypeTest : public ArchetypeTesting::ArchetypeControllerTest {
protected:
    void SetUp() override {
        // The base part goes first, because the steps below use what it prepares, such as the
        // "card" node.
        ArchetypeControllerTest::SetUp();
        Engine::Resources::Initialise(TestSupport::TestData() / "ui" / "selectorpopulators");
        badge = Engine::Resources::Load<Engine::SceneObjectTemplate>("Archetypes/Badge");
        banner = Engine::Resources::Load<Engine::SceneObjectTemplate>("Archetypes/Banner");
        // Without both templates the later checks would be meaningless, so a failed load ends the
        // test here.
        ASSERT_TRUE(badge && banner);
        other = Author<ArchetypeTesting::UiDataStorageNodeArchetype>("other");
        InitialiseAsset();
        for (const auto& node : {card, other}) {
            node->InstanceWasAdded += [this, node](const Ref<ArchetypeTesting::UiArchetypeInstance>&) { events.push_back("added " + node->identifier); };
            node->InstanceWasRemoved += [this, node](const Ref<ArchetypeTesting::UiArchetypeInstance>&) { events.push_back("removed " + node->identifier); };
        }
        holder = SceneObject::Create("Holder");
        holder->SetActive(false);
        // The default parent of an instance is the populator's own rectangle, so the holder needs
        // one.
        holder->AddComponent<Engine::UI::RectTransform>();
        view = holder->AddComponent<Kestrune::Ui::UiSelectorPopulatorArchetype>();
        view->selectorData = selector;
        // The last entry has a name but no node, which makes "missing" a match that cannot be
        // shown.
        view->stateList = {{"card", card, {}}, {"other", other, {}}, {"missing", {}, {}}};
    }
    void TearDown() override {
        // One test destroys the holder itself, so it may be gone by now; otherwise the view has to
        // go before the base fixture is torn down.
        if (holder) Engine::Object::DestroyImmediate(holder);
        ArchetypeControllerTest::TearDown();
    }
    Ref<SceneObject> Instance() const { return view->ArchetypeInstance(); }

    Ref<UiDataStorageNodeSelectorGeneric> selector = Engine::DataObject::CreateInstance<UiDataStorageNodeSelectorGeneric>();
    Ref<Engine::SceneObjectTemplate> badge, banner;
    Ref<ArchetypeTesting::UiDataStorageNodeArchetype> other;
    Ref<SceneObject> holder;
    Ref<Kestrune::Ui::UiSelectorPopulatorArchetype> view;
    Strings events;
};

TEST_F(UiSelectorArchetypeTest, OneInstanceAtATimeWithTheOldRemovalReportedFirst) {
    card->archetype.SetValue(badge);
    other->archetype.SetValue(banner);
    selector->SetCurrentStateString("card");
    holder->SetActive(true);
    Frame();
    // This reference does not keep the object alive: it tests false once the instance has been
    // destroyed, and the checks below rely on that.
    const Ref<SceneObject> first = Instance();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name(), "Badge");
    EXPECT_EQ(first->transform()->parent(), holder->transform()) << "under the populator's own rect by default";
    EXPECT_EQ(events, Strings{"added card"});

    selector->SetCurrentStateString("other");
    Frame();
    // The old instance is checked after a second frame, which leaves time for its destruction to
    // be carried out.
    Frame();
    EXPECT_FALSE(first) << "the old instance is destroyed";
    ASSERT_TRUE(Instance());
    EXPECT_EQ(Instance()->name(), "Banner");
    // The removal from "card" stands before the addition to "other", so the two nodes never both
    // list an instance.
    EXPECT_EQ(events, (Strings{"added card", "removed card", "added other"}));

    // Another node with the same template keeps the instance and moves the binding.
    card->archetype.SetValue(banner);
    const Ref<SceneObject> kept = Instance();
    selector->SetCurrentStateString("card");
    Frame();
    EXPECT_EQ(Instance(), kept);
    // The controller on the kept instance now points to the other node, so the same object shows
    // different data.
    EXPECT_EQ(view->ArchetypeController()->data, card);
    // Even though the object stays, the nodes see a full change: it is removed from one before it
    // is added to the other.
    EXPECT_EQ(events, (Strings{"added card", "removed card", "added other", "removed other", "added card"}));

    // No valid match: the removal is reported and the binding cleared before the instance goes.
    selector->SetCurrentStateString("missing");
    Frame();
    Frame();
    EXPECT_FALSE(kept);
    // The controller can still be reached through the view after the instance has gone, but it is
    // bound to no node.
    EXPECT_FALSE(view->ArchetypeController()->data);
    EXPECT_EQ(events.back(), "removed card");

    // Destroying the view ends its instance the same way.
    selector->SetCurrentStateString("other");
    Frame();
    const Ref<SceneObject> last = Instance();
    ASSERT_TRUE(last);
    // Destroys the view together with its object, without a state change, so the removal report
    // has to come from the view's own end.
    Engine::Object::DestroyImmediate(holder);
    Frame();
    EXPECT_FALSE(last);
    EXPECT_EQ(events.back(), "removed other");
}

} // namespace
