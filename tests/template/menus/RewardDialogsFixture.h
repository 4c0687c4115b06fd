#pragma once
// The reward dialogs' tests (offline earnings, level-up, bank): the main menu's start-up over the
// template's economy test data with ten levels and the dialogs' multipliers and prices set (below),
// an absence of the player while the game runs, the offline rewards the economy hands out, the
// menu states in the order they were shown, and enough frames for a collect effect to end.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/runtime/Application.h"
#include "engine/runtime/DeviceClock.h"
#include "template/menus/MainMenuFixture.h"

namespace RewardDialogsTesting {

using MenuState = Template::IdleTemplateGameManager::MenuState;
using Change = Template::IdleTemplateGameManager::DeferredChangePointer;

/// The dialogs' numbers in the economy data: multipliers 3 (advert) and 5 or 4 (hard currency),
/// each bought for 10 of the player's 25 gems.
inline constexpr double kOfflineAdvertMultiplier = 3;
inline constexpr double kOfflineHardCurrencyMultiplier = 5;
inline constexpr double kLevelUpAdvertMultiplier = 3;
inline constexpr double kLevelUpHardCurrencyMultiplier = 4;
inline constexpr double kHardCurrencyCost = 10;
inline constexpr double kStartingHardCurrency = 25;

/// The economy file with ten levels of 10 xp, each paying 100 x (its index + 1), a product that
/// earns while the player is away, and the globals above; `edit` may change the globals further.
inline Engine::Ref<Kestrune::DataStorageAsset> RewardDialogsEconomy(const std::function<void(nlohmann::ordered_json&)>& edit = {}) {
    const nlohmann::ordered_json production = nlohmann::ordered_json::parse(R"json([
      {"class": "Template.MetaDataStorageIdleProcessingRate", "fields": {"cost": 10, "display": 1, "multiplier": 1.0}},
      {"class": "Template.MetaDataStorageIdleProcessingCapacity1", "fields": {"cost": 30, "display": 1, "amount": 5}},
      {"class": "Template.MetaDataStorageIdleProduct", "fields": {"cost": 50, "display": 1, "value": 5.0}},
      {"class": "CountriesData", "fields": {"costMultiplier": 1.0, "productValMultiplier": 1.0, "displayName": "France"}}])json");
    return TemplateTesting::EconomyFileWith(production, [&edit](nlohmann::ordered_json& document) {
        for (nlohmann::ordered_json& entry : document["fields"]["mapEntryList"]) {
            if (entry["key"] == "MetaDataStorageIdleGlobals") {
                nlohmann::ordered_json& globals = entry["value"][0]["fields"];
                globals["offlineAdvertMultiplier"] = kOfflineAdvertMultiplier;
                globals["offlineHardCurrencyMultiplier"] = kOfflineHardCurrencyMultiplier;
                globals["offlineHardCurrencyCost"] = kHardCurrencyCost;
                globals["levelUpAdvertMultiplier"] = kLevelUpAdvertMultiplier;
                globals["levelUpHardCurrencyMultiplier"] = kLevelUpHardCurrencyMultiplier;
                globals["levelUpHardCurrencyCost"] = kHardCurrencyCost;
                globals["initialHardCurrency"] = kStartingHardCurrency;
                if (edit) edit(globals);
            }
            if (entry["key"] == "MetaDataStorageIdleLevelUp") {
                entry["value"] = nlohmann::ordered_json::array();
                for (int level = 0; level < 10; ++level)
                    entry["value"].push_back({{"class", "Template.MetaDataStorageIdleLevelUp"}, {"fields", {{"xp", 10}, {"reward", 100 * (level + 1)}}}});
            }
        }
    });
}

class RewardDialogsFixture : public MainMenuTesting::MainMenuFixture {
protected:
    Engine::Ref<Kestrune::DataStorageAsset> EconomyData() override { return RewardDialogsEconomy(); }

    void AfterStart() override {
        MainMenuFixture::AfterStart();
        if (HasFatalFailure()) return;
        economy->OfflineHasEnded() += Engine::Action<std::int32_t, Change>([this](std::int32_t duration, Change reward) {
            durations.push_back(duration);
            offered.push_back(reward ? reward->LinkedAmount() : -1);
        });
        economy->CurrentMenuStateHasChanged() += Engine::Action<>([this] { shown.push_back(State()); });
    }

    /// The player leaves for `seconds` while the game runs and comes back (one frame follows).
    void AwayFor(double seconds) {
        Engine::Application::Pause(true);
        Engine::DeviceClock::SetUtcNow(Engine::DeviceClock::UtcNow().AddSeconds(seconds));
        Engine::Application::Pause(false);
        Frame();
    }
    /// Long enough for any authored collect effect's delay to run out.
    static void Settle() { Frames(120); }

    /// The offline rewards the economy handed out (their linked amounts) and their durations.
    std::vector<double> offered;
    std::vector<std::int32_t> durations;
    /// The menu states in the order they were shown.
    std::vector<MenuState> shown;
};

} // namespace RewardDialogsTesting
