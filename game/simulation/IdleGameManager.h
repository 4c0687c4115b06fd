#pragma once
// The airport's economy manager: the template's idle economy plus what the airport needs of it. It
// keeps the per-stage speed-up tables the director reads, the destination and plane tables built
// from the economy data's airport nodes (with the bought flags the destination and plane buttons
// set), the menu titles, the game's translations, the world switch, and binds the airport scene
// when the template's start-up reaches SetupScene. It narrows two gates of the template: no
// interstitial for an upgrade, and reward opportunities at least RewardInterval seconds apart, held
// back until the player has reached the stage they speed up.
//
// SetupScene, in order: the template's step; the random generator seeded with the epoch second; the
// director among the asset scene's roots gets this manager and the left section's unlock level;
// the destination and plane tables (the first plane bought); the menu titles; the director's
// Initialise; the camera's culling follows UiHasCoveredScreen; OnOpportunityOffer subscribed.
// A scene without a director is reported and played without one: nothing of the airport runs.
//
// Tables: entry i of AvailableCountries and AvailablePlanes belongs to node i of the data. A
// destination entry is empty until bought; a plane entry is a blank plane node (empty displayName)
// until bought. The random draws pick among the bought entries only, so they always end; with none
// bought they log the fact and answer index 0.

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "game/simulation/CountryData.h"
#include "template/idle/economy/IdleTemplateGameManager.h"

class CountriesData;
class PlanesData;

namespace Engine::UI {
class Sprite;
}

namespace Template {
class MetaDataStorageIdleHardCurrencyItem;
class MetaDataStorageIdleWorld;
} // namespace Template

namespace Game {

class CS_Gamemanager;

/// The game idle manager (see the top of this header).
class IdleGameManager : public Template::IdleTemplateGameManager {
    ENGINE_COMPONENT(IdleGameManager, Template::IdleTemplateGameManager)

public:
    using Menu = Template::IdleTemplateGameManager::Menu;
    using RewardType = Template::MetaDataStorageIdleRewardOpportunity::Type;

    /// Seconds between two reward offers, and before the first.
    static constexpr double RewardInterval = 90;
    /// The stage keys of the speed-up tables.
    static inline const std::string PeopleInCheckIn = "PeopleInCheckIn";
    static inline const std::string PeopleAtDeparture = "PeopleAtDeparture";
    static inline const std::string PeopleAtPassPort = "PeopleAtPassPort";
    static inline const std::string PeopleAtCarousel = "PeopleAtCarousel";
    static inline const std::string PeopleAtBus = "PeopleAtBus";

    IdleGameManager();
    ~IdleGameManager() override;

    /// The template save game, which the director and the stations read their keys from.
    using IdleTemplateGameManager::SaveGame;

    // ---- Overrides, in slot order ----
    /// See the top of this header.
    void SetupScene(const ScenePtr& scene) override;
    /// false for Upgrade, true for every other reason.
    bool CanShowInterstitial(Template::AdvertServedReason reason) override;
    /// World: older keys are migrated world by world.
    PatchMode PreferencesPatchMode() override { return PatchMode::World; }
    /// Past rewardUnblockTime, the stage in reach (Passport and Baggage above Level 3, Bus above
    /// Level 7) and no reward opportunity held.
    bool CanShowRewardOpportunity(RewardType type) override;

    /// A reward opportunity offered: the next one no sooner than RewardInterval seconds from now.
    void OnOpportunityOffer(Engine::Ref<Template::MetaDataStorageIdleOpportunity> opportunity);

    // ---- Destinations and planes ----
    /// Buys the first plane whose displayName equals `name` ignoring case; nothing for no match.
    void SetToUnlocked(const std::string& name);
    /// Buys the first destination of that name with its flag; nothing for no match.
    void SetToUnlocked(const std::string& name, const Engine::Ref<Engine::UI::Sprite>& flag);
    /// The bought flag of the destination of that name (ignoring case); false for no match.
    bool IsUnlocked(const std::string& name) const;
    /// Nothing bought any more: empty destination entries, blank plane nodes (a new world).
    void ResetAvailableCountriesAndPlanes();
    std::int32_t GetNumofCountries() const { return iNumOfCountries; }
    std::int32_t GetNumofPlanes() const { return iNumOfPlanes; }
    /// Both tables hold entries.
    bool CountriesAndPlanesAvailable() const;
    /// Entry i; ArgumentOutOfRangeException ("i") outside the table.
    CountryData GetAvailableCountry(std::int32_t i) const;
    /// Entry i; empty past the end or below 0.
    Engine::Ref<PlanesData> GetAvailablePlane(std::int32_t i) const;
    /// A bought entry's index, uniform over the bought ones (see the top of this header).
    std::int32_t GetRandomAvailableCountry();
    std::int32_t GetRandomAvailablePlane();

    // ---- Translations ----
    /// Caches the seven menu titles.
    void SetLangauge();
    /// The cached title of a menu; "" for a value that is not a menu.
    std::string GetTranslation(Menu menu) const;
    /// GetMenuTranslateTitle(name).
    std::string GetTranslation(const std::string& name) const;
    /// The text of "loc_idle_" + id in lower case.
    std::string GetHCTitle(const std::string& id) const;
    /// A gem item's description for its next level (the text's "{}" replaced by the shown number);
    /// the "maxed" title at its top level.
    std::string GetHCDescription(const std::string& id, const Engine::Ref<Template::MetaDataStorageIdleHardCurrencyItem>& item) const;
    /// The text of "loc_idle_" + the upgrade's name in lower case.
    std::string GetName(Template::IdleUpgrade upgrade) const;
    std::string GetWorldName(const std::string& id) const { return GetWorldTranslate(id); }
    /// The upgrade's level prefix with "{text_upgrade_level}" and "{text_product_value}" replaced by text.
    std::string GetPrefix(Template::IdleUpgrade upgrade, const std::string& text) const;
    /// The "Unlock Country First" title with "{}" replaced by the country.
    std::string GetWaitingForCountry(const std::string& country) const;
    /// The display name of the current Product level of world 0, zone 0 ("" when it has none); the
    /// argument is not used.
    std::string GetLocal(Template::IdleUpgrade upgrade) const;

    // ---- Economy ----
    std::int32_t GetInitialInputCap() const;
    std::int32_t GetInitialOutputCap() const;
    /// Moves to `world`: selected, its starting currency, the director's scenery for it, and the
    /// player back at the first level with an empty bar. ArgumentOutOfRangeException ("world")
    /// outside the world list, before anything changes.
    void SetNewWorld(std::int32_t world);
    const std::vector<Engine::Ref<Template::MetaDataStorageIdleWorld>>& GetWorlds() const { return WorldList(); }
    /// One analytics design event made of `parts`.
    void LogAnalytics(const std::vector<std::string>& parts);

    // ---- The camera controller's sweeps (nothing without a controller on the main camera) ----
    void SetChangeCam(bool value);
    void SetChangeCamRight(bool value);
    void SetChangeSpeed(float value);

    // ---- Fields ----
    std::vector<Engine::Ref<CountriesData>> countriesDatas;
    std::vector<Engine::Ref<PlanesData>> planesDatas;
    std::vector<CountryData> AvailableCountries;
    std::vector<Engine::Ref<PlanesData>> AvailablePlanes;
    /// Bought flags in node order (node, flag).
    std::vector<std::pair<Engine::Ref<CountriesData>, bool>> UnlockCountryData;
    std::vector<std::pair<Engine::Ref<PlanesData>, bool>> UnlockPlanesData;
    std::map<std::string, bool> SpeedUp;
    std::map<std::string, float> SpeedUpMultiplier;
    std::string currentCheckIn;
    std::string currentPassport;
    std::string currentBaggage;
    std::string currentPlanes;
    std::string currentDest;
    std::string currentWorlds;
    std::string currentBus;
    std::int32_t iNumOfCountries = 0;
    std::int32_t iNumOfPlanes = 0;
    std::mt19937 random;
    double rewardUnblockTime = 0;

protected:
    /// rewardUnblockTime = now + RewardInterval, the template's step, then the speed-up tables.
    void OnInitialise() override;
    /// Removes the subscriptions SetupScene made, then the template's shutdown.
    void OnShutdown() override;

private:
    /// The director among the scene's root objects; empty when none carries one.
    static Engine::Ref<CS_Gamemanager> FindDirector(const ScenePtr& scene);
    /// Builds the two tables from the economy data.
    void BuildTables();
    /// A fresh blank plane node.
    static Engine::Ref<PlanesData> BlankPlane();
    /// Uniform over the indices whose entry is bought; 0 (logged) when none is.
    std::int32_t DrawBought(const std::vector<bool>& bought, const char* what);
    /// The main camera renders nothing while the UI covers the screen.
    void OnUiHasCoveredScreen(bool covered);

    std::int32_t cameraCullingMask = -1;
    bool subscribedToScene = false;
};

} // namespace Game
