/*
 * Drives the experiment managers end to end: a test hands a JSON text to the remote configuration
 * and checks the variables' values, the texts kept in the save game, the events held for analytics
 * and the warnings logged. A text that arrives before Start is applied through Initialise, one
 * that arrives later through the update event. Setup and the remote configuration are static state
 * read while Start steps the first frame, so a test must fill them before calling it. The later
 * tests run the idle and level flavours with experiment lists of their own, then destroy a manager
 * to check that its subscription goes with it.
 */
#include "services/experiments/ExperimentManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ExperimentFixture.h"
#include "engine/lang/Exception.h"
#include "support/ExpectThrow.h"

namespace {

using namespace ExperimentTesting;
using Strings = std::vector<std::string>;
using Engine::RemoteConfiguration;

class ExperimentManagerTest : public ExperimentFixture {
protected:
    // The key is the prefix plus the identifier, so ad_interval is looked up as
    // StoredExperimentsad_interval. The presence of the key tells an applied override from a
    // default, which the value alone cannot do when both are equal.
    bool HasStored(const Engine::Ref<StandaloneTestInitialiser>& initialiser, const std::string& id) {
        return initialiser->SaveGameManager()->HasKey("StoredExperiments" + id);
    }
};

TEST_F(ExperimentManagerTest, ConfigurationReadyBeforeInitialiseIsAppliedByInitialise) {
    // No manager of this test exists yet to hear the update event, so the values can reach the
    // variables only when Initialise finds the configuration ready.
    RemoteConfiguration::Arrive(R"({"ad_interval": "30", "rvs_enab": "false"})");
    const auto initialiser = Start<StandaloneTestInitialiser>();
    EXPECT_EQ(initialiser->experiments->AdvertInterval()->Value(), 30);
    EXPECT_FALSE(initialiser->experiments->RewardedVideosEnabled()->Value());
    EXPECT_EQ(Events(initialiser->analytics), (Strings{"ad_interval_30", "rvs_enab_false"}));
}

TEST_F(ExperimentManagerTest, LaterArrivalsApplyPresentKeysAndClearRemovedOnes) {
    const auto initialiser = Start<StandaloneTestInitialiser>();
    const auto interval = initialiser->experiments->AdvertInterval();
    EXPECT_EQ(interval->Value(), 120) << "default until the configuration arrives";
    int changes = 0;
    // Added before the first arrival, so the step from 120 to 45 is counted. Clearing variables
    // that are already at their defaults adds nothing to the count.
    interval->ValueHasChanged().Add(Engine::Action<>([&changes] { ++changes; }));

    RemoteConfiguration::Arrive(R"({"ad_interval": "45", "ad_blktme": "10"})");
    EXPECT_EQ(interval->Value(), 45);
    EXPECT_TRUE(HasStored(initialiser, "ad_interval"));

    // ad_interval repeats its text while ad_blktme is missing, so one payload exercises both a
    // re-application and a removal.
    RemoteConfiguration::Arrive(R"({"ad_interval": "45"})");
    EXPECT_EQ(changes, 1) << "re-applying the same text is no change";
    EXPECT_EQ(initialiser->experiments->AdvertBlockTime()->Value(), 60) << "its key disappeared";
    EXPECT_FALSE(HasStored(initialiser, "ad_blktme"));

    // An empty object is a good payload without keys, so it removes the last override: 45 goes
    // back to 120, the second change.
    RemoteConfiguration::Arrive("{}");
    EXPECT_EQ(interval->Value(), 120);
    EXPECT_FALSE(HasStored(initialiser, "ad_interval"));
    EXPECT_EQ(changes, 2);
    // Events follow the order of the identifiers, not of the payload, which named ad_interval
    // first. The second arrival reports ad_interval again although its value did not change, and
    // clearing a variable reports nothing.
    EXPECT_EQ(Events(initialiser->analytics), (Strings{"ad_blktme_10", "ad_interval_45", "ad_interval_45"}));
}

TEST_F(ExperimentManagerTest, FirstApplicationClearsEveryVariableFirst) {
    // A text stored by an earlier session is deleted, so every variable starts from its default.
    const auto initialiser = Start<StandaloneTestInitialiser>();
    // Written behind the manager's back after Initialise. No earlier payload named ad_interval, so
    // comparing key sets could not find it; only the clearing of every variable at the first
    // application deletes this text.
    initialiser->SaveGameManager()->SetString("StoredExperimentsad_interval", "99");
    RemoteConfiguration::Arrive(R"({"rvs_enab": "true"})");
    EXPECT_FALSE(HasStored(initialiser, "ad_interval"));
    EXPECT_TRUE(HasStored(initialiser, "rvs_enab"));
}

TEST_F(ExperimentManagerTest, JsonNumbersAreReadLocaleFree) {
    // Bare JSON numbers and a bare boolean, where other tests send quoted texts. 1e2 must come out
    // as 100.
    RemoteConfiguration::Arrive(R"({"ad_interval": 0.5, "ad_blktme_1": 1e2, "ads_disab": true})");
    const auto initialiser = Start<StandaloneTestInitialiser>();
    // 0.5 has an exact binary form, so comparing with plain equality is sound here.
    EXPECT_EQ(initialiser->experiments->AdvertInterval()->Value(), 0.5);
    EXPECT_EQ(initialiser->experiments->FirstSessionAdvertBlockTime()->Value(), 100);
    EXPECT_TRUE(initialiser->experiments->AdvertsDisabled()->Value());
}

TEST_F(ExperimentManagerTest, RefusedValueKeepsTheVariableIsReportedAndIsLoggedOnce) {
    const auto initialiser = Start<StandaloneTestInitialiser>();
    RemoteConfiguration::Arrive(R"({"ad_interval": "abc", "rvs_enab": {"nested": 1}})");
    // The same payload again: both values are refused a second time, but neither adds a warning,
    // because the refused texts are the same as before.
    RemoteConfiguration::Arrive(R"({"ad_interval": "abc", "rvs_enab": {"nested": 1}})");
    EXPECT_EQ(initialiser->experiments->AdvertInterval()->Value(), 120);
    EXPECT_TRUE(initialiser->experiments->RewardedVideosEnabled()->Value());
    EXPECT_FALSE(HasStored(initialiser, "ad_interval"));
    // The nested object is quoted in the warning as compact JSON, without the space that the
    // payload had after its colon.
    EXPECT_EQ(Warnings(), (Strings{
        "Warning: Kestrune.Experiments.ExperimentManager: The remote value of experiment variable ad_interval was refused; it "
        "keeps the value 120: \"abc\"",
        "Warning: Kestrune.Experiments.ExperimentManager: The remote value of experiment variable rvs_enab was refused; it keeps "
        "the value True: \"{\"nested\":1}\""}));
    // Two keys in two arrivals make four events.
    EXPECT_EQ(Events(initialiser->analytics).size(), 4u) << "each application is reported, refused or not";

    // A different wrong text is logged again.
    RemoteConfiguration::Arrive(R"({"ad_interval": "1e999"})");
    // 1e999 is beyond the range of a double, so it is refused, and as a new text for ad_interval
    // it adds the third warning.
    EXPECT_EQ(Warnings().size(), 3u);
}

TEST_F(ExperimentManagerTest, RemoteTextReachesTheLogOnlyShortAndPrintable) {
    Start<StandaloneTestInitialiser>();
    // In the raw string \n stays a JSON escape, which the parser turns into a real line break. The
    // value is therefore x, a line break, y and 100 times z, 103 characters in all.
    RemoteConfiguration::Arrive(R"({"ad_interval": "x\ny)" + std::string(100, 'z') + R"("})");
    ASSERT_EQ(Warnings().size(), 1u);
    // The line break is shown as a question mark and the text is cut after 64 characters, x?y plus
    // 61 times z, before the dots are added.
    EXPECT_EQ(Warnings()[0], "Warning: Kestrune.Experiments.ExperimentManager: The remote value of experiment variable ad_interval "
                             "was refused; it keeps the value 120: \"x?y" + std::string(61, 'z') + "...\"");
}

TEST_F(ExperimentManagerTest, BadPayloadLeavesTheEarlierOverridesInPlace) {
    const auto initialiser = Start<StandaloneTestInitialiser>();
    RemoteConfiguration::Arrive(R"({"ad_interval": "45"})");
    // Three distinct bad texts in four arrivals: no JSON at all (twice), an array where an object
    // is needed, and an object that breaks off.
    for (const char* payload : {"not json", "not json", "[1, 2]", "{\"ad_interval\": "}) RemoteConfiguration::Arrive(payload);
    EXPECT_EQ(initialiser->experiments->AdvertInterval()->Value(), 45);
    EXPECT_TRUE(HasStored(initialiser, "ad_interval"));
    EXPECT_EQ(Warnings().size(), 3u) << "each distinct bad payload is logged once";
    // Applying a payload must tell a bad text from an empty key set. If it relied on this result,
    // the broken text would look like the removal of ad_interval and reset it to 120.
    EXPECT_EQ(initialiser->experiments->KeySet(), std::set<std::string>()) << "KeySet itself reads such a text as no keys";

    // A good payload afterwards is compared with the last good key set.
    RemoteConfiguration::Arrive(R"({"ad_blktme": "5"})");
    // The last good key set held ad_interval and this payload does not, so the variable is
    // cleared. Had a bad payload replaced that set with an empty one, 45 would have stayed.
    EXPECT_EQ(initialiser->experiments->AdvertInterval()->Value(), 120);
    EXPECT_EQ(initialiser->experiments->AdvertBlockTime()->Value(), 5);
}

TEST_F(ExperimentManagerTest, DeeplyNestedPayloadIsRefused) {
    const auto initialiser = Start<StandaloneTestInitialiser>();
    RemoteConfiguration::Arrive(R"({"ad_interval": "45"})");
    // The brackets balance, so this is well-formed JSON and only its depth can be the reason for
    // refusing it.
    RemoteConfiguration::Arrive("{\"deep\": " + std::string(100, '[') + std::string(100, ']') + "}");
    // Had the payload been accepted, the missing ad_interval would have gone back to 120, so 45
    // shows that nothing was applied.
    EXPECT_EQ(initialiser->experiments->AdvertInterval()->Value(), 45);
    EXPECT_EQ(Warnings().size(), 1u);
}

TEST_F(ExperimentManagerTest, UpdateWhileNotReadyAndKeysWithoutVariablesAreIgnored) {
    const auto initialiser = Start<StandaloneTestInitialiser>();
    // This sets the text without making the configuration ready. Raising the event by hand then
    // reaches the manager's listener, which must leave the text alone.
    RemoteConfiguration::SetConfigurationText(R"({"ad_interval": "45"})");
    RemoteConfiguration::Updated().Raise();
    EXPECT_EQ(initialiser->experiments->AdvertInterval()->Value(), 120);

    RemoteConfiguration::Arrive(R"({"unknown_key": "1"})");
    // Covers both steps: neither the text that was not ready nor the key without a variable was
    // reported.
    EXPECT_TRUE(Events(initialiser->analytics).empty());
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(ExperimentManagerTest, CustomVariablesAreCreatedAfterTheBaseSetAndFedToo) {
    // Initialise runs this callback before it applies the waiting payload; otherwise greeting
    // would have no variable yet and hello would be ignored.
    Setup::customVariables = [](Template::BaseTemplateExperimentManager& manager) { manager.CreateStringVariable("greeting", "hi"); };
    RemoteConfiguration::Arrive(R"({"greeting": "hello"})");
    const auto initialiser = Start<StandaloneTestInitialiser>();
    // The twelve variables of the standalone manager plus greeting. A new base variable must be
    // added here and to the count in the level test.
    EXPECT_EQ(initialiser->experiments->ExperimentSet(),
              (std::set<std::string>{"ad_blktme", "ad_blktme_1", "ad_interval", "ads_disab", "bann_enab", "byp_rvs_seg", "greeting",
                                     "inter_enab", "no_bann_seg", "no_inter_seg", "no_rvs_seg", "rvs_bypassed", "rvs_enab"}));
    EXPECT_EQ(Events(initialiser->analytics), (Strings{"greeting_hello"}));
}

TEST_F(ExperimentManagerTest, DefaultsComeFromTheRuntimeConfiguration) {
    // Must be set before Start, because the variables take their defaults when Initialise creates
    // them.
    Setup::configuration->experimentDefaults->advertInterval = 75;
    Setup::configuration->experimentDefaults->segmentDefaults->rewardedVideosDisabledSegment = "tier2*";
    const auto initialiser = Start<StandaloneTestInitialiser>();
    EXPECT_EQ(initialiser->experiments->AdvertInterval()->Value(), 75);
    EXPECT_TRUE(initialiser->experiments->RewardedVideoDisabledSegment()->Compare("tier2paying"));
}

TEST_F(ExperimentManagerTest, InitialiseWithoutARuntimeConfigurationNamesWhatIsMissing) {
    Setup::configuration = nullptr;
    Engine::Ref<Engine::SceneObject> holder = Engine::SceneObject::Create("Initialiser");
    Engine::Ref<StandaloneTestInitialiser> initialiser = holder->AddComponent<StandaloneTestInitialiser>();
    Engine::Application::Step(0.02);
    // OnInitialise stores the manager before it calls Initialise, so the reference is set even
    // though that call fails for want of a configuration.
    ASSERT_TRUE(initialiser->experiments);
    // Calling Initialise directly brings the exception to the test, where its message can be
    // checked.
    TestSupport::ExpectThrows<Engine::InvalidOperationException>(
        [&] { initialiser->experiments->Initialise(Engine::Action<>()); },
        "The experiment variables take their defaults from the runtime configuration's experimentDefaults, and the initialiser "
        "has no runtime configuration");
}

// ---- The idle and level-based flavours ----

std::shared_ptr<Template::IdleTemplateInitialiser::Experiment> IdleEntry(std::int64_t mode, const std::string& hash, bool valid = true) {
    auto entry = std::make_shared<Template::IdleTemplateInitialiser::Experiment>();
    entry->modeString = "Mode" + std::to_string(mode);
    // The hash becomes part of the variable's identifier: A1B2C3 gives noex_A1B2C3, eleven
    // characters and so within the limit of twelve.
    entry->hash = hash;
    entry->mode = mode;
    entry->EnumValid = valid;
    return entry;
}

TEST_F(ExperimentManagerTest, IdleManagerMakesOneWithdrawalVariablePerMode) {
    const auto data = Engine::DataObject::CreateInstance<Template::IdleTemplateInitialiserData>();
    const auto first = IdleEntry(0, "A1B2C3");
    const auto sameMode = IdleEntry(0, "FFFFFF");
    const auto invalid = IdleEntry(1, "0D0D0D", false);
    const auto second = IdleEntry(2, "123ABC");
    // The order matters: the first valid entry of a mode gives the variable its identifier, so for
    // mode 0 A1B2C3 wins over FFFFFF.
    data->experimentList = {first, sameMode, invalid, second};
    Setup::configuration->experimentDefaults->idleTemplateDefaults->unlocksBlockTime = 90;
    RemoteConfiguration::Arrive(R"({"noex_A1B2C3": "true", "noex_FFFFFF": "true", "unlks_blktme": "15"})");

    // The list has to be in place before the first frame, in which the manager creates a variable
    // from each entry that qualifies.
    const auto initialiser = Start<IdleTestInitialiser>([&data](IdleTestInitialiser& idle) { idle.embeddedData = data; });
    const auto& manager = initialiser->experiments;
    const std::set<std::string> ids = manager->ExperimentSet();
    EXPECT_TRUE(ids.contains("noex_A1B2C3"));
    EXPECT_TRUE(ids.contains("noex_123ABC"));
    EXPECT_FALSE(ids.contains("noex_FFFFFF")) << "the mode already has its variable";
    EXPECT_FALSE(ids.contains("noex_0D0D0D")) << "no valid mode";
    EXPECT_TRUE(manager->ExperimentDisabled(first));
    // Stays false although the payload sends true for its hash and the other entry of mode 0 is
    // disabled: that key has no variable, and the answer does not go by the mode alone.
    EXPECT_FALSE(manager->ExperimentDisabled(sameMode));
    EXPECT_FALSE(manager->ExperimentDisabled(second));
    EXPECT_EQ(manager->UnlocksBlockTime()->Value(), 15);
    RemoteConfiguration::Arrive("{}");
    EXPECT_EQ(manager->UnlocksBlockTime()->Value(), 90);
    EXPECT_FALSE(manager->ExperimentDisabled(first));
}

TEST_F(ExperimentManagerTest, LevelManagerMakesTheFlavourVariablesAndPercentages) {
    const auto data = Engine::DataObject::CreateInstance<Template::TemplateInitialiserData>();
    auto entry = std::make_shared<Template::TemplateInitialiser::Experiment>();
    entry->hash = "ABCDEF";
    entry->mode = 0;
    entry->EnumValid = true;
    entry->customPercentage = 40;
    data->experimentList = {entry};
    data->customPercentages = true;
    // A percentage uses the bare hash as its key, without a prefix as in the idle flavour. The
    // layout name is sent in capitals and still matches Layout02.
    RemoteConfiguration::Arrive(R"({"cont_layout": "LAYOUT02", "rew_perc_low": "30", "ABCDEF": "55"})");

    const auto initialiser = Start<LevelTestInitialiser>([&data](LevelTestInitialiser& level) { level.embeddedData = data; });
    const auto& manager = initialiser->experiments;
    // The first term is the set of twelve variables that the standalone manager has too.
    EXPECT_EQ(manager->ExperimentSet().size(), 12u + 2u + 24u);
    EXPECT_EQ(manager->ContinueLayout()->Value(), Template::TemplateGameManager::ContinueLayout::Layout02);
    EXPECT_EQ(manager->RewardScorePercentageLow()->Value(), 30);
    EXPECT_EQ(manager->AppReviewMinimumGamePlays()->Value(), 20);
    EXPECT_EQ(manager->ExperimentPercentage(entry), 55);
    RemoteConfiguration::Arrive("{}");
    EXPECT_EQ(manager->ExperimentPercentage(entry), 40) << "the entry's own percentage is the default";
    // An entry that is not in the list has no variable and yields 0 instead of failing.
    EXPECT_EQ(manager->ExperimentPercentage(std::make_shared<Template::TemplateInitialiser::Experiment>()), 0);
    EXPECT_FALSE(manager->Notification01());
    EXPECT_FALSE(manager->AllNotificationInfoVariables()[9]);
}

TEST_F(ExperimentManagerTest, DestroyedManagerIsNotCalledByTheUpdateEvent) {
    const auto initialiser = Start<StandaloneTestInitialiser>();
    // Exactly one subscription, the manager's own. A second one would apply and report each
    // arrival twice.
    EXPECT_EQ(RemoteConfiguration::Updated().Count(), 1u);
    const Engine::Ref<Template::StandaloneExperimentManager> manager = initialiser->experiments;
    Engine::Object::Destroy(manager->sceneObject());
    // Destroying is only requested above; the step carries it out, after which the reference tests
    // as false.
    Engine::Application::Step(0.02);
    ASSERT_FALSE(manager);
    // Raising reaches no freed manager (the sanitiser would report it).
    RemoteConfiguration::Arrive(R"({"ad_interval": "45"})");
    // A listener left behind would have applied ad_interval and reported ad_interval_45.
    EXPECT_TRUE(Events(initialiser->analytics).empty());
}

} // namespace
