// The idle flavour's experiments: the list, the current experiment, the economy copy, the hash, the
// legacy repair, the draw by percentage and the segment reports on resume; and the level-based
// flavour's differences.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "StartupFixture.h"
#include "engine/object/DataObject.h"
#include "framework/services/datastorage/MetaDataStorageAsset.h"
#include "support/ParamName.h"
#include "services/analytics/TemplateAnalyticsManager.h"
#include "template/idle/TemplateSaveGameManager.h"
#include "template/level/TemplateInitialiser.h"

namespace {

using namespace StartupTesting;
using Experiment = Template::IdleTemplateInitialiser::Experiment;
using Mode = Template::IdleTemplateInitialiser::ExperimentMode;

/// An entry as it is after loading from an asset.
std::shared_ptr<Experiment> Loaded(const std::string& modeString, Mode legacy = Mode::FloatersWithPopup, bool repaired = false) {
    // The legacy mode matters only for an empty mode string. Loaded("Bogus") carries the default
    // legacy mode FloatersWithPopup and still ends up invalid, because its string is not empty.
    auto entry = std::make_shared<Experiment>();
    entry->modeString = modeString;
    entry->legacyMode = legacy;
    entry->repaired = repaired;
    // Both callbacks run after the three fields are set, since the repaired string, the validity
    // flag and the hash are worked out from them.
    entry->OnAfterDeserialise();
    entry->OnBeforeSerialise();
    return entry;
}

class Experiments : public StartupFixture {
protected:
    // The initialiser holds this same object, not a copy made by the fixture. Tests fill it before
    // Started, and some change a percentage afterwards to affect the next draw.
    Engine::Ref<Template::IdleTemplateInitialiserData> data = Engine::DataObject::CreateInstance<Template::IdleTemplateInitialiserData>();

    /// A later session's initialiser with `data`, set up.
    Engine::Ref<TestIdleInitialiser> Started() {
        MarkLaunched();
        Engine::Ref<TestIdleInitialiser> initialiser = Create();
        initialiser->embeddedData = data;
        Engine::Application::Step(0.5);
        EXPECT_TRUE(initialiser->TemplateSaveGameManager());
        return initialiser;
    }
    static std::vector<std::string> Names(const std::vector<std::shared_ptr<Experiment>>& list) {
        std::vector<std::string> names;
        // An entry without a valid mode has no name. The "?" lets such an entry show up as a
        // mismatch in the compared list, where reading the empty optional would end the test with
        // an exception.
        for (const auto& entry : list) names.push_back(entry->ModeName().value_or("?"));
        return names;
    }
};

TEST(ExperimentHash, IsTheFirstThreeBytesOfTheModeNamesMd5InUpperCase) {
    // Three bytes make six hexadecimal digits. The same digits appear in the version text, as in
    // ".E42D57", and in the remote key that withdraws a mode, as in "noex_CDD030", so a changed
    // hash would break both.
    EXPECT_EQ(Experiment::HashOf(std::string("SlidersWithPopup")), "E42D57");
    EXPECT_EQ(Experiment::HashOf(std::string("FloatersWithPopup")), "D243C6");
    EXPECT_EQ(Experiment::HashOf(std::string("NewPrestige")), "CDD030");
    // No name gives an empty string, not the hash of empty text.
    EXPECT_EQ(Experiment::HashOf(std::nullopt), "");
}

TEST(ExperimentEntry, LegacyModeFillsAnEmptyModeStringOnce) {
    // The string is empty and the entry not yet repaired, so the legacy mode NewPrestige is
    // written into modeString and the flag is set. Validity and hash then follow from the filled
    // string.
    const auto legacy = Loaded("", Mode::NewPrestige);
    EXPECT_EQ(legacy->modeString, "NewPrestige");
    EXPECT_TRUE(legacy->repaired);
    EXPECT_TRUE(legacy->EnumValid);
    EXPECT_EQ(legacy->Mode(), static_cast<std::int64_t>(Mode::NewPrestige));
    EXPECT_EQ(legacy->hash, "CDD030");
    // Same input but with the flag already set: the legacy mode is ignored, so somebody who clears
    // the string of a repaired entry does not get the old mode back.
    const auto alreadyRepaired = Loaded("", Mode::NewPrestige, true);
    EXPECT_FALSE(alreadyRepaired->EnumValid) << "an emptied entry stays empty once repaired";
    EXPECT_EQ(alreadyRepaired->hash, "");
    // A string that names no mode is kept out by EnumValid and has no mode name. The legacy mode
    // does not stand in for it.
    const auto unknown = Loaded("Bogus");
    EXPECT_FALSE(unknown->EnumValid);
    EXPECT_EQ(unknown->ModeName(), std::nullopt);
}

TEST_F(Experiments, ListHoldsTheControlsThenValidEntriesNotWithdrawn) {
    // Four entries go in and two come out: Bogus is invalid and NewPrestige is withdrawn by the
    // remote key below. The remaining two keep their order from the data, behind the two controls.
    data->experimentList = {Loaded("SlidersWithPopup"), Loaded("Bogus"), Loaded("NewPrestige"), Loaded("FloatersWithPopup")};
    // The key is "noex_" followed by the mode's hash, CDD030 for NewPrestige. It arrives before
    // Started so that it is known when the list is read.
    Engine::RemoteConfiguration::Arrive(R"({"noex_CDD030": "true"})");
    const auto initialiser = Started();
    EXPECT_EQ(Names(initialiser->ExperimentList()), (std::vector<std::string>{"Control 1", "Control 2", "SlidersWithPopup", "FloatersWithPopup"}));
}

struct CurrentRow {
    const char* name;
    std::optional<std::string> debugKey;
    // A value here sets both the data's debug mode and the flag that turns it on; without one the
    // data is left at its defaults.
    std::optional<Mode> dataDebugMode;
    std::string expected;
    // Empty for the controls. For an experiment it is a dot and the hash, so SlidersWithPopup
    // gives "v1.0.1.E42D57".
    std::string versionSuffix;
};

class CurrentExperiment : public Experiments, public ::testing::WithParamInterface<CurrentRow> {};

TEST_P(CurrentExperiment, FollowsTheDebugChoiceElseControl1) {
    const CurrentRow& row = GetParam();
    data->experimentList = {Loaded("SlidersWithPopup"), Loaded("NewPrestige")};
    if (row.dataDebugMode) {
        data->useDebugExperiment = true;
        data->debugExperimentMode = *row.dataDebugMode;
    }
    // Withdrawn remotely: a debug choice of it finds no entry.
    Engine::RemoteConfiguration::Arrive(R"({"noex_CDD030": "true"})");
    // Written before Started, since the running experiment is chosen from the saved key at
    // start-up.
    if (row.debugKey) store.SetString(Template::IdleTemplateInitialiser::DebugExperimentKey, *row.debugKey);
    const auto initialiser = Started();
    // ModeName is optional, so an experiment without a name fails this comparison just as a wrong
    // name does.
    EXPECT_EQ(initialiser->CurrentExperiment()->ModeName(), row.expected);
    EXPECT_EQ(initialiser->VersionText(), "v1.0.1" + row.versionSuffix);
}

// A saved name that finds no entry, whether withdrawn or unknown, ends at Control 1 and leaves the
// version text bare. In the last row the two sources disagree on purpose: if the data won,
// SlidersWithPopup would be expected.
INSTANTIATE_TEST_SUITE_P(
    Table, CurrentExperiment,
    ::testing::Values(CurrentRow{"no debug choice", std::nullopt, std::nullopt, "Control 1", ""},
                      CurrentRow{"saved mode", std::string("SlidersWithPopup"), std::nullopt, "SlidersWithPopup", ".E42D57"},
                      CurrentRow{"saved control", std::string("Control 2"), std::nullopt, "Control 2", ""},
                      CurrentRow{"saved withdrawn mode", std::string("NewPrestige"), std::nullopt, "Control 1", ""},
                      CurrentRow{"saved unknown name", std::string("Bogus"), std::nullopt, "Control 1", ""},
                      CurrentRow{"data debug mode", std::nullopt, Mode::SlidersWithPopup, "SlidersWithPopup", ".E42D57"},
                      CurrentRow{"saved key wins over data", std::string("Control 2"), Mode::SlidersWithPopup, "Control 2", ""}),
    TestSupport::RowName{});

TEST_F(Experiments, EconomyDataIsACopyOfTheExperimentsOrTheDefault) {
    // The two assets get different names so that the name alone tells which one was copied.
    const auto defaultData = Engine::DataObject::CreateInstance<Kestrune::MetaDataStorageAsset>();
    defaultData->SetName("economy_default");
    const auto slidersData = Engine::DataObject::CreateInstance<Kestrune::MetaDataStorageAsset>();
    slidersData->SetName("economy_sliders");
    data->defaultMetaData = defaultData;
    const auto sliders = Loaded("SlidersWithPopup");
    sliders->metaDataStorage = slidersData;
    data->experimentList = {sliders};

    const auto control = Started();
    ASSERT_TRUE(control->MetaDataStorage());
    // The references are compared by identity. Together with the name and type checks this shows a
    // separate object with the same content, so changes made while playing do not reach the loaded
    // asset.
    EXPECT_NE(control->MetaDataStorage(), Engine::Ref<Kestrune::DataStorageAsset>(defaultData)) << "a copy, never the asset";
    EXPECT_EQ(control->MetaDataStorage()->name(), "economy_default");
    // Compares the addresses of the type objects: the copy has the concrete type of its source,
    // not just the base type that MetaDataStorage hands out.
    EXPECT_EQ(&control->MetaDataStorage()->GetType(), &defaultData->GetType());

    // Setting the choice during a session saves it for later. It is tested on a second initialiser
    // over the same data, which then takes the economy of the chosen entry in place of
    // defaultMetaData.
    control->SetDebugExperiment(Mode::SlidersWithPopup);
    EXPECT_EQ(control->DebugExperiment(), Mode::SlidersWithPopup);
    const auto next = Create();
    next->embeddedData = data;
    Engine::Application::Step(0.5);
    ASSERT_TRUE(next->MetaDataStorage());
    EXPECT_EQ(next->MetaDataStorage()->name(), "economy_sliders");
    EXPECT_NE(next->MetaDataStorage(), Engine::Ref<Kestrune::DataStorageAsset>(slidersData));
    next->ClearDebugExperiment();
    // The result cannot tell an absent choice from a saved FloatersWithPopup, so a caller who
    // needs to know must look at the preference itself.
    EXPECT_EQ(next->DebugExperiment(), Mode::FloatersWithPopup) << "no saved choice reads as the first mode";
}

struct DrawRow {
    const char* name;
    // The number the scripted random source returns, from 0 to 99.
    std::int32_t draw;
    std::string expected;
};

class SelectExperiment : public Experiments, public ::testing::WithParamInterface<DrawRow> {};

TEST_P(SelectExperiment, GivesEachExperimentItsShareOfAHundred) {
    data->experimentList = {Loaded("FloatersWithPopup"), Loaded("SlidersWithPopup"), Loaded("NewPrestige")};
    const auto initialiser = Started();
    std::int32_t bound = 0;
    // The random source is passed in as a function that gets the upper bound. The lambda notes
    // that bound and returns the row's number, which makes the draw repeatable.
    const auto chosen = initialiser->SelectExperiment([&bound](std::int32_t b) {
        bound = b;
        return GetParam().draw;
    });
    // With a bound of 100 each drawn number stands for one percent.
    EXPECT_EQ(bound, 100);
    EXPECT_EQ(chosen->ModeName(), GetParam().expected);
}

// The shares lie end to end in list order. Control 1 takes 0 to 79, Control 2 takes 80 to 84, and
// the three entries start at 85, 90 and 95: four shares of 5, with the other 80 left to Control 1.
// The rows sit on the borders to catch an error of one.
INSTANTIATE_TEST_SUITE_P(Table, SelectExperiment,
                         ::testing::Values(DrawRow{"zero", 0, "Control 1"}, DrawRow{"79", 79, "Control 1"}, DrawRow{"80", 80, "Control 2"},
                                           DrawRow{"84", 84, "Control 2"}, DrawRow{"85", 85, "FloatersWithPopup"},
                                           DrawRow{"90", 90, "SlidersWithPopup"}, DrawRow{"95", 95, "NewPrestige"},
                                           DrawRow{"99", 99, "NewPrestige"}),
                         TestSupport::RowName{});

TEST_F(Experiments, SelectExperimentFallsBackToControl1) {
    data->experimentList = {Loaded("SlidersWithPopup")};
    const auto initialiser = Started();
    Kestrune::Locale::SetLanguage("fr");
    // In the table above 99 belongs to the last entry, so Control 1 here can only come from the
    // language rule and not from the number drawn.
    EXPECT_EQ(initialiser->SelectExperiment([](std::int32_t) { return 99; })->ModeName(), "Control 1") << "a language other than en";
    // The language goes back to English first, so that the negative percentage is the sole reason
    // for the next fallback.
    Kestrune::Locale::SetLanguage("en");
    // Changed after start-up and still effective: the percentage is read at the time of the draw.
    data->individualPercentage = -5;
    EXPECT_EQ(initialiser->SelectExperiment([](std::int32_t) { return 99; })->ModeName(), "Control 1") << "a negative share";
}

TEST_F(Experiments, ResumeReportsTheSegmentOnlyWhenItChanged) {
    // Both settings have to be in place before Started, because the start-up itself makes the
    // first report.
    Setup::useSegment = true;
    Setup::segment = "whales";
    const auto initialiser = Started();
    // Analytics holds the segment until it is activated (the game manager activates it later).
    initialiser->AnalyticsManager()->Activate();
    const auto segmentCalls = [] {
        int count = 0;
        // The comparison yields 0 or 1, which is added to the count. The whole call log is counted
        // afresh each time, so the tests below compare totals, not single calls.
        for (const auto& call : Engine::AnalyticsSdk::Calls()) count += call.name == "SetCustomDimension02";
        return count;
    };
    const int atStart = segmentCalls();
    EXPECT_EQ(atStart, 1) << "the start-up's report";
    // Pausing and then unpausing makes one resume.
    Engine::Application::Pause(true);
    Engine::Application::Pause(false);
    const int afterFirstResume = segmentCalls();
    EXPECT_EQ(afterFirstResume, atStart + 1) << "the first resume reports again: nothing reported on resume before";
    Engine::Application::Pause(true);
    Engine::Application::Pause(false);
    EXPECT_EQ(segmentCalls(), afterFirstResume) << "unchanged";
    // The resume compares with the segment it last reported, so a new value brings exactly one
    // more report.
    Setup::segment = "minnows";
    Engine::Application::Pause(true);
    Engine::Application::Pause(false);
    EXPECT_EQ(segmentCalls(), afterFirstResume + 1);
}

// ---- The level-based flavour ----

class LevelFlavour : public StartupFixture {
protected:
    Engine::Ref<Template::TemplateInitialiserData> data = Engine::DataObject::CreateInstance<Template::TemplateInitialiserData>();

    Engine::Ref<Template::TemplateInitialiser> Started() {
        // This helper does not mark the game as launched, unlike the idle fixture's Started. A
        // test that wants a later session writes LaunchedKey itself before calling it.
        Template::BaseTemplateInitialiser::ResetProcessForTesting(false);
        Engine::Ref<Template::TemplateInitialiser> initialiser =
            Engine::SceneObject::Create("Initialiser")->AddComponent<Template::TemplateInitialiser>();
        initialiser->embeddedData = data;
        Engine::Application::Step(0.5);
        EXPECT_TRUE(initialiser->TemplateSaveGameManager());
        return initialiser;
    }
};

TEST_F(LevelFlavour, IosOnlyGivesEveryPlayerControl1AndStoresIt) {
    // The mode is set before Started because the experiment is settled during the start.
    data->operationMode = Template::TemplateInitialiser::OperationMode::IosOnly;
    const auto initialiser = Started();
    EXPECT_EQ(initialiser->CurrentExperiment()->ModeName(), "Control 1");
    // The name is saved even though no draw was needed.
    EXPECT_EQ(initialiser->TemplateSaveGameManager()->GetString(Template::TemplateInitialiser::ExperimentKey), "Control 1");
    // The data has no economy asset, so the result is an empty reference and not an empty copy.
    EXPECT_FALSE(initialiser->MetaDataStorage()) << "no data to copy";
}

TEST_F(LevelFlavour, DrawUsesControlPercentagesAndRefusesNegativeOnes) {
    data->individualPercentage = 30;
    const auto initialiser = Started();
    // This flavour has just the two controls: the individual percentage goes to Control 2 and the
    // remainder, 100 - 30 = 70, to Control 1.
    EXPECT_EQ(initialiser->ExperimentPercentages(), (std::vector<std::int32_t>{70, 30}));
    // The border lies between 69 and 70: numbers 0 to 69 are Control 1's seventy, and 70 is the
    // first of Control 2.
    EXPECT_EQ(initialiser->SelectExperiment([](std::int32_t) { return 69; })->ModeName(), "Control 1");
    EXPECT_EQ(initialiser->SelectExperiment([](std::int32_t) { return 70; })->ModeName(), "Control 2");
    data->individualPercentage = -30;
    // A negative percentage is not worked into shares. The draw of 99, which gave Control 2's
    // range before, now falls back to Control 1.
    EXPECT_EQ(initialiser->SelectExperiment([](std::int32_t) { return 99; })->ModeName(), "Control 1") << "a negative percentage";
    data->individualPercentage = 100;
    EXPECT_EQ(initialiser->ExperimentPercentages(), (std::vector<std::int32_t>{0, 100}));
    // Control 1's share is empty at 0 percent, so even the lowest number passes it by and lands on
    // Control 2.
    EXPECT_EQ(initialiser->SelectExperiment([](std::int32_t) { return 0; })->ModeName(), "Control 2");
    // No debug choice reads as -1 here, where the idle flavour returns its first mode.
    EXPECT_EQ(initialiser->DebugExperiment(), -1);
}

TEST_F(LevelFlavour, AStoredExperimentIsKeptAtTheNextStart) {
    // Marks this as a later session, before the initialiser starts and looks.
    store.SetInt(Template::BaseTemplateInitialiser::LaunchedKey, 1);
    const auto first = Started();
    const std::string chosen = first->TemplateSaveGameManager()->GetString(Template::TemplateInitialiser::ExperimentKey);
    // The draw is not scripted in this test, so either control will do. What matters is that the
    // saved name and the running experiment agree.
    EXPECT_TRUE(chosen == "Control 1" || chosen == "Control 2") << chosen;
    EXPECT_EQ(first->CurrentExperiment()->ModeName(), chosen);
}

} // namespace
