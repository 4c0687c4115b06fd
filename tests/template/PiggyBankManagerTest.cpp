// The piggy bank manager over the shipped economy data's piggy bank (start 10, cap 500): the first
// read, capped writes with their events and saved amount, a write before the first read, and
// refused amounts.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "support/ExpectThrow.h"
#include "support/TemporaryFolder.h"
#include "support/TestEngine.h"
#include "template/TemplateTestRegistry.h"
#include "template/idle/BaseTemplateInitialiser.h"
#include "template/idle/TemplatePiggyBankManager.h"
#include "template/idle/economy/MetaDataStorageIdle.h"
#include "template/idle/economy/MetaDataStorageIdleAsset.h"

namespace {

using Template::TemplatePiggyBankManager;

/// The economy storage with its asset set in code.
class PiggyBankStorage : public Template::MetaDataStorageIdle {
    ENGINE_COMPONENT(PiggyBankStorage, Template::MetaDataStorageIdle)

public:
    // Must run before the bank manager is acquired, because the manager takes its starting amount
    // and cap from this data.
    void Use(const Engine::Ref<Kestrune::DataStorageAsset>& data) { asset = data; }
};

/// The template save game, the economy data as the template data, and the piggy bank manager.
class PiggyBankInitialiser : public Template::BaseTemplateInitialiser {
    ENGINE_COMPONENT(PiggyBankInitialiser, Template::BaseTemplateInitialiser)

public:
    // Empty until OnInitialise has run, which Start() uses as its sign that set-up is done.
    Engine::Ref<TemplatePiggyBankManager> bank;

protected:
    void OnInitialise() override {
        // The order matters: the save game and the economy data are put in place first, and the
        // manager that relies on both is acquired last.
        AcquireTemplateSaveGame();
        const Engine::Ref<PiggyBankStorage> storage = sceneObject()->AddComponent<PiggyBankStorage>();
        storage->Use(Engine::Resources::Load<Template::MetaDataStorageIdleAsset>("MetaData/EconomyData"));
        templateMetaData = storage;
        bank = AcquireManager<TemplatePiggyBankManager>();
    }
};

Engine::Registry& Registry() {
    // Names pair with the classes by position, the initialiser first and the storage second. The
    // registry is built on the first call and shared by later ones.
    return TemplateTesting::RegistryWith<PiggyBankInitialiser, PiggyBankStorage>("Test.PiggyBankInitialiser", "Test.PiggyBankStorage");
}

class PiggyBankManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Opened first, so that the launch key written below lands in this test's own folder.
        store.Open(folder.Path());
        Template::BaseTemplateInitialiser::ResetProcessForTesting(false);
        store.SetInt(Template::BaseTemplateInitialiser::LaunchedKey, 1);
    }
    void TearDown() override {
        for (const Engine::EngineError& error : Engine::Application::Errors()) ADD_FAILURE() << error.step << ": " << error.message;
        Engine::Application::Reset();
        store.DeleteAll();
    }
    TemplatePiggyBankManager& Start() {
        initialiser = Engine::SceneObject::Create("Initialiser")->AddComponent<PiggyBankInitialiser>();
        // Set-up needs engine frames, so this steps up to three of them at 60 per second and stops
        // as soon as the bank exists.
        for (int frame = 0; frame < 3 && !initialiser->bank; ++frame) Engine::Application::Step(1.0 / 60.0);
        EXPECT_TRUE(initialiser->bank);
        TemplatePiggyBankManager& bank = *initialiser->bank;
        // Handlers are added after set-up, so the list holds just what the test itself causes. The
        // cast drops fractions, which is harmless for the whole amounts used here: 10.0 to 490.0
        // reads "changed 10 490".
        bank.PiggyBankHasChanged.Add(Engine::Action<double, double>([this](double previous, double current) {
            events.push_back("changed " + std::to_string(static_cast<int>(previous)) + " " + std::to_string(static_cast<int>(current)));
        }));
        bank.PiggyBankFull.Add(Engine::Action<double>([this](double over) { events.push_back("full " + std::to_string(static_cast<int>(over))); }));
        return bank;
    }
    // The fallback of -1 tells "nothing stored" apart from a stored amount of zero.
    double Saved() { return initialiser->SaveGameManager()->GetDouble(TemplatePiggyBankManager::PiggyBankKey, -1.0); }

    // Declared first and therefore destroyed last, so the registry is still current while the
    // engine is torn down.
    Engine::Registry::Scope scope{Registry()};
    Engine::TestEngine engine;
    TestSupport::TemporaryFolder folder;
    Engine::PreferenceStore& store = Engine::PreferenceStore::Instance();
    Engine::Ref<PiggyBankInitialiser> initialiser;
    std::vector<std::string> events;
};

TEST_F(PiggyBankManagerTest, StartsFromTheDataAndCapsWritesWithTheirEvents) {
    TemplatePiggyBankManager& bank = Start();
    EXPECT_EQ(TemplatePiggyBankManager::PiggyBankKey, "PiggyBankManager__Amount");
    ASSERT_TRUE(bank.PiggyBankData());
    EXPECT_FALSE(bank.IsPiggyBankFull()) << "not read yet";
    // This first read loads the amount. Until then the full check answers false.
    EXPECT_DOUBLE_EQ(bank.PiggyBank(), 10.0) << "the starting amount";
    EXPECT_DOUBLE_EQ(bank.GetStartingAmount(), 10.0);

    bank.SetPiggyBank(490.0);
    // 520 is 20 over the cap of 500, so "full 20" is raised first and then the change from 490 to
    // the capped 500.
    bank.SetPiggyBank(520.0);
    EXPECT_DOUBLE_EQ(bank.PiggyBank(), 500.0);
    EXPECT_TRUE(bank.IsPiggyBankFull());
    EXPECT_DOUBLE_EQ(Saved(), 500.0);
    // The bank already holds 500, so the capped result changes nothing and just the overflow of 30
    // is reported.
    bank.SetPiggyBank(530.0);
    EXPECT_EQ(events, (std::vector<std::string>{"changed 10 490", "full 20", "changed 490 500", "full 30"}))
        << "a write over a full bank only reports the overflow";
    bank.SetPiggyBank(500.0);
    EXPECT_EQ(events.size(), 4u) << "an unchanged amount raises nothing";
}

TEST_F(PiggyBankManagerTest, AWriteBeforeTheFirstReadComparesWithTheSavedAmount) {
    TemplatePiggyBankManager& bank = Start();
    // Written straight to the save game, behind the manager's back, so the manager has not read it
    // yet. The write of 120 must load this 500 first to report "changed 500 120".
    initialiser->SaveGameManager()->SetDouble(TemplatePiggyBankManager::PiggyBankKey, 500.0);
    EXPECT_FALSE(bank.IsPiggyBankFull()) << "false before the first read, even at the cap";
    bank.SetPiggyBank(120.0);
    EXPECT_EQ(events, (std::vector<std::string>{"changed 500 120"})) << "not dropped as a write compared with itself";
    EXPECT_DOUBLE_EQ(Saved(), 120.0);
}

TEST_F(PiggyBankManagerTest, AmountsThatAreNotFiniteAreRefused) {
    TemplatePiggyBankManager& bank = Start();
    // NaN needs its own refusal: comparisons with it are false, so a plain test against the cap
    // would let it through.
    for (const double value : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity()}) {
        TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>([&] { bank.SetPiggyBank(value); },
                                                                       "The piggy bank amount must be a finite number.");
    }
    EXPECT_TRUE(events.empty());
    EXPECT_DOUBLE_EQ(bank.PiggyBank(), 10.0);
    // Checked after the read above, so it also shows that reading the starting amount does not
    // save it.
    EXPECT_DOUBLE_EQ(Saved(), -1.0) << "nothing stored";
}

} // namespace
