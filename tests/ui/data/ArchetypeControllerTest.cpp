// The object-template controller binding an instance of the fixture card to an object-template node,
// and the node's substitution cache.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator/Animator.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObjectTemplate.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/RichText.h"
#include "framework/core/scenemanagement/SceneManager.h"
#include "framework/services/assetmanagement/AssetManager.h"
#include "support/ExpectThrow.h"
#include "support/RecordingLogHandler.h"
#include "support/TestData.h"
#include "ui/data/SceneObjectDisabler.h"
#include "ui/data/UiArchetypeController.h"
#include "ui/data/UiArchetypeEventHandler.h"
#include "ui/data/UiArchetypeInstance.h"
#include "ui/data/ArchetypeFixture.h"
#include "ui/data/UiDataStorageNodeArchetype.h"
#include "ui/data/UiDataStorageNodeButton.h"
#include "ui/data/UiDataStorageNodeCount.h"
#include "ui/data/UiDataStorageNodeEnable.h"
#include "ui/data/UiDataStorageNodeProgress.h"
#include "ui/data/UiDataStorageNodeRawText.h"
#include "ui/data/UiDataStorageNodeSelectorIndex.h"
#include "ui/widgets/KestruneImage.h"

namespace ArchetypeTesting {

using namespace Kestrune::Ui;
using Strings = std::vector<std::string>;

// Follows a card's texts through three refreshes: a text bound to an assigned node takes the
// node's value, one bound to an unassigned node keeps its authored text, and a key text is first
// translated and then run through the node's substitutions.
TEST_F(ArchetypeControllerTest, BindsTextsByNameAndLocalisesKeyTexts) {
    const auto title = Author<UiDataStorageNodeRawText>("name");
    const auto subtitle = Author<UiDataStorageNodeRawText>("never set");
    // This node is listed as a substitution source and not in the text list, so its value reaches
    // the card only where a text holds the placeholder "{gate}".
    const auto gate = Author<UiDataStorageNodeRawText>("gate");
    // The prefix is joined in front of the node's own text: "Flight " and "KL 1234" give "Flight
    // KL 1234" below.
    title->prefix.SetValue("Flight ");
    gate->text.SetValue("B7");
    card->textList = {{{"title", title}}, {{"subtitle", subtitle}}};
    card->substitutionList = {Engine::Ref<UiDataStorageNode>(gate.TryGet())};
    converter->language = "en";
    InitialiseAsset();
    const auto root = Spawn();
    UiArchetypeController controller;
    controller.SetupInstance(card, root, nullptr);

    // The inactive footer's key text is not bound.
    ASSERT_EQ(controller.localisedTextMap.size(), 1u);
    // The binding keeps the key, not its translation, so a later refresh can translate again when
    // the language has changed.
    EXPECT_EQ(controller.localisedTextMap.front().second, "loc_caption");

    title->text.SetValue("KL 1234");
    // Changed after the set-up on purpose: the refresh has to ask the converter again. It answers
    // "{gate}:loc_caption", and the substitution turns that into "B7:loc_caption".
    converter->language = "{gate}";
    controller.Refresh();
    EXPECT_EQ(TextOf(root, "title"), "Flight KL 1234");
    EXPECT_EQ(TextOf(root, "subtitle"), "Authored subtitle");
    // The converter answers "<language>:<key>", so the translation holds a placeholder.
    EXPECT_EQ(TextOf(root, "caption"), "B7:loc_caption");
    // Without a binding the footer still shows its raw key after a refresh.
    EXPECT_EQ(TextOf(root, "footer"), "loc_footer");

    // Neither the key nor the language changes here, only the source's text, so the refresh must
    // notice a change that lies behind the placeholder.
    gate->text.SetValue("C9");
    controller.Refresh();
    EXPECT_EQ(TextOf(root, "caption"), "C9:loc_caption");
}

// A parameter is bound when its name reads "<kind>_<id>", the list of that kind has an entry with
// the id, and the parameter has the type the kind needs. The fixture's animator also has
// parameters that miss one of these conditions each.
TEST_F(ArchetypeControllerTest, AnimatorParametersBindOnlyToEntriesOfTheirNameAndKind) {
    const auto health = Author<UiDataStorageNodeProgress>("health");
    const auto tab = Author<UiDataStorageNodeSelectorIndex>("tab");
    const auto items = Author<UiDataStorageNodeCount>("items");
    const auto glow = Author<UiDataStorageNodeEnable>("glow");
    // The entry with the empty id is a trap: "progresshealth" yields no id, and a controller that
    // ignored the failed parse would look up "" and bind the parameter to this entry.
    card->progressList = {{{"health", health}}, {{"", health}}};
    card->indexList = {{{"tab", tab}}};
    // The "health" entry gives "count_health" a matching id, so the parameter's type is the one
    // thing left that can keep it out of the map.
    card->countList = {{{"items", items}}, {{"health", items}}};
    card->enableList = {{{"glow", glow}}};
    InitialiseAsset();
    const auto root = Spawn();
    UiArchetypeController controller;
    controller.SetupInstance(card, root, nullptr);

    // "progresshealth" has no underscore, "progress_unbound" no entry, "count_health" is no integer.
    ASSERT_EQ(controller.animatorProgressValueMap.size(), 1u);
    EXPECT_EQ(controller.animatorProgressValueMap.front().first, "progress_health");
    EXPECT_EQ(controller.animatorIndexValueMap.size(), 1u);
    ASSERT_EQ(controller.animatorCountValueMap.size(), 1u);
    EXPECT_EQ(controller.animatorCountValueMap.front().first, "count_items");
    EXPECT_EQ(controller.animatorEnableValueMap.size(), 1u);

    const Engine::Ref<Engine::Animator> animator = root->GetComponent<Engine::Animator>();
    // Unassigned values keep the animator's own values.
    animator->SetFloat("progress_health", 0.25f);
    // Both values are written after the set-up, yet the refresh brings back 0.5 and 2. An
    // unassigned node therefore puts back the value the animator had before, and does not merely
    // leave the parameter as it finds it.
    animator->SetInteger("index_tab", 4);
    controller.Refresh();
    EXPECT_EQ(animator->GetFloat("progress_health"), 0.5f);
    EXPECT_EQ(animator->GetInteger("index_tab"), 2);
    EXPECT_EQ(animator->GetInteger("count_items"), 3);
    EXPECT_TRUE(animator->GetBool("enable_glow"));

    health->SetProgress(0.75f);
    tab->index.SetValue(1);
    items->SetCount(9);
    glow->enabledSelf.SetValue(false);
    controller.Refresh();
    EXPECT_EQ(animator->GetFloat("progress_health"), 0.75f);
    EXPECT_EQ(animator->GetInteger("index_tab"), 1);
    EXPECT_EQ(animator->GetInteger("count_items"), 9);
    EXPECT_FALSE(animator->GetBool("enable_glow"));
    // A parameter without an entry is left alone by both refreshes and keeps its authored value.
    EXPECT_EQ(animator->GetFloat("progress_unbound"), 0.125f);
}

// Presses run from the button to the node at once, while the node's press state reaches the button
// at the next refresh.
TEST_F(ArchetypeControllerTest, ButtonsPressTheirNodeAndFollowItsPressEnabled) {
    const auto buy = Author<UiDataStorageNodeButton>("buy");
    // The test presses the same button three times and counts each press, so the node must not be
    // limited to a single one.
    buy->singleTouch = false;
    int presses = 0;
    buy->pressedAction += Engine::Action<>([&presses] { ++presses; });
    card->buttonList = {{{"buy", buy}}};
    InitialiseAsset();
    const auto root = Spawn();
    const auto button = Child(root, "buy")->GetComponent<Engine::UI::Button>();
    UiArchetypeController controller;
    controller.SetupInstance(card, root, nullptr);

    button->Press();
    EXPECT_EQ(presses, 1);
    buy->pressEnabled.SetValue(false);
    controller.Refresh();
    EXPECT_FALSE(button->interactable());
    // An unset value is not the same as false: once the node has no opinion, the button can be
    // pressed again.
    buy->pressEnabled.Unset();
    controller.Refresh();
    EXPECT_TRUE(button->interactable());

    // Setting up again (or ending the controller) takes its listener away: one press, one call.
    controller.SetupInstance(card, root, nullptr);
    button->Press();
    // One more than before. A listener left over from the first set-up would have made it 3.
    EXPECT_EQ(presses, 2);
    {
        // The inner scope ends this controller while the outer one stays bound to the same button.
        // A listener that outlived it would raise the next count to 4, and one that took the outer
        // listener along would leave it at 2.
        UiArchetypeController other;
        other.SetupInstance(card, root, nullptr);
    }
    button->Press();
    EXPECT_EQ(presses, 3);
}

// The disabler hides its object while at least one token is held. The controller takes a token
// when the node's value turns false and gives it back when the value turns true or the binding is
// replaced.
TEST_F(ArchetypeControllerTest, ADisablerIsHeldByOneTokenWhileItsValueIsFalse) {
    const auto badge = Author<UiDataStorageNodeEnable>("badge");
    card->enableList = {{{"new", badge}}};
    InitialiseAsset();
    const auto root = Spawn();
    const auto badgeObject = Child(root, "badge");
    const auto disabler = badgeObject->GetComponent<SceneObjectDisabler>();
    UiArchetypeController controller;
    controller.SetupInstance(card, root, nullptr);

    controller.Refresh();
    // The node has no value yet, and that does not count as false: the badge stays visible.
    EXPECT_TRUE(badgeObject->activeSelf());
    badge->enabledSelf.SetValue(false);
    controller.Refresh();
    // The second refresh sees the same false value and must not take a second token, because the
    // single release further down would then leave the badge hidden.
    controller.Refresh();
    EXPECT_FALSE(badgeObject->activeSelf());
    EXPECT_EQ(controller.sceneObjectDisablerMap.size(), 1u);

    // Another holder keeps it hidden after the controller lets go.
    const auto other = disabler->Disable();
    badge->enabledSelf.SetValue(true);
    controller.Refresh();
    // The controller's token is gone although the object is still hidden, so the map tells what
    // this controller holds and not whether the badge is visible.
    EXPECT_TRUE(controller.sceneObjectDisablerMap.empty());
    EXPECT_FALSE(badgeObject->activeSelf());
    other->Dispose();
    EXPECT_TRUE(badgeObject->activeSelf());
    // Disposing again is a no-op.
    EXPECT_NO_THROW(other->Dispose());
    EXPECT_TRUE(badgeObject->activeSelf());

    // A new set-up releases the token the old binding held.
    badge->enabledSelf.SetValue(false);
    controller.Refresh();
    EXPECT_FALSE(badgeObject->activeSelf());
    // No refresh follows, and the node's value is still false. The badge is visible because the
    // set-up drops the old token and takes no new one itself; that is left to the next refresh.
    controller.SetupInstance(card, root, nullptr);
    EXPECT_TRUE(badgeObject->activeSelf());
}

// Collects in one list what the node, the controller and the animation events report, so the final
// comparison checks the order across all of them as well as the content.
TEST_F(ArchetypeControllerTest, TheInstanceMeetsItsNodeAndEventsArePassedOn) {
    InitialiseAsset();
    Strings heard;
    card->InstanceWasAdded += Engine::Action<const Engine::Ref<UiArchetypeInstance>&>(
        [&](const Engine::Ref<UiArchetypeInstance>& instance) { heard.push_back("added " + instance->sceneObject()->name()); });
    card->InstanceWasRemoved += Engine::Action<const Engine::Ref<UiArchetypeInstance>&>(
        [&](const Engine::Ref<UiArchetypeInstance>& instance) { heard.push_back("removed " + instance->sceneObject()->name()); });
    const auto root = Spawn();
    // The card's template carries no event handler. The check makes sure that the one found after
    // the set-up was added by the controller.
    ASSERT_FALSE(root->GetComponent<UiArchetypeEventHandler>());
    UiArchetypeController controller;
    controller.OnEvent += Engine::Action<UiArchetypeEventHandler::Event>(
        [&](UiArchetypeEventHandler::Event event) { heard.push_back(event == UiArchetypeEventHandler::Event::Offscreen ? "offscreen" : "onscreen"); });
    controller.OnAnimationEvent +=
        Engine::Action<const Engine::AnimationEvent&>([&](const Engine::AnimationEvent& event) { heard.push_back("animation " + event.stringParameter); });
    // Raises "added Card" while it runs, which is why the listeners are attached before it.
    controller.SetupInstance(card, root, nullptr);

    const auto instance = root->GetComponent<CardInstance>();
    EXPECT_EQ(controller.instance, Engine::Ref<UiArchetypeInstance>(instance.TryGet()));
    // The instance records its data from inside OnInitialise, so the node must be assigned before
    // that call. The single element also shows that the call is made once.
    EXPECT_EQ(instance->initialisedWith, (std::vector<Engine::Ref<UiDataStorageNodeArchetype>>{card}));
    EXPECT_EQ(instance->Manager(), Engine::Ref<UiManager>(manager.TryGet()));
    EXPECT_EQ(instance->Format("loc_x"), "en:loc_x");
    const auto handler = root->GetComponent<UiArchetypeEventHandler>();
    ASSERT_TRUE(handler);
    // The string is matched to an event's name without regard to case, and a number is matched to
    // its value: "offSCREEN" and "1" both give Offscreen. "sparkle" and "2" match no event and are
    // passed on as plain animation events.
    handler->Trigger(Engine::AnimationEvent{0.0f, "Trigger", "offSCREEN", 0.0f, 0});
    handler->Trigger(Engine::AnimationEvent{0.0f, "Trigger", "1", 0.0f, 0});
    handler->Trigger(Engine::AnimationEvent{0.0f, "Trigger", "sparkle", 0.0f, 0});
    handler->Trigger(Engine::AnimationEvent{0.0f, "Trigger", "2", 0.0f, 0});
    // The removal is announced while the instance can still be used, since the listener reads the
    // name of its scene object.
    controller.ShutdownInstance(card);
    // For a string that matches, the typed event comes first and the animation event follows, so
    // the first trigger adds two entries: "offscreen", then "animation offSCREEN".
    EXPECT_EQ(heard, (Strings{"added Card", "offscreen", "animation offSCREEN", "offscreen", "animation 1", "animation sparkle", "animation 2",
                              "removed Card"}));
}

// An image is bound to the progress entry with its object's name. The optional evaluator decides
// how far the fill moves towards the node's progress in each refresh.
TEST_F(ArchetypeControllerTest, ImageFillsFollowTheirProgressThroughTheEvaluator) {
    const auto health = Author<UiDataStorageNodeProgress>("health");
    card->progressList = {{{"health", health}}};
    InitialiseAsset();
    const auto root = Spawn();
    const auto image = Child(root, "health")->GetComponent<KestruneImage>();
    ASSERT_TRUE(image);
    // Declared before the controller and passed by address, so it outlives the controller that was
    // given it.
    UiArchetypeController::Progress smoothing;
    smoothing.smoothing = 0.5f;
    smoothing.smoothingDirection = UiArchetypeController::SmoothingDirection::Positive;
    UiArchetypeController controller;
    controller.SetupInstance(card, root, &smoothing);
    ASSERT_EQ(controller.progressValueMap.size(), 1u);

    // Unassigned: the authored fill stays.
    Frame();
    controller.Refresh();
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);
    health->SetProgress(0.75f);
    controller.Refresh();
    // The share of the way covered is 1 - smoothing^delta. With a delta of 0.02 that is 1 -
    // 0.5^0.02, about 0.0138, so the fill moves from 0.25 to about 0.2569 on its way to 0.75.
    const float rising = 0.25f + 0.5f * (1.0f - std::pow(0.5f, Engine::Time::deltaTime()));
    EXPECT_FLOAT_EQ(image->fillAmount(), rising);
    // A falling value is not smoothed when the direction is Positive, so the fill drops to 0 in a
    // single refresh.
    health->SetProgress(0.0f);
    controller.Refresh();
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);

    // Without an evaluator the fill takes the value at once.
    controller.SetupInstance(card, root, nullptr);
    health->SetProgress(0.5f);
    controller.Refresh();
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
}

// The id is what follows the name and the first underscore after it. "count_a_b" gives "a_b", and
// "progress_" is found with an empty id, so callers must go by the returned flag and not by
// whether the id is empty.
TEST_F(ArchetypeControllerTest, ParameterIdsNeedTheNameAndAnUnderscore) {
    struct Row {
        const char* parameter;
        const char* name;
        bool found;
        const char* id;
    };
    for (const Row& row : {Row{"progress_health", "progress", true, "health"}, Row{"progress_", "progress", true, ""},
                           Row{"progresshealth", "progress", false, ""}, Row{"Progress_health", "progress", false, ""},
                           Row{"count_a_b", "count", true, "a_b"}, Row{"index", "index", false, ""}}) {
        // Starts with a wrong value to show that a failed parse clears the id too and does not
        // leave an old one behind.
        std::string id = "stale";
        EXPECT_EQ(UiArchetypeController::GetParameterId(row.parameter, row.name, id), row.found) << row.parameter;
        EXPECT_EQ(id, row.id) << row.parameter;
    }
}

TEST_F(ArchetypeControllerTest, ProgressSmoothingFollowsItsDirection) {
    // The expected values depend on the frame's delta, and with a delta of zero nothing would
    // move: 0.25^0 is 1, which leaves a share of 0.
    Frame();
    const float frame = Engine::Time::deltaTime();
    using Direction = UiArchetypeController::SmoothingDirection;
    struct Row {
        const char* name;
        Direction direction;
        float smoothing;
        bool inverted;
        float current;
        float target;
        float expected;
    };
    // The way from 0.2 to 0.8 is 0.6 long. With a delta of 0.02 the share is 1 - 0.25^0.02, about
    // 0.0273, which gives about 0.2164.
    const float moved = 0.2f + (0.8f - 0.2f) * (1.0f - std::pow(0.25f, frame));
    // The direction is judged by comparing current and target: 0.2 to 0.8 rises, 0.8 to 0.2 falls.
    // Inversion mirrors the target first, so 0.25 becomes 0.75. The NaN row guards against a NaN
    // spreading into the result.
    for (const Row& row : {Row{"both smooths", Direction::Both, 0.25f, false, 0.2f, 0.8f, moved},
                           Row{"both without smoothing jumps", Direction::Both, 0.0f, false, 0.2f, 0.8f, 0.8f},
                           Row{"positive rising smooths", Direction::Positive, 0.25f, false, 0.2f, 0.8f, moved},
                           Row{"positive falling jumps", Direction::Positive, 0.25f, false, 0.8f, 0.2f, 0.2f},
                           Row{"negative rising jumps", Direction::Negative, 0.25f, false, 0.2f, 0.8f, 0.8f},
                           Row{"inverted target", Direction::Both, 0.0f, true, 0.5f, 0.25f, 0.75f},
                           Row{"NaN smoothing goes to the target", Direction::Positive, std::nanf(""), false, 0.2f, 0.8f, 0.8f}}) {
        UiArchetypeController::Progress progress;
        progress.smoothingDirection = row.direction;
        progress.smoothing = row.smoothing;
        progress.inverted = row.inverted;
        EXPECT_FLOAT_EQ(progress.Evaluate(row.current, row.target), row.expected) << row.name;
    }
}

// The format counter of each source tells a cached answer from a computed one, as both give the
// same text.
TEST_F(ArchetypeControllerTest, SubstitutionsAreCachedWhileTheirSourcesKeepTheirTexts) {
    const auto a = Author<CountingSource>("a");
    const auto b = Author<CountingSource>("b");
    const auto missing = Author<CountingSource>("missing");
    a->text = "x";
    b->text = "y";
    missing->assigned = false;
    // The empty entry comes first, so each search for a placeholder has to step over it to reach a
    // real source.
    card->substitutionList = {Engine::Ref<UiDataStorageNode>(), Engine::Ref<UiDataStorageNode>(a.TryGet()), Engine::Ref<UiDataStorageNode>(b.TryGet()),
                              Engine::Ref<UiDataStorageNode>(missing.TryGet())};
    // Before initialisation there is no cache: every call computes.
    EXPECT_EQ(card->ProcessSubstitutions("{a}{a}-{b} {c} {"), "<x><x>-<y> {c} {");
    EXPECT_FALSE(card->HasSubstitutionCache());
    // The uncached call above has formatted already; the count starts again so that the 1 below
    // stands for the cached calls alone.
    a->formatted = 0;
    InitialiseAsset();
    ASSERT_TRUE(card->HasSubstitutionCache());

    EXPECT_EQ(card->ProcessSubstitutions("{a}{b}"), "<x><y>");
    EXPECT_EQ(card->ProcessSubstitutions("{a}{b}"), "<x><y>");
    EXPECT_EQ(a->formatted, 1);
    // Swapped texts keep the exclusive-or hash: the cache must still see the change.
    a->text = "y";
    b->text = "x";
    EXPECT_EQ(card->ProcessSubstitutions("{a}{b}"), "<y><x>");

    // An unassigned source leaves its placeholder and is computed on every call.
    const int before = a->formatted;
    EXPECT_EQ(card->ProcessSubstitutions("{a} {missing}"), "<y> {missing}");
    EXPECT_EQ(card->ProcessSubstitutions("{a} {missing}"), "<y> {missing}");
    // Two calls add two formats, so a result with an unresolved placeholder was not stored.
    // Otherwise the text would stay unresolved once the source is assigned.
    EXPECT_EQ(a->formatted, before + 2);
    std::string result;
    EXPECT_FALSE(card->GetSubstition("{a} {missing}", result));
    // On failure the output holds the text as it was passed in, without even the replacement for
    // "{a}".
    EXPECT_EQ(result, "{a} {missing}");

    // Starts at 1 so that the 0 expected for an empty list has to be written by the call.
    std::int32_t hash = 1;
    EXPECT_TRUE(card->GetSubstitutionHash({}, hash));
    EXPECT_EQ(hash, 0);
    EXPECT_FALSE(card->GetSubstitutionHash({Engine::Ref<UiDataStorageNode>(missing.TryGet())}, hash));
    EXPECT_TRUE(card->GetSubstitutionHash({Engine::Ref<UiDataStorageNode>(a.TryGet())}, hash));
    // The hash is taken from the source's raw text "y", not from the formatted "<y>". A single
    // source's hash comes out unchanged, because an exclusive-or with the starting 0 leaves it as
    // it is.
    EXPECT_EQ(hash, UiDataStorageNodeArchetype::TextHash("y"));
    EXPECT_EQ(card->ProcessSubstitutions(""), "");
}

// The list is searched in order and an entry is cast when the search reaches it. "a" is found
// before the label is touched, while a search for "b" goes past it and runs into the failing cast.
TEST_F(ArchetypeControllerTest, AnEntryThatIsNoSourceEndsTheSubstitutionAndIsLoggedOnce) {
    const auto a = Author<CountingSource>("a");
    a->text = "x";
    const auto label = Author<UiDataTesting::Label>("label");
    card->substitutionList = {Engine::Ref<UiDataStorageNode>(a.TryGet()), Engine::Ref<UiDataStorageNode>(label.TryGet())};
    InitialiseAsset();
    TestSupport::ExpectThrows<Engine::InvalidCastException>(
        [&] { card->FindSubstitution("b"); }, "Unable to cast object of type 'Test.Label' to type 'Kestrune.Ui.IUiDataStorageTextSubstitution'.");

    TestSupport::RecordingLogHandler log;
    const auto installed = log.Install();
    // All occurrences of "{a}" are replaced together before "{b}" is looked up and fails, so the
    // last "{a}" is resolved too. In the next call "{b}" comes first, the processing ends there,
    // and "{a}" stays as it is.
    EXPECT_EQ(card->ProcessSubstitutions("{a} {b} {a}"), "<x> {b} <x>");
    EXPECT_EQ(card->ProcessSubstitutions("{b} {a}"), "{b} {a}");
    EXPECT_EQ(log.Texts().size(), 1u);
}

// Each clone has the same identifier as its original, so the results can be told apart by
// reference alone. The asset is not initialised: remapping works on the authored lists.
TEST_F(ArchetypeControllerTest, RemappingPointsEveryBindingAtTheClones) {
    const auto text = Author<UiDataStorageNodeRawText>("text");
    const auto textClone = Author<UiDataStorageNodeRawText>("text");
    const auto count = Author<UiDataStorageNodeCount>("count");
    const auto countClone = Author<UiDataStorageNodeCount>("count");
    const auto kept = Author<UiDataStorageNodeCount>("kept");
    card->substitutionList = {Engine::Ref<UiDataStorageNode>(), Engine::Ref<UiDataStorageNode>(text.TryGet())};
    card->textList = {{{"t", text}}};
    // Three cases in one list: a node with a mapping is swapped, a node without one is kept, and
    // an entry without a node stays empty.
    card->countList = {{{"c", count}}, {{"k", kept}}, {{"none", {}}}};
    UiDataStorageNode::ReferenceMap map;
    map.AddMapping(Engine::Ref<UiDataStorageNode>(text.TryGet()), Engine::Ref<UiDataStorageNode>(textClone.TryGet()));
    map.AddMapping(Engine::Ref<UiDataStorageNode>(count.TryGet()), Engine::Ref<UiDataStorageNode>(countClone.TryGet()));
    card->RemapReferences(map);
    EXPECT_FALSE(card->substitutionList[0]);
    EXPECT_EQ(card->substitutionList[1], Engine::Ref<UiDataStorageNode>(textClone.TryGet()));
    EXPECT_EQ(card->textList[0].data, Engine::Ref<UiDataStorageNodeTextCommon>(textClone.TryGet()));
    EXPECT_EQ(card->countList[0].data, countClone);
    EXPECT_EQ(card->countList[1].data, kept);
    EXPECT_FALSE(card->countList[2].data);
}

// Does with authored data what the other tests build in code, so it also covers the loading of the
// node's lists and references from the fixture folder.
TEST_F(ArchetypeControllerTest, TheAuthoredPanelBindsTheAuthoredTemplate) {
    const Engine::Ref<UiDataStorageAsset> panel = Engine::Resources::Load<UiDataStorageAsset>("Archetypes/CardPanel");
    ASSERT_TRUE(panel);
    const auto nodes = panel->GetSpecificDataStorage<UiDataStorageNodeArchetype>();
    ASSERT_EQ(nodes->size(), 1u);
    const Engine::Ref<UiDataStorageNodeArchetype> node(dynamic_cast<UiDataStorageNodeArchetype*>(nodes->front().TryGet()));
    ASSERT_TRUE(node);
    EXPECT_EQ(node->identifier, "card");
    ASSERT_TRUE(node->archetype.Assigned());
    // The panel's reference and the fixture's load by path must give the same template object, not
    // an equal copy.
    EXPECT_EQ(node->archetype.Value(), cardTemplate);
    EXPECT_EQ(node->parent.Value().Child, "Slot");
    ASSERT_EQ(node->progressList.size(), 1u);
    EXPECT_EQ(node->progressList[0].id, "health");
    ASSERT_EQ(node->countList.size(), 1u);
    EXPECT_FALSE(node->countList[0].data);
    panel->Initialise(Engine::Ref<UiManager>(manager.TryGet()));

    const auto root = Engine::Resources::Instantiate(node->archetype.Value());
    UiArchetypeController controller;
    controller.SetupInstance(node, root, nullptr);
    // The count entry without a node binds nothing.
    EXPECT_TRUE(controller.animatorCountValueMap.empty());
    controller.Refresh();
    EXPECT_EQ(TextOf(root, "title"), "Gate 7");
    // The test sets no progress itself: 0.875 comes from the panel's node and replaces the 0.5
    // that the card's animator starts with.
    EXPECT_EQ(root->GetComponent<Engine::Animator>()->GetFloat("progress_health"), 0.875f);
    // TearDown ends the fixture's own asset and knows nothing of this panel, so the test has to
    // shut it down itself.
    panel->Shutdown();
}

} // namespace ArchetypeTesting
