#pragma once
// The timed opportunities' and the key migration's tests: the idle initialiser's start-up with a game
// manager of the test's own over the economy data of tests/data/template/economy with the test's
// opportunity nodes added, a preference store in a temporary folder, the device's UTC clock set by
// the test, and a restart that starts the same install again from what the store's file holds.

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/lang/DateTime.h"
#include "engine/lang/Text.h"
#include "engine/object/DataObject.h"
#include "engine/object/SceneObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/DeviceClock.h"
#include "engine/scene/DataFileReader.h"
#include "framework/services/datastorage/DataStorageAsset.h"
#include "framework/services/locale/Locale.h"
#include "support/LoggerStateGuard.h"
#include "support/TemporaryFolder.h"
#include "support/TestData.h"
#include "support/TestEngine.h"
#include "template/IdleEconomyFixture.h"
#include "template/TemplateTestRegistry.h"
#include "template/idle/IdleTemplateInitialiser.h"
#include "template/idle/TemplateSaveGameManager.h"
#include "template/idle/economy/IdleTemplateGameManager.h"
#include "template/idle/economy/IdleTemplateOpportunityManager.h"

namespace OpportunityTesting {

using Template::IdleTemplateGameManager;
using Template::IdleTemplateOpportunityManager;
using OpportunityRef = IdleTemplateOpportunityManager::OpportunityRef;

/// How the test's rewarded placement answers an opportunity advert.
enum class Placement {
    Bypass,  ///< the template's answer: true, completed on the next frame
    Refuse,  ///< false at once
    Hold,    ///< true; the test completes, cancels or fails it
};

/// The game's side of the economy, with a scripted rewarded placement.
class OpportunityEconomyManager : public IdleTemplateGameManager {
    ENGINE_COMPONENT(OpportunityEconomyManager, IdleTemplateGameManager)

public:
    PatchMode PreferencesPatchMode() override { return patchMode; }
    void SetupScene(const std::shared_ptr<Kestrune::SceneManagement::IScene>& scene) override {
        ++setupSceneCalls;
        IdleTemplateGameManager::SetupScene(scene);
    }
    bool CanShowRewardOpportunity(Template::MetaDataStorageIdleRewardOpportunity::Type) override { return rewardsAllowed; }
    bool ShowVideoReward(Template::AdvertServedReason reason, Engine::Action<> onComplete, Engine::Action<> onCancelled,
                         Engine::Action<std::string> onFailed, const std::string& placement) override {
        shownPlacements.push_back(placement);
        if (placementMode == Placement::Refuse) return false;
        if (placementMode == Placement::Hold) {
            heldComplete = onComplete;
            heldCancelled = onCancelled;
            heldFailed = onFailed;
            return true;
        }
        return IdleTemplateGameManager::ShowVideoReward(reason, onComplete, onCancelled, onFailed, placement);
    }

    static inline PatchMode patchMode = PatchMode::World;
    static inline Placement placementMode = Placement::Bypass;
    static inline bool rewardsAllowed = true;
    int setupSceneCalls = 0;
    std::vector<std::string> shownPlacements;
    Engine::Action<> heldComplete;
    Engine::Action<> heldCancelled;
    Engine::Action<std::string> heldFailed;

protected:
    void LoadMainMenuPanel(const std::shared_ptr<Kestrune::AssetManagement::IAssetManagerHandle>&) override {}
};

class OpportunityInitialiser : public Template::IdleTemplateInitialiser {
    ENGINE_COMPONENT(OpportunityInitialiser, Template::IdleTemplateInitialiser)

public:
    OpportunityInitialiser() { assetSceneName = "Airport"; }
    using Kestrune::Initialiser::AcquiredManagers;

protected:
    Engine::Ref<Template::BaseTemplateGameManager> AcquireGameManager() override { return AcquireManager<OpportunityEconomyManager>(); }
};

inline Engine::Registry& OpportunityRegistry() {
    return TemplateTesting::RegistryWith<OpportunityInitialiser, OpportunityEconomyManager>("Test.OpportunityInitialiser",
                                                                                            "Test.OpportunityEconomyManager");
}

/// Opportunity nodes as the economy data holds them.
inline nlohmann::ordered_json Node(const char* shortClass, nlohmann::ordered_json fields) {
    return {{"class", std::string("Template.") + shortClass}, {"fields", std::move(fields)}};
}
inline nlohmann::ordered_json Multiplier(int id, int offerDuration, int duration, int lockout, float multiplier) {
    return Node("MetaDataStorageIdleMultiplierOpportunity",
                {{"offerDuration", offerDuration}, {"duration", duration}, {"lockout", lockout}, {"multiplier", multiplier}, {"id", id}});
}
inline nlohmann::ordered_json Boost(const char* type, int offerDuration, int duration, int lockout, float multiplier) {
    return Node("MetaDataStorageIdleBoostOpportunity",
                {{"offerDuration", offerDuration}, {"duration", duration}, {"lockout", lockout}, {"multiplier", multiplier}, {"type", type}});
}
inline nlohmann::ordered_json Reward(const char* type, const char* id, int offerDuration, int duration, int lockout, float multiplier) {
    return Node("MetaDataStorageIdleRewardOpportunity", {{"offerDuration", offerDuration},
                                                          {"duration", duration},
                                                          {"lockout", lockout},
                                                          {"multiplier", multiplier},
                                                          {"type", type},
                                                          {"id", id}});
}

/// Every event of the opportunity manager and the economy's opportunity events, in the order raised.
class OpportunityLog {
public:
    void Attach(IdleTemplateOpportunityManager& manager, IdleTemplateGameManager& economy) {
        manager.OnOffer().Add([this](OpportunityRef o) { Add("Offer " + o->Placement()); });
        manager.OnOfferActivated().Add([this](OpportunityRef o) { Add("Activated " + o->Placement()); });
        manager.OnOfferRevoked().Add([this](OpportunityRef o) { Add("Revoked " + o->Placement()); });
        manager.OnComplete().Add([this](OpportunityRef o) { Add("Complete " + o->Placement()); });
        manager.OnProgress().Add([this](OpportunityRef o, float p) { progress.push_back(o->Placement() + " " + Engine::Text::ToString(p)); });
        manager.OnOfferProgress().Add([this](OpportunityRef o, float p, float left) {
            offerProgress.push_back(o->Placement() + " " + Engine::Text::ToString(p) + " " + Engine::Text::ToString(left));
        });
        economy.BoostHasStarted().Add([this](Template::MetaDataStorageIdleBoostOpportunity::Type t) { Add("BoostHasStarted " + ToString(t)); });
        economy.BoostHasEnded().Add([this](Template::MetaDataStorageIdleBoostOpportunity::Type t) { Add("BoostHasEnded " + ToString(t)); });
        economy.SpeedBoostHasStarted().Add([this](double m) { Add("SpeedBoostHasStarted " + Engine::Text::ToString(m)); });
        economy.SpeedBoostHasEnded().Add([this] { Add("SpeedBoostHasEnded"); });
        economy.MultiplierHasStarted().Add([this] { Add("MultiplierHasStarted"); });
        economy.MultiplierHasEnded().Add([this] { Add("MultiplierHasEnded"); });
    }
    /// The entries since the last call.
    std::vector<std::string> Take() { return std::exchange(entries, {}); }

    std::vector<std::string> entries;
    std::vector<std::string> progress;
    std::vector<std::string> offerProgress;

private:
    void Add(std::string entry) { entries.push_back(std::move(entry)); }
};

class OpportunityFixtureBase : public TemplateTesting::IdleEconomyFixture<OpportunityInitialiser, OpportunityEconomyManager> {
protected:
    OpportunityFixtureBase() : IdleEconomyFixture(OpportunityRegistry()) {}

    Engine::Ref<IdleTemplateOpportunityManager> opportunities;
    OpportunityLog log;
    /// The opportunity nodes and the globals' minimumOpportunityLockout of the next start.
    nlohmann::ordered_json nodes = nlohmann::ordered_json::array();
    int minimumLockout = 0;
    /// The globals' useWorldId of the next start.
    bool useWorldId = false;

    /// The tests start themselves, once they have chosen their nodes.
    void SetUp() override {
        ResetStatics();
        OpenStore();
    }
    /// The manager's modes, which a test may set before a restart.
    void ResetStatics() override {
        OpportunityEconomyManager::patchMode = IdleTemplateGameManager::PatchMode::World;
        OpportunityEconomyManager::placementMode = Placement::Bypass;
        OpportunityEconomyManager::rewardsAllowed = true;
    }

    /// The tests' economy data with `nodes` added under their classes.
    Engine::Ref<Kestrune::DataStorageAsset> EconomyData() override {
        return TemplateTesting::EconomyFileWith(nodes, [this](nlohmann::ordered_json& document) {
            for (nlohmann::ordered_json& entry : document["fields"]["mapEntryList"])
                if (entry["key"] == "MetaDataStorageIdleGlobals") {
                    entry["value"][0]["fields"]["minimumOpportunityLockout"] = minimumLockout;
                    entry["value"][0]["fields"]["useWorldId"] = useWorldId;
                }
        });
    }
    /// The log follows the opportunity manager from before its first frame.
    void AfterManager() override {
        opportunities = economy->OpportunityManager();
        ASSERT_TRUE(opportunities);
        log = OpportunityLog();
        log.Attach(*opportunities, *economy);
    }

    /// The application quits (the save game is flushed); `away` seconds later the same install starts
    /// again from what the store's file holds.
    void Restart(double away) {
        Relaunch(away);
        if (!HasFatalFailure()) Start();
    }

    /// Whole epoch seconds of the device's clock, as the manager reads them.
    std::int32_t Now() const { return opportunities->EpochSeconds(); }
    /// The device's clock moves on by `seconds` (whole seconds, so the epoch second is exact), then one frame.
    void Advance(double seconds) {
        Engine::DeviceClock::Advance(seconds);
        Frame();
    }
    /// The user sets the device's clock by `seconds` (negative: backwards), then one frame.
    void SetClockBy(double seconds) {
        Engine::DeviceClock::SetUtcNow(Engine::DeviceClock::UtcNow().AddSeconds(seconds));
        Frame();
    }
    static void Frame() { Engine::Application::Step(0.0); }

    template <typename T>
    Engine::Ref<T> First() const {
        for (const Engine::Ref<Kestrune::DataStorageNode>& node : initialiser->MetaDataStorage()->DataStorage())
            if (T* typed = dynamic_cast<T*>(node.TryGet())) return Engine::Ref<T>(typed);
        return {};
    }
};

} // namespace OpportunityTesting
