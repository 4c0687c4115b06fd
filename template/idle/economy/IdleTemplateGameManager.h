#pragma once
// The manager that owns the idle economy of the live flavour: soft currency per world, deferred,
// bank and hard currency, experience and levels, worlds and zones, upgrades, production, offline
// earnings, ornaments and hard-currency items. What it knows is either authored economy data (the
// initialiser's MetaDataStorage) or a key of the template save game; what it changes is announced
// through the multicast events below, to which the main menu, the game's managers and its stations
// subscribe. The game derives its own manager from this abstract class.
//
// Lifecycle: OnInitialise (tables built, older save keys migrated, settings written back, first
// launch day stored, the rewarded-video availability handler subscribed) -> OnRegister (the
// opportunity manager acquired and subscribed to) -> OnLoadSceneAssets (the main menu through
// LoadMainMenuPanel) -> SetupScene (deferred currency credited, the per-frame
// call registered, coming online) -> OnPause brackets the offline time -> OnShutdown removes every
// subscription the earlier hooks made.
//
// Save keys: GetKeySuffix(w) is "_" + w, or the world node's id with no separator when the globals'
// useWorldId is set; GetWorldKey(id, w) = GameManagerKey + "_" + id + suffix; GetWorldZoneKey adds
// "_" + zone. Stored saves rely on the station and destination forms that append their index with no
// separator, so they are kept even though they can collide (see UpgradeLevelKey).
//
// Balances: every balance is cached after its first read; the caches of the per-world balances
// (soft, deferred and bank) belong to the world they were read in, so a world change drops them
// whichever way the world key changed. A balance never turns into infinity or NaN: a setter refuses
// NaN with an argument error naming the value and caps an overflow at the largest finite value.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "engine/lang/Value.h"
#include "engine/object/Ref.h"
#include "framework/core/execution/UpdateState.h"
#include "template/idle/BasicTemplateGameManager.h"
#include "template/idle/economy/IdleEnumerations.h"
#include "template/idle/economy/IdleUpgradeTables.h"
#include "template/idle/economy/MetaDataStorageIdleOpportunity.h"
#include "template/idle/economy/MetaDataStorageIdleRewardOpportunity.h"

namespace Kestrune {
class DataStorageAsset;
class SaveGameManager;
} // namespace Kestrune

namespace Template {

class IdleTemplateInitialiser;
class IdleTemplateExperimentManager;
class IdleTemplateOpportunityManager;
class MetaDataStorageIdleGlobals;
class MetaDataStorageIdleHardCurrencyItem;
class MetaDataStorageIdleLevelUp;
class MetaDataStorageIdleModifier;
class MetaDataStorageNodeIdle;
class MetaDataStorageIdleOrnament;
class MetaDataStorageIdleTab;
class MetaDataStorageIdleUnlocks;
class MetaDataStorageIdleWorld;
class MetaDataStorageIdleZone;
class TemplateAnalyticsManager;

/// The idle economy manager (see the top of this header).
class IdleTemplateGameManager : public BasicTemplateGameManager {
    ENGINE_COMPONENT(IdleTemplateGameManager, BasicTemplateGameManager)

public:
    /// How older save keys are migrated.
    enum class PatchMode : std::int32_t { None = 0, World = 1, Zone = 2 };
    /// The main menu's states; shared by the menu, the game and this manager.
    enum class MenuState : std::int32_t {
        None = 0,
        UpgradeMenu1 = 1,
        UpgradeMenu2 = 2,
        Settings = 3,
        OfflineRewards1 = 4,
        OfflineRewards2 = 5,
        LevelUp1 = 6,
        LevelUp2 = 7,
        Ornaments = 8,
        Worlds = 9,
        Zones = 10,
        Reward = 11,
        Unlocks = 13,
        Generic1 = 14,
        Generic2 = 15,
        BankCollect1 = 16,
        BankCollect2 = 17,
        ExpressMenu = 18,
        LeftSideUnlock = 19,
        BusSideUnlock = 20,
        GameMenu = 21,
        Request = 22,
    };

    // ---- main menu enumerations ----
    /// The top menu's buttons, as bits of the main menu's layout selector.
    enum class MenuLayout : std::int32_t {
        UpgradeMenu1 = 1,
        UpgradeMenu2 = 2,
        Ornaments = 4,
        Worlds = 8,
        Manager = 16,
        Generic1 = 32,
        Generic2 = 64,
        Zones = 128,
        Game = 256,
    };
    /// The settings menu's rows, as bits of its layout selector.
    enum class SettingsLayout : std::int32_t { Haptic = 1, Sound = 2, Gdpr = 8, Privacy = 16, Discord = 32 };
    /// The offline earnings dialog's forms.
    enum class OfflineState : std::int32_t { Normal = 0, ManagerAdvert = 1, Manager = 2 };
    /// The request dialog's kinds.
    enum class RequestType : std::int32_t { Review = 0, Notifications = 1 };
    // ---- end of main menu enumerations ----

    class DeferredCurrencyChange;
    /// The idle main menu (template/idle/menus/MainMenuPanel.h).
    class MainMenuPanel;
    using DeferredChangePointer = std::shared_ptr<DeferredCurrencyChange>;

    // ---- Fixed save keys ----
    static inline const std::string SoftCurrencyKey = "IdleGameManager_SoftCurrency";
    static inline const std::string DeferredSoftCurrencyKey = "IdleGameManager_DeferredSoftCurrency";
    static inline const std::string BankSoftCurrencyKey = "IdleGameManager_BankSoftCurrency";
    static inline const std::string HardCurrencyKey = "IdleGameManager_HardCurrency";
    static inline const std::string WorldKey = "IdleGameManager_World";
    static inline const std::string WorldActivatedKeyPrefix = "IdleGameManager_WorldActivated_";
    static inline const std::string ZoneUnlockedKeyPrefix = "IdleGameManager_ZoneUnlocked_";
    static inline const std::string ZoneActivatedKeyPrefix = "IdleGameManager_ZoneActivated_";
    static inline const std::string XpKey = "IdleGameManager_XP";
    static inline const std::string LevelKey = "IdleGameManager_Level";
    static inline const std::string OfflineTimeKey = "IdleGameManager_OfflineTime";
    static inline const std::string HardCurrencyItemLevelKeyPrefix = "IdleGameManager_HardCurrencyItemLevel_";
    static inline const std::string UnlocksUnblockKey = "IdleGameManager_UnlocksUnblock";
    static inline const std::string UnlocksLockoutEndKey = "IdleGameManager_UnlocksLockoutEnd";
    static inline const std::string FirstLaunchDayKey = "IdleGameManager_FirstLaunchDay";
    static inline const std::string ReviewLastSeenDayKey = "IdleGameManager_ReviewLastSeenDay";
    static inline const std::string SoundEnabledKey = "IdleGameManager_SoundEnabled";
    static inline const std::string HapticKey = "IdleGameManager_Haptic";
    /// The main menu panel's scene.
    static inline const std::string MainMenuSceneName = "uiscene_idle";

    IdleTemplateGameManager();
    ~IdleTemplateGameManager() override;

    // ---- Virtual operations, in slot order (template answers) ----
    /// true.
    virtual bool CanShowTab(const Engine::Ref<MetaDataStorageIdleTab>& tab);
    /// A new empty list.
    virtual std::vector<std::string> GameButtonList();
    /// The first (second) side-button list is not empty.
    virtual bool CanShowUpgradeButton1();
    virtual bool CanShowUpgradeButton2();
    /// The ornament list is not empty.
    virtual bool CanShowOrnamentButton();
    /// How older save keys are migrated; the game answers World.
    virtual PatchMode PreferencesPatchMode() = 0;
    /// The offline reward of the duration as a new deferred change.
    virtual DeferredChangePointer UpdateOfflineEarnings(std::int32_t duration);
    /// The saved haptic flag (default true); the setter applies it to the device's haptics and, on a
    /// change of the saved value, stores it and plays one selection vibration.
    virtual bool HapticEnabled();
    virtual void SetHapticEnabled(bool value);
    /// CanShowRewardOpportunity(Random).
    virtual bool CanShowRandomRewardOpportunity();
    /// true.
    virtual bool CanShowRewardOpportunity(MetaDataStorageIdleRewardOpportunity::Type type);
    /// The game's own factors: 1.0, 1.0, 1.0 and 0 here.
    virtual double GetGameCostMuliplier(IdleUpgrade upgrade, std::int32_t world, std::int32_t zone);
    virtual double GetGameRateMuliplier(IdleUpgrade upgrade, std::int32_t world, std::int32_t zone);
    virtual double GetGameValueMuliplier(IdleUpgrade upgrade, std::int32_t world, std::int32_t zone);
    virtual std::int32_t GetGameCapacityModifier(IdleUpgrade upgrade, std::int32_t world, std::int32_t zone);
    virtual bool SupportsSound() { return false; }
    virtual bool SupportsCrossPromotion() { return true; }
    virtual bool SupportsBanners() { return false; }
    virtual bool SupportsUnlocks() { return false; }
    virtual bool SupportsGenericMenu1() { return false; }
    virtual bool SupportsGenericMenu2() { return false; }
    virtual bool SupportsEarnEffect() { return true; }
    virtual bool SupportsEarnHardCurrencyEffect() { return true; }
    virtual bool SupportsBank() { return false; }
    virtual bool UseZonesMenu() { return true; }
    /// The economy data gives the game hard currency: it holds hard-currency items or a starting balance.
    virtual bool SupportsHardCurrency();
    virtual bool SupportsRequestDialog() { return false; }

    // ---- Overrides of the game manager's operations ----
    /// "IdleGameManager": the owner prefix of every economy key and of the consent keys.
    std::string GameManagerKey() const override;
    /// 1 second.
    float MaximumAdvertWaitTime() const override;
    /// true: every rewarded placement of the economy grants without showing an advert.
    bool BypassRewardedVideos() const override;
    /// Banners: SupportsBanners; every other kind: true.
    bool AllowRequestAdvert(AdType adType) override;
    /// "<mode>/" when the current experiment has a mode, the base text, then "." and the hash; the
    /// base text alone without a mode.
    std::string DebugInfoText() const override;
    /// The saved sound flag (default true); the setter stores it.
    bool SoundEnabled() const override;
    void SetSoundEnabled(bool enabled) override;
    /// The base step, then the economy starts (see the top of this header); called once after consent.
    void SetupScene(const ScenePtr& scene) override;
    /// Runs the opportunity check; keeps running.
    Kestrune::Execution::UpdateState OnUpdate() override;

    // ---- Accessors ----
    /// The scene's initialiser, as the idle initialiser; empty before acquisition.
    Engine::Ref<IdleTemplateInitialiser> Initialiser() const;
    Engine::Ref<IdleTemplateExperimentManager> ExperimentManager() const;
    /// The current experiment's mode; none for a control.
    std::optional<std::int64_t> ExperimentMode() const;
    /// The current experiment's hash; "" for a control.
    std::string ExperimentModeHash() const;
    /// The economy data the initialiser instantiated.
    Engine::Ref<Kestrune::DataStorageAsset> MetaDataStorage() const;
    /// The single globals node; InvalidOperationException when there is not exactly one.
    Engine::Ref<MetaDataStorageIdleGlobals> Globals() const;
    /// The main menu's state; None while no menu is loaded.
    MenuState CurrentMenuState() const;
    /// The loaded main menu; null before it has loaded.
    const std::shared_ptr<MainMenuPanel>& GetMainMenuPanel() const { return mainMenuPanel; }
    std::int32_t OnlineTime() const { return onlineTime; }
    double OpportunityShownTime() const { return opportunityShownTime; }
    void SetOpportunityShownTime(double value) { opportunityShownTime = value; }
    /// The selected world ("IdleGameManager_World", default 0); 0 for a saved world outside the world
    /// list, or neither unlocked at the current Level nor entered before.
    std::int32_t World() const;
    /// Highest level index: the level table's count - 1.
    std::int32_t MaximumLevel() const;

    // ---- Upgrade tables (IdleUpgradeTables.h), built by SetupData when the manager initialises ----
    /// The shared (upgrade, level) pair every table lookup goes through.
    IdleUpgradeTables::TupleKey GetUpgradeTuple(IdleUpgrade upgrade, std::int32_t level) const {
        return upgradeTables.GetUpgradeTuple(upgrade, level);
    }
    std::int32_t GetMaximumUpgradeLevel(IdleUpgrade upgrade) const { return upgradeTables.GetMaximumUpgradeLevel(upgrade); }
    double GetInitialCost(std::int32_t country) const { return upgradeTables.GetInitialCost(country); }
    double GetInitialCost(std::int32_t country, std::int32_t plane) const { return upgradeTables.GetInitialCost(country, plane); }
    const IdleUpgradeTables& UpgradeTables() const { return upgradeTables; }

    // The current zone, stations, destination and plane, set by the game and its stations; not saved.
    std::int32_t Zone() const { return zone; }
    void SetZone(std::int32_t value) { zone = value; }
    std::int32_t InputZone() const { return inputZone; }
    void SetInputZone(std::int32_t value) { inputZone = value; }
    std::int32_t OutputZone() const { return outputZone; }
    void SetOutputZone(std::int32_t value) { outputZone = value; }
    std::int32_t BusZone() const { return busZone; }
    void SetBusZone(std::int32_t value) { busZone = value; }
    void SetBus(std::int32_t value) { busZone = value; }
    std::int32_t Country() const { return country; }
    void SetCountry(std::int32_t value) { country = value; }
    std::int32_t Plane() const { return plane; }
    void SetPlane(std::int32_t value) { plane = value; }
    /// Free state slot of the game; not read by the template.
    std::int32_t currentState = 0;

    // ---- Economy data, read on first use and kept ----
    const std::vector<Engine::Ref<MetaDataStorageIdleWorld>>& WorldList() const;
    const std::vector<Engine::Ref<MetaDataStorageIdleZone>>& ZoneList() const;
    const std::vector<Engine::Ref<MetaDataStorageIdleLevelUp>>& LevelUpList() const;
    const std::vector<Engine::Ref<MetaDataStorageIdleUnlocks>>& UnlocksList() const;
    const std::vector<Engine::Ref<MetaDataStorageIdleHardCurrencyItem>>& HardCurrencyItemList() const;
    /// World node w; ArgumentOutOfRangeException ("world") outside the world list.
    Engine::Ref<MetaDataStorageIdleWorld> GetWorld(std::int32_t world) const;
    /// Zone node z; ArgumentOutOfRangeException ("zone") outside the zone list.
    Engine::Ref<MetaDataStorageIdleZone> GetZone(std::int32_t zone) const;

    // ---- Save keys ----
    /// "_" + w, or world node w's id when the globals' useWorldId is set; ArgumentOutOfRangeException
    /// ("world") outside the world list.
    std::string GetKeySuffix(std::int32_t world) const;
    /// GameManagerKey + "_" + id + GetKeySuffix(world).
    std::string GetWorldKey(const std::string& id, std::int32_t world) const;
    /// GetWorldKey(id, world) + "_" + zone.
    std::string GetWorldZoneKey(const std::string& id, std::int32_t world, std::int32_t zone) const;
    /// "IdleGameManager_WorldActivated_" + w (no world suffix).
    static std::string GetWorldActivatedKey(std::int32_t world);
    std::string GetZoneUnlockedKey(std::int32_t zone, std::int32_t world) const;
    std::string GetZoneActivatedKey(std::int32_t zone, std::int32_t world) const;
    std::string GetOrnamentLevelKey(const std::string& id, std::int32_t world) const;
    static std::string GetHardCurrencyItemLevelKey(const std::string& id);
    /// The level key of an upgrade of world w and zone z: GetWorldZoneKey(name, w, z).
    std::string UpgradeLevelKey(IdleUpgrade upgrade, std::int32_t world, std::int32_t zone) const;
    /// That key followed directly by the destination index. Kept without a separator because stored
    /// saves use it; it is ambiguous once a zone number reaches 10 (zone 1 with destination 12 and
    /// zone 11 with destination 2 share a key).
    std::string DestinationUpgradeLevelKey(IdleUpgrade upgrade, std::int32_t world, std::int32_t zone, std::int32_t destination) const;
    /// That key + "plane" + plane index.
    std::string PlaneUpgradeLevelKey(IdleUpgrade upgrade, std::int32_t world, std::int32_t zone, std::int32_t plane) const;
    /// That key + "Input", "Output" or "Bus" + station index (the same caveat for zones of 10 or more).
    std::string StationUpgradeLevelKey(IdleUpgrade upgrade, std::int32_t world, std::int32_t zone, PartialZone station,
                                       std::int32_t index) const;
    /// Days since 1970-01-01 on the device's local clock (integer division of whole seconds).
    std::int32_t CurrentDay() const;
    /// The first launch day ("IdleGameManager_FirstLaunchDay", default CurrentDay).
    std::int32_t FirstLaunchDay() const;
    void SetFirstLaunchDay(std::int32_t day);

    // ---- Balances ----
    /// Soft currency of the current world (default: the world's initialCurrency).
    double Currency();
    /// Nothing when equal to the cached value; otherwise cached, saved and CurrencyHasChanged(old,
    /// new) raised (old = new when nothing was cached). NaN: ArgumentException naming the value;
    /// infinities are capped at the largest finite value.
    void SetCurrency(double value);
    /// Deferred soft currency of the current world (default 0); no event.
    double DeferredCurrency();
    /// Bank balance of the current world (default 0); BankCurrencyHasChanged.
    double BankCurrency();
    /// Hard currency of all worlds (default: the globals' initialHardCurrency); HardCurrencyHasChanged.
    double HardCurrency();
    void SetHardCurrency(double value);
    /// Debug tools: adds the amount to Currency (HardCurrency).
    void SetDebugMoney(double amount);
    void SetDebugGems(double amount);
    /// Currency += DeferredCurrency, then DeferredCurrency := 0: credits what was granted and never
    /// released before the game closed.
    void ApplyDeferredCurrency();
    /// Forgets the cached per-world balances so the next read loads the current world's keys.
    void DropWorldCaches();

    // ---- Currency reports ----
    void LogCurrencySource(const std::string& type, const std::string& id, double amount);
    /// Reports the product batch first, so the income before a spending is reported before it.
    void LogCurrencySink(const std::string& type, const std::string& id, double cost);
    void LogHardCurrencySource(const std::string& type, const std::string& id, double amount);
    void LogHardCurrencySink(const std::string& type, const std::string& id, double cost);
    /// Reports the batched products as one source and clears the batch.
    void LogAccumulatedProduct();

    /// Raises GameModifierHasChanged; a game calls it when its own factors change.
    void GameModifierChanged() { gameModifierHasChanged.Raise(); }

    // ---- Events ----
    Engine::Event<double, double>& CurrencyHasChanged() { return currencyHasChanged; }
    Engine::Event<double, double>& HardCurrencyHasChanged() { return hardCurrencyHasChanged; }
    Engine::Event<double, double>& BankCurrencyHasChanged() { return bankCurrencyHasChanged; }
    Engine::Event<IdleUpgrade, std::int32_t>& UpgradeHasChangedLevel() { return upgradeHasChangedLevel; }
    Engine::Event<Engine::Ref<MetaDataStorageIdleHardCurrencyItem>, std::int32_t>& HardCurrencyItemHasChangedLevel() {
        return hardCurrencyItemHasChangedLevel;
    }
    Engine::Event<std::int32_t, std::int32_t>& WorldHasChanged() { return worldHasChanged; }
    Engine::Event<std::int32_t>& ZoneHasUnlocked() { return zoneHasUnlocked; }
    Engine::Event<std::int32_t, std::int32_t>& ZoneHasChanged() { return zoneHasChanged; }
    Engine::Event<>& GameModifierHasChanged() { return gameModifierHasChanged; }
    /// (count, value of one product, the object that produced it).
    Engine::Event<std::int32_t, double, Engine::Value>& ProductHasProcessed() { return productHasProcessed; }
    Engine::Event<std::int32_t, double, Engine::Value>& GemHasProcessed() { return gemHasProcessed; }
    Engine::Event<MetaDataStorageIdleBoostOpportunity::Type>& BoostHasStarted() { return boostHasStarted; }
    Engine::Event<MetaDataStorageIdleBoostOpportunity::Type>& BoostHasEnded() { return boostHasEnded; }
    Engine::Event<double>& SpeedBoostHasStarted() { return speedBoostHasStarted; }
    Engine::Event<>& SpeedBoostHasEnded() { return speedBoostHasEnded; }
    Engine::Event<>& MultiplierHasStarted() { return multiplierHasStarted; }
    Engine::Event<>& MultiplierHasEnded() { return multiplierHasEnded; }
    Engine::Event<MetaDataStorageIdleRewardOpportunity::Type, DeferredChangePointer>& RewardHasTriggered() { return rewardHasTriggered; }
    Engine::Event<std::int32_t, std::int32_t>& PlayerHasGainedXp() { return playerHasGainedXp; }
    Engine::Event<std::int32_t>& PlayerHasLevelledUp() { return playerHasLevelledUp; }
    Engine::Event<std::int32_t>& WorldHasBecomeAvailable() { return worldHasBecomeAvailable; }
    Engine::Event<std::pair<std::string, std::int32_t>, std::int32_t>& OrnamentLevelHasChanged() { return ornamentLevelHasChanged; }
    Engine::Event<std::int32_t, DeferredChangePointer>& OfflineHasEnded() { return offlineHasEnded; }
    Engine::Event<bool>& UiHasCoveredScreen() { return uiHasCoveredScreen; }
    Engine::Event<bool>& BankCollectAvailabilityHasChanged() { return bankCollectAvailabilityHasChanged; }
    Engine::Event<bool>& LevelUpAvailabilityHasChanged() { return levelUpAvailabilityHasChanged; }
    Engine::Event<bool>& OfflineEarningsAvailabilityHasChanged() { return offlineEarningsAvailabilityHasChanged; }
    Engine::Event<>& CurrentMenuStateHasChanged() { return currentMenuStateHasChanged; }
    Engine::Event<Engine::Ref<MetaDataStorageIdleTab>>& TabHasChanged() { return tabHasChanged; }

    // ---- Upgrades, levels and costs (IdleTemplateGameManagerUpgrades.cpp) ----
    // Level n of an upgrade uses its level node n, and that node's cost is the price of the step from n
    // to n + 1. Every level read is the stored value (absent = 0) clamped to 0..GetMaximumUpgradeLevel,
    // so a stored level beyond the table (older saves, a changed table) reads as the top level; an
    // upgrade without nodes reads -1. The purchase refuses the top level, so it never stores beyond it.

    /// The plain level key: GetWorldZoneKey(upgrade name, world, zone).
    std::string GetUpgradeLevelKey(IdleUpgrade idleUpgrade, std::int32_t world, std::int32_t zone) const;
    /// The plain level.
    std::int32_t GetUpgradeLevel(IdleUpgrade idleUpgrade, std::int32_t world, std::int32_t zone) const;
    /// The destination level: the plain key followed directly by the destination index.
    std::int32_t GetUpgradeLevel(IdleUpgrade idleUpgrade, std::int32_t world, std::int32_t zone, std::int32_t country) const;
    /// The plane level: the plain key, "plane" and the plane index (the destination is not used).
    std::int32_t GetUpgradeLevel(IdleUpgrade idleUpgrade, std::int32_t world, std::int32_t zone, std::int32_t country,
                                 std::int32_t plane) const;
    /// The station level: the plain key, "Input", "Output" or "Bus", and the station index.
    std::int32_t GetUpgradeLevel(IdleUpgrade idleUpgrade, std::int32_t world, std::int32_t zone, PartialZone zoneKind,
                                 std::int32_t secondZone) const;

    // Levels in the current world and zone.
    std::int32_t InputRateMultiplierLevel() const;
    std::int32_t ProcessingRateMultiplierLevel() const;
    std::int32_t OutputRateMultiplierLevel() const;
    std::int32_t DeliveryRateMultiplierLevel() const;
    std::int32_t Delivery2RateMultiplierLevel() const;
    /// The station level of the current security station.
    std::int32_t InputCapacity1Level() const;
    std::int32_t InputCapacity2Level() const;
    std::int32_t ProcessingCapacity1Level() const;
    std::int32_t ProcessingCapacity2Level() const;
    std::int32_t OutputCapacity1Level() const;
    std::int32_t OutputCapacity2Level() const;
    std::int32_t DeliveryCapacity1Level() const;
    std::int32_t DeliveryCapacity2Level() const;
    std::int32_t Delivery2Capacity1Level() const;
    /// The destination level of Product for the current destination, or for `country`.
    std::int32_t ProductLevel() const;
    std::int32_t GetProductLevel(std::int32_t country) const;
    /// The station level of ProductBus for bus station `busZone`.
    std::int32_t GetBusProductLevel(std::int32_t busZone) const;

    /// The modifier of an upgrade's cost, for the hard-currency discount items; NotImplementedException
    /// from Deliver2Chance on.
    static IdleModifier GetCostModifier(IdleUpgrade upgrade);
    /// The hard-currency items' factor on the upgrade's cost.
    double GetHardCurrencyCostMultiplier(IdleUpgrade upgrade);
    /// The cost multiplier for the upgrade of world node `world`; of zone node `zone`, 1.0 with fewer
    /// than two zone nodes.
    double GetWorldCostMuliplier(IdleUpgrade upgrade, std::int32_t world) const;
    double GetZoneCostMuliplier(IdleUpgrade upgrade, std::int32_t zone) const;

    /// The price of the next level: the level's cost, the destination, plane or station factor where
    /// the upgrade has one, then the hard-currency, world, zone and game factors. Never infinite: an
    /// overflow is capped at the largest finite value; a NaN factor is an ArgumentException naming it.
    /// KeyNotFoundException when the level has no node; ArgumentOutOfRangeException for a world, zone,
    /// destination, plane or station outside its list.
    double GetUpgradeCost(IdleUpgrade idleUpgrade, std::int32_t world, std::int32_t zone);
    /// The destination level and factor for Product; the plain level otherwise.
    double GetUpgradeCost(IdleUpgrade idleUpgrade, std::int32_t world, std::int32_t zone, std::int32_t country);
    /// The plane level and factor for ProcessingCapacity1; the plain level otherwise.
    double GetUpgradeCost(IdleUpgrade idleUpgrade, std::int32_t world, std::int32_t zone, std::int32_t country, std::int32_t plane);
    /// The station level, with the station factor where the upgrade has one.
    double GetUpgradeCost(IdleUpgrade idleUpgrade, std::int32_t world, std::int32_t zone, PartialZone zoneKind, std::int32_t secondZone);

    /// Buys the next level. Refused before anything changes: at the top level (InvalidOperationException
    /// "Cannot upgrade beyond the maximum level: <upgrade>: level: <level>: maximum: <maximum>"), and when
    /// the cost exceeds Currency ("Insufficient currency to upgrade: <upgrade>: have: <Currency>: require:
    /// <cost>"). Otherwise the level and the balance are both written first; then the sink and the upgrade
    /// are reported, the interstitial gate is asked, CurrencyHasChanged and UpgradeHasChangedLevel are
    /// raised. A throwing listener leaves the purchase whole: the other event is still raised and the
    /// first exception is passed on afterwards.
    void Upgrade(IdleUpgrade idleUpgrade, std::int32_t world, std::int32_t zone);
    void Upgrade(IdleUpgrade idleUpgrade, std::int32_t world, std::int32_t zone, std::int32_t country);
    void Upgrade(IdleUpgrade idleUpgrade, std::int32_t world, std::int32_t zone, std::int32_t country, std::int32_t plane);
    void Upgrade(IdleUpgrade idleUpgrade, std::int32_t world, std::int32_t zone, PartialZone zoneKind, std::int32_t secondZone);
    /// The game's free level of a station: level + 1 written, UpgradeHasChangedLevel raised; no cost,
    /// currency change, report or advert. Nothing at the top level (there is no level to give).
    void FreeUpgrade(IdleUpgrade idleUpgrade, std::int32_t world, std::int32_t zone, PartialZone zoneKind, std::int32_t secondZone);

    /// Below the top level and the cost at most Currency (equal is affordable); one form per level kind.
    bool CanUpgrade(IdleUpgrade idleUpgrade, std::int32_t world, std::int32_t zone);
    bool CanUpgrade(IdleUpgrade idleUpgrade, std::int32_t world, std::int32_t zone, std::int32_t country);
    bool CanUpgrade(IdleUpgrade idleUpgrade, std::int32_t world, std::int32_t zone, std::int32_t country, std::int32_t plane);
    bool CanUpgrade(IdleUpgrade idleUpgrade, std::int32_t world, std::int32_t zone, PartialZone zoneKind, std::int32_t secondZone);
    /// Whether any (how many) of the upgrades can be bought, by their plain levels.
    bool CanUpgrade(const std::vector<IdleUpgrade>& idleUpgrades, std::int32_t world, std::int32_t zone);
    std::int32_t GetUpgradeCount(const std::vector<IdleUpgrade>& idleUpgrades, std::int32_t world, std::int32_t zone);

    /// The display number of the plain level; of `level`, clamped to the table (world and zone unused).
    double GetUpgradeLevelDisplay(IdleUpgrade idleUpgrade, std::int32_t world, std::int32_t zone) const;
    double GetUpgradeLevelDisplay(IdleUpgrade idleUpgrade, std::int32_t world, std::int32_t zone, std::int32_t level) const;
    /// The display name of the plain level; none when its node has none.
    std::optional<std::string> GetUpgradeLevelDisplayName(IdleUpgrade idleUpgrade, std::int32_t world, std::int32_t zone) const;
    /// The localised text of "loc_idle_level_prefix_" + the upgrade's name in lower case.
    std::string GetUpgradePrefix(IdleUpgrade idleUpgrade) const;
    /// Sets `subtitle` to that text; whether a translation exists (the text differs from the key).
    bool GetUpgradeSubtitle(IdleUpgrade idleUpgrade, std::string& subtitle) const;

    /// The security, passport and bus station nodes by index; ArgumentOutOfRangeException ("zone").
    Engine::Ref<MetaDataStorageNodeIdle> GetInputZone(std::int32_t zone) const;
    Engine::Ref<MetaDataStorageNodeIdle> GetOutputZone(std::int32_t zone) const;
    Engine::Ref<MetaDataStorageNodeIdle> GetBusZone(std::int32_t zone) const;
    /// That node's unlockLevel - 1: the station is in reach once Level has reached it.
    std::int32_t GetInputZoneUnlockLevel(std::int32_t zone) const;
    std::int32_t GetOutputZoneUnlockLevel(std::int32_t zone) const;
    std::int32_t GetBusZoneUnlockLevel(std::int32_t zone) const;
    // ---- end of upgrades, levels and costs ----
    // ---- Ornaments, hard-currency items and unlock offers (IdleTemplateGameManagerOrnaments.cpp) ----
    /// (ornament id, world) and (modified upgrade, world); both compare by value.
    using OrnamentTuple = std::pair<std::string, std::int32_t>;
    using OrnamentModifyTuple = std::pair<IdleUpgrade, std::int32_t>;
    /// The longest unlock block time taken from the experiment variable, in seconds (a week).
    static constexpr double MaximumUnlocksBlockTime = 7.0 * 86'400.0;

    static OrnamentTuple GetOrnamentTuple(const std::string& id, std::int32_t world) { return {id, world}; }
    static OrnamentModifyTuple GetOrnamentModifyTuple(IdleUpgrade upgrade, std::int32_t world) { return {upgrade, world}; }
    /// The (id, world) pair of every ornament node, in authored order.
    std::vector<OrnamentTuple> OrnamentList() const;
    /// KeyNotFoundException for a pair with no ornament.
    Engine::Ref<MetaDataStorageIdleOrnament> GetOrnament(const std::string& id, std::int32_t world) const;
    /// The saved level, read within [0, GetMaximumOrnamentUpgradeLevel] so a damaged or older save
    /// never indexes past the table.
    std::int32_t GetOrnamentLevel(const std::string& id, std::int32_t world) const;
    /// Price of the step from the current level; InvalidOperationException for an ornament without levels.
    double GetOrnamentUpgradeCost(const std::string& id, std::int32_t world) const;
    /// The upgrade list's length - 1.
    std::int32_t GetMaximumOrnamentUpgradeLevel(const std::string& id, std::int32_t world) const;
    bool GetOrnamentUnlocked(const std::string& id, std::int32_t world) const;
    std::int32_t GetOrnamentUnlockLevel(const std::string& id, std::int32_t world) const;
    /// false at the highest level; otherwise the cost <= Currency.
    bool CanUpgradeOrnament(const std::string& id, std::int32_t world);
    /// Buys the next level with soft currency. Refused before anything changes at the highest level
    /// and when Currency cannot pay (RequireCurrency's message).
    void UpgradeOrnament(const std::string& id, std::int32_t world);
    /// The product of the factors of every ornament of (upgrade, world) at its level; 1.0 for none.
    double GetOrnamentMultiplier(IdleUpgrade upgrade, std::int32_t world) const;

    /// The saved level, read within [0, the item's GetMaximumUpgrades - 1].
    std::int32_t GetHardCurrencyItemLevel(const Engine::Ref<MetaDataStorageIdleHardCurrencyItem>& item) const;
    /// Gem price of the step from the current level; InvalidOperationException for an item without levels.
    double GetHardCurrencyItemUpgradeCost(const Engine::Ref<MetaDataStorageIdleHardCurrencyItem>& item) const;
    /// Buys the next level with hard currency; "Cannot afford this upgrade" when HardCurrency cannot pay
    /// and a refusal at the highest level, both before anything changes. Level and balance are both
    /// written before the events are raised.
    void UpgradeHardCurrencyItem(const Engine::Ref<MetaDataStorageIdleHardCurrencyItem>& item);
    /// The factors of the first item whose first target and the first whose second target match the
    /// query, multiplied (1.0 for no match; one item matching twice counts twice).
    double GetHardCurrencyMultiplier(IdleUpgrade upgrade) const;
    double GetHardCurrencyMultiplier(IdleModifier modifier) const;
    /// Matches targets that hold neither an upgrade nor a modifier.
    double GetHardCurrencyMultiplier(const std::string& identifier) const;
    /// The same two items' offsets added (0 for no match).
    std::int32_t GetHardCurrencyOffset(IdleUpgrade upgrade) const;
    double GetHardCurrencyOffset(const std::string& identifier) const;

    /// Epoch second before which no unlock offer is made ("IdleGameManager_UnlocksUnblock").
    std::int32_t UnlocksUnblockTime() const;
    void SetUnlocksUnblockTime(std::int32_t value);
    /// The end of the last offer's lockout; one key for every offer, so the argument is not used.
    std::int32_t GetUnlocksLockoutEndTime(const Engine::Ref<MetaDataStorageIdleUnlocks>& unlocks) const;
    /// now + the offer's lockout.
    void SetUnlocksLockoutEndTime(const Engine::Ref<MetaDataStorageIdleUnlocks>& unlocks);
    /// Ornament offers always; world offers while a world's unlock level is above Level.
    bool GetUnlocksAvailable(const Engine::Ref<MetaDataStorageIdleUnlocks>& unlocks) const;
    /// Picks the offer the main menu may show now, starting at a random offer; false with none.
    bool GetUnlocks(Engine::Ref<MetaDataStorageIdleUnlocks>& unlocks);
    /// The unlock block time of the experiment, in [0, MaximumUnlocksBlockTime]; NaN gives the default.
    double UnlocksBlockTime() const;
    // ---- end of ornaments, hard-currency items and unlock offers ----
    // ---- Experience, levels, level-up and bank rewards (IdleTemplateGameManagerLevels.cpp) ----
    // Level n uses level node n: its xp fills the bar towards level n + 1 and its reward pays that
    // level-up. A level-up writes the level and clears the bar before anyone hears of it; its reward
    // is a deferred change (saved in the deferred balance at once) that the caller releases. Every
    // refusal ("Level up is not available", "Bank collect is not available") comes before any change.

    /// Experience towards the next level ("IdleGameManager_XP", default 0).
    std::int32_t Xp() const;
    /// Stores min(value, LevelUpXp); PlayerHasGainedXp(old, new) when it grew. With a bank, a full bar
    /// levels up at once with no reward.
    void SetXp(std::int32_t value);
    /// The player level ("IdleGameManager_Level"), read within [0, MaximumLevel] so a damaged save
    /// never indexes outside the level table. The player sees Level + 1.
    std::int32_t Level() const;
    /// Debug level, counted from 1: Level + 1. The setter stores value - 1 (within the table), empties
    /// the bar and then fills it, so the new level's level-up is available at once.
    std::int32_t SetLevel() const;
    void SetLevel(std::int32_t value);
    /// The xp of the current level's node; 0 without level nodes.
    std::int32_t LevelUpXp() const;
    /// Below the top level with a full bar.
    bool LevelUpAvailable() const;
    /// Xp / LevelUpXp within [0, 1]; 0 when LevelUpXp is 0.
    float LevelUpProgress() const;
    /// Twice the current level's reward, or twice Yield x the globals' levelUpValueTime when the
    /// node's reward is not positive; finite (capped); 0 without level nodes.
    double LevelUpReward();
    /// The level-up itself (see above). Refused while a level-up through an advert is still pending.
    DeferredChangePointer LevelUp(double reward);
    DeferredChangePointer LevelUpSkipped();
    /// LevelUp(LevelUpReward x multiplier), then the "LevelUpBonus" report.
    DeferredChangePointer LevelUpMultiplied(double multiplier);
    /// The level-up without a dialog choice: the interstitial gate is asked, then the reward is
    /// released at once and `completion` runs (when given).
    void LevelUp(Engine::Action<> completion);
    /// Through the rewarded placement "level_up": watched pays LevelUpAdvertMultiplier, anything else
    /// the plain reward; onComplete(watched, change) with the change unreleased. One at a time: a
    /// second call while the first waits for its placement is refused. A level-up that is no longer
    /// available when the placement answers hands (false, null).
    void LevelUpAdvert(Engine::Action<bool, DeferredChangePointer> onComplete);
    /// Paid with LevelUpHardCurrencyCost gems for LevelUpHardCurrencyMultiplier; refused when the gems
    /// do not cover the cost. A level-up that is no longer payable once an interstitial has ended takes
    /// nothing and hands null.
    void LevelUpHardCurrency(Engine::Action<DeferredChangePointer> onComplete);
    bool LevelUpAdvertAvailable();
    double LevelUpAdvertMultiplier() const;
    double LevelUpHardCurrencyMultiplier() const;
    double LevelUpHardCurrencyCost() const;

    /// SupportsBank and a positive bank balance.
    bool BankCollectAvailable();
    /// A deferred change of BankCurrency x multiplier; the bank is emptied and "BankCollect" reported.
    DeferredChangePointer BankCollect(double multiplier);
    /// The interstitial gate is asked, then completion(BankCollect(1.0)); nothing is collected without
    /// a completion, since no one would hand the change to the player.
    void BankCollect(Engine::Action<DeferredChangePointer> completion);
    /// Through the rewarded placement "bank_collect": watched pays BankCollectAdvertMultiplier.
    void BankCollectAdvert(Engine::Action<bool, DeferredChangePointer> onComplete);
    bool BankCollectAdvertAvailable();
    double BankCollectAdvertMultiplier() const;
    // ---- end of experience, levels, level-up and bank rewards ----
    // ---- Production credit and the product batch (IdleTemplateGameManagerProduction.cpp) ----
    // Every credit goes to the bank when the game has one, else to Currency, grants experience and
    // joins the product batch that LogAccumulatedProduct reports. A negative count is refused and a
    // credit that is not a number is refused by the balance, both before anything changes.

    /// `count` boardings of destination `country` in zone `zone`; ProductHasProcessed(count, value of
    /// one product, reference).
    void ProcessProduct(std::int32_t count, const Engine::Value& reference, std::int32_t zone, std::int32_t country);
    /// `count` bus passengers of bus station `busZone`.
    void ProcessBusProduct(std::int32_t busZone, std::int32_t count, const Engine::Value& reference, std::int32_t zone);
    /// One product of exactly `value`, without multipliers. A double, so that a bag's worth late in
    /// the game is paid in full rather than wrapped through a 32-bit integer.
    void ProcessProduct(double value, const Engine::Value& reference);
    /// `count` gems, reported as the "Earn" source "ProcessGem"; not part of the batch.
    void ProcessGem(std::int32_t count, const Engine::Value& reference);
    /// Adds to the batch without crediting anything.
    void AccumulateProduct(std::int32_t count, double amount);
    /// A production cycle completed; the game's hook, nothing here.
    virtual void CompleteCycle();
    // ---- end of production credit and the product batch ----
    // ---- Rates, capacities, volumes and product value (IdleTemplateGameManagerRates.cpp) ----
    // Each answer is an authored value at the player's level of its upgrade times the factors of the
    // world, zone, hard-currency items, ornaments and the game's hooks, computed afresh on every call.
    // No answer is infinite or NaN: a product past the finite range is capped at the largest finite
    // value, a NaN factor is an ArgumentException naming it, and a division never divides by 0.

    /// The authored rate at the level of the upgrade (station level for the lane upgrades) in world
    /// and zone, times the factors. InputRate and OutputRate are durations, so the hard-currency factor
    /// divides them (a factor of 0 or less counts as 1); the others multiply it. A level without a rate
    /// answers the largest finite value without any factor. InvalidOperationException "Cannot get the
    /// rate multiplier for: <upgrade>" for an upgrade without a world rate multiplier.
    double GetRate(IdleUpgrade rateIdleUpgrade, std::int32_t world, std::int32_t zone);
    /// The authored capacity + the game's modifier + the items' offset, summed in 64 bits and kept in
    /// the 32-bit range; 2147483647 for a level without a capacity. ProcessingCapacity1 follows the
    /// highest seat level of the planes (the plain level without planes).
    std::int32_t GetCapacity(IdleUpgrade capacityIdleUpgrade, std::int32_t world, std::int32_t zone);
    /// The smaller of the two capacities.
    std::int32_t GetCapacity(IdleUpgrade capacity1IdleUpgrade, IdleUpgrade capacity2IdleUpgrade, std::int32_t world, std::int32_t zone);
    std::int32_t GetHardCurrencyCapacityOffset(IdleUpgrade upgrade) const { return GetHardCurrencyOffset(upgrade); }
    /// Rate x capacity 1 (capacity 2 is not used): ProcessingRate counts as 1.0 and its capacity gets 5
    /// more; Delivery2Rate gives 1 / (rate x 3.0) with a capacity of 1. A rate of 0 or less gives 0.
    double GetVolume(IdleUpgrade rateIdleUpgrade, IdleUpgrade capacity1IdleUpgrade, IdleUpgrade capacity2IdleUpgrade, std::int32_t world,
                     std::int32_t zone);

    /// One boarding passenger to destination `country`: the value at its destination level (current
    /// World and Zone) x the destination factor x the items, world, zone, game and ornament factors x
    /// 2.0. ArgumentOutOfRangeException ("country", "level") outside the lists.
    double GetProductValue(std::int32_t zone, std::int32_t country);
    /// One bus passenger of bus station `busZone` (station level), the same factors; ("busZone", "level").
    double GetBusProductValue(std::int32_t zone, std::int32_t busZone);
    /// The current destination's value without the destination factor and without the factor 2.0.
    double GetProductValue(std::int32_t zone);

    /// Soft currency per production cycle: with fewer than two zone nodes destination 0's value x the
    /// processing volume; else the sum over the unlocked zones, plus each zone's bus term once its bus
    /// station is in reach (a zone without a bus station has none).
    double Yield();
    /// The first bus station's term; 0 while it is out of reach or there is none.
    double BusYield();
    double GetYield(std::int32_t zone);
    double GetBusYield(std::int32_t zone);
    /// Yield x the opportunity's multiplier; ArgumentNullException without one.
    double GetRewardAmount(const Engine::Ref<MetaDataStorageIdleRewardOpportunity>& opportunity);

    /// The modifier node's multipliers for the upgrade (the rate, value and cost columns of the world
    /// and zone nodes); InvalidOperationException "Cannot get the rate (value, cost) multiplier for:
    /// <upgrade>" for an upgrade without one; ArgumentNullException without a node.
    static double GetModifierRateMuliplier(IdleUpgrade upgrade, const Engine::Ref<MetaDataStorageIdleModifier>& modifier);
    static double GetModifierValueMuliplier(IdleUpgrade upgrade, const Engine::Ref<MetaDataStorageIdleModifier>& modifier);
    static double GetModifierCostMuliplier(IdleUpgrade upgrade, const Engine::Ref<MetaDataStorageIdleModifier>& modifier);
    /// World node `world`'s multipliers; ArgumentOutOfRangeException ("world") outside the list.
    double GetWorldRateMuliplier(IdleUpgrade upgrade, std::int32_t world) const;
    double GetWorldValueMuliplier(IdleUpgrade upgrade, std::int32_t world) const;
    /// Zone node `zone`'s multipliers; 1.0 without reading any zone when there are fewer than two zone nodes.
    double GetZoneRateMuliplier(IdleUpgrade upgrade, std::int32_t zone) const;
    double GetZoneValueMuliplier(IdleUpgrade upgrade, std::int32_t zone) const;
    /// false with no node when there are fewer than two zone nodes; else true with node `zone`.
    bool GetZone(std::int32_t zone, Engine::Ref<MetaDataStorageIdleZone>& node) const;
    /// More than one zone node.
    bool HasZones() const;

    /// Product -> ProductValue, ProductBus -> ProductBusValue; NotImplementedException for the others.
    static IdleModifier GetValueModifier(IdleUpgrade upgrade);
    double GetHardCurrencyValueMultiplier(IdleUpgrade upgrade) const { return GetHardCurrencyMultiplier(GetValueModifier(upgrade)); }
    double GetHardCurrencyRateMultiplier(IdleUpgrade upgrade) const { return GetHardCurrencyMultiplier(upgrade); }
    /// right when right < left, else left.
    static double Minimum(double left, double right) { return right < left ? right : left; }
    /// The active Speed boost's multiplier; 1.0 when none is active.
    double SpeedBoostMultiplier() const;

    // For the current World and Zone.
    double InputRateMultiplier();
    double ProcessingRateMultiplier();
    double OutputRateMultiplier();
    double DeliveryRateMultiplier();
    double Delivery2RateMultiplier();
    std::int32_t InputCapacity1();
    std::int32_t InputCapacity2();
    std::int32_t ProcessingCapacity1();
    std::int32_t ProcessingCapacity2();
    std::int32_t OutputCapacity1();
    std::int32_t OutputCapacity2();
    std::int32_t DeliveryCapacity1();
    std::int32_t DeliveryCapacity2();
    std::int32_t Delivery2Capacity1();
    /// Rate x capacity 1 in zone 0, or in the given zone.
    double InputVolume() { return GetInputVolume(0); }
    double OutputVolume() { return GetOutputVolume(0); }
    double DeliveryVolume() { return GetDeliveryVolume(0); }
    double GetInputVolume(std::int32_t zone);
    double GetOutputVolume(std::int32_t zone);
    double GetDeliveryVolume(std::int32_t zone);
    /// The processing volume (capacity + 5) in zone 0, or in the given zone.
    double ProcessingVolume() { return GetProcessingVolume(0); }
    double Volume() { return GetProcessingVolume(0); }
    double GetProcessingVolume(std::int32_t zone);
    double GetVolume(std::int32_t zone) { return GetProcessingVolume(zone); }
    /// 1 / (Delivery2Rate x 3.0) in the given zone.
    double GetDelivery2Volume(std::int32_t zone);
    double ProductValue() { return GetProductValue(zone, country); }
    double ProductBusValue() { return GetBusProductValue(zone, busZone); }
    // ---- end of rates, capacities, volumes and product value ----
    // ---- Opportunities and save-key migration (IdleTemplateGameManagerOpportunities.cpp,
    // IdleTemplateGameManagerMigration.cpp) ----
    /// The timed opportunities; empty before OnRegister.
    Engine::Ref<IdleTemplateOpportunityManager> OpportunityManager() const { return opportunityManager; }
    /// Serves the rewarded placement for an opportunity (reason Opportunity). A completion or a
    /// cancellation first records OpportunityShownTime (real epoch seconds), then runs `complete` or
    /// `cancelled`; a failure goes to `failed`. Answers whether the placement will answer.
    bool ShowOpportunityAdvert(Engine::Action<> complete, Engine::Action<> cancelled, Engine::Action<std::string> failed,
                               const std::string& placement);

    // Older key forms, read and deleted only by PatchPreferences. Without useWorldId world 0 had no
    // suffix and any other world "_" + w; with it the suffix is the world node's id, as now.
    std::string GetKeySuffixLegacy(std::int32_t world) const;
    std::string GetWorldKeyLegacy(const std::string& id, std::int32_t world) const;
    /// GetWorldKeyLegacy(id, world), then "_" + zone only for a zone above 0.
    std::string GetWorldZoneKeyLegacy(const std::string& id, std::int32_t world, std::int32_t zone) const;
    std::string GetCurrencyKeyLegacy(std::int32_t world) const;
    std::string GetDeferredCurrencyKeyLegacy(std::int32_t world) const;
    std::string GetBankCurrencyKeyLegacy(std::int32_t world) const;
    /// The keys under which the balances were once saved as text, with the current suffix.
    std::string GetInvalidCurrencyKey(std::int32_t world) const;
    std::string GetInvalidDeferredCurrencyKey(std::int32_t world) const;
    std::string GetInvalidBankCurrencyKey(std::int32_t world) const;
    std::string GetZoneUnlockedKeyLegacy(std::int32_t zone, std::int32_t world) const;
    std::string GetOrnamentLevelKeyLegacy(const std::string& id, std::int32_t world) const;
    std::string GetUpgradeLevelKeyLegacy(IdleUpgrade upgrade, std::int32_t world, std::int32_t zone) const;
    /// The key's text parsed in the device's number format: the number (0 for NaN or an infinity), or
    /// `defaultValue` when the text does not parse. A key that holds a number rather than text is
    /// read as that number.
    double GetInvalidDouble(const std::string& key, double defaultValue);
    /// Moves the older key forms to the current keys and deletes them, then saves at once (see
    /// IdleTemplateGameManagerMigration.cpp). Run by SetupData unless PreferencesPatchMode is None.
    void PatchPreferences();

    // ---- Advert, opportunity, menu, settings and text hooks (IdleTemplateGameManagerHooks.cpp) ----
    /// The game's menus, as their titles are keyed.
    enum class Menu : std::int32_t { SECURITY = 0, PASSPORT = 1, BAGGAGE = 2, PLANES = 3, DESTINATIONS = 4, WORLDS = 5, BUSES = 6 };
    class ScreenCoveredHandle;
    /// What InitialiseRateApp hands the app-rating prompt.
    struct RateAppConfiguration {
        std::string storeAddress;
        std::string title;
        std::string message;
        std::string rateButton;
        std::string postponeButton;
        /// None when its text is empty: the prompt then has no reject button.
        std::optional<std::string> rejectButton;
        std::int32_t minimumSessionCount = 0;
        std::int32_t minimumCustomEventCount = 0;
        std::int32_t secondsAfterInstall = 0;
        std::int32_t secondsAfterLaunch = 0;
        std::int32_t postponeCooldownSeconds = 0;
        bool requiresInternetConnection = true;
        bool debugMode = false;
        bool nativeStoreReview = false;
        bool customAlertAdapter = false;
    };

    /// The advert gate's CanShowVideoReward("offline_earnings").
    bool OfflineEarningsAdvertAvailable();
    /// false before the main menu has loaded or while the UI manager blocks input; else the menu's own answer.
    bool OpenMenu(MenuState menuState);
    /// The main menu's CloseGeneric; nothing before it has loaded.
    void CloseGenericMenu();
    /// Every tab node; the upgrade of every bottom (first side, second side) button node, in authored order.
    std::vector<Engine::Ref<MetaDataStorageIdleTab>> TabList() const;
    std::vector<IdleUpgrade> BottomButtonList() const;
    std::vector<IdleUpgrade> UpgradeButton1List() const;
    std::vector<IdleUpgrade> UpgradeButton2List() const;
    bool UsingBusSide() const { return true; }

    /// A new handle held by a panel that covers the whole screen: the first open handle raises
    /// UiHasCoveredScreen(true), disposing the last open one UiHasCoveredScreen(false).
    std::unique_ptr<ScreenCoveredHandle> SetScreenCovered();
    /// The open handles of the process.
    static std::int32_t ScreenCoveredCount();

    /// Configures the app-rating prompt once (see RateAppSettings).
    void InitialiseRateApp();
    /// What the prompt was configured with; none before InitialiseRateApp.
    const std::optional<RateAppConfiguration>& RateAppSettings() const { return rateAppSettings; }
    /// true at most once per local day, never on the day of the first launch.
    bool AllowReview();
    void ReviewSeenToday();
    /// "IdleGameManager_ReviewLastSeenDay" (default FirstLaunchDay).
    std::int32_t ReviewLastSeenDay() const;
    void SetReviewLastSeenDay(std::int32_t day);

    /// Localised texts; a key without a translation answers the key itself.
    std::string GetMenuTranslate(Menu menu) const;
    std::string GetMenuTranslate(const std::string& menu) const;
    std::string GetMenuTranslateTitle(const std::string& menu) const;
    std::string GetTitleTranslate(const std::string& s) const;
    std::string GetWorldTranslate(const std::string& id) const;
    std::string TranslateLocal(const std::string& key) const;
    /// The first character and every one after a white-space character upper case, all others lower
    /// case (ASCII letters; other bytes are kept).
    static std::string SetToTitleCase(const std::string& s);
    // ---- end of advert, opportunity, menu, settings and text hooks ----
    // ---- Worlds and zones (IdleTemplateGameManagerWorlds.cpp) ----
    // A world is a whole airport with its own balances, levels, zones and ornaments; a zone is a part
    // of a world unlocked with soft currency. The selected world is saved; the zone (Zone) is not. Every
    // refusal comes before anything is written.

    std::int32_t WorldCount() const { return static_cast<std::int32_t>(WorldList().size()); }
    std::int32_t ZoneCount() const { return static_cast<std::int32_t>(ZoneList().size()); }
    /// Level >= the world node's unlockLevel; ArgumentOutOfRangeException ("world") outside the list.
    bool GetWorldUnlocked(std::int32_t world) const;
    std::int32_t GetWorldUnlockLevel(std::int32_t world) const;
    std::string GetWorldCurrencyPrefix(std::int32_t world) const;
    double GetStartingCurrency(std::int32_t world) const;
    /// "IdleGameManager_WorldActivated_" + w (default false).
    bool GetWorldActivated(std::int32_t world) const;
    /// Worlds unlocked, never activated and without any saved soft currency: reached but never entered.
    std::int32_t UnusedWorldCount() const;
    /// Saves the world (the menu offers only unlocked ones; a locked one reads back as world 0), drops
    /// the per-world caches, marks World activated, raises WorldHasChanged(old, World) and reports it.
    /// ArgumentOutOfRangeException ("world") outside the world list, before anything is written.
    void SelectWorld(std::int32_t world);
    /// Zone 0 always; any other zone once its unlocked (activated) flag is saved in the current World.
    bool GetZoneUnlocked(std::int32_t zone) const;
    bool GetZoneActivated(std::int32_t zone) const;
    /// Zones above 0 unlocked and not activated.
    std::int32_t UnusedZoneCount() const;
    /// The zone node's unlockLevel and cost; ArgumentOutOfRangeException ("zone") outside the list.
    std::int32_t GetZoneUnlockLevel(std::int32_t zone) const;
    double GetZoneUnlockCost(std::int32_t zone) const;
    /// Level reaches the zone's unlockLevel and the previous zone is unlocked; unless ignoreCost, Currency
    /// also covers the cost. InvalidOperationException "Zone zero is implicitly unlocked" for zone 0.
    bool CanUnlockZone(std::int32_t zone, bool ignoreCost);
    /// Pays the zone's cost and saves its unlocked flag. Refused when it is already unlocked ("Zone <z>
    /// is already unlocked") or Currency cannot pay ("Insufficient currency to unlock zone: <z>: have:
    /// <Currency>: require: <cost>"). CurrencyHasChanged, then ZoneHasUnlocked(zone).
    void UnlockZone(std::int32_t zone);
    /// Makes an unlocked zone current and activated; ZoneHasChanged(old, zone). "Zone <z> is not
    /// unlocked" otherwise.
    void SelectZone(std::int32_t zone);
    // ---- end of worlds and zones ----
    // ---- Offline earnings (IdleTemplateGameManagerOffline.cpp) ----
    // Coming online pays the absence since OfflineTime (written at every pause), at most
    // MaximumOfflineTime seconds, as a deferred change: a short absence is credited at once, a longer one
    // goes to the offline dialog through OfflineHasEnded. The device's clock decides: a clock set back
    // pays nothing, one set far forward pays the cap. An absence is paid once.

    /// The saved epoch second of the last pause; the current one when none is saved.
    std::int32_t OfflineTime() const;
    /// The globals' tuning.
    float CycleTime() const;
    float BusCycleTime() const;
    /// The cap of a counted absence: the globals' maximumManagedOfflineTime.
    std::int32_t MaximumOfflineTime() const;
    std::int32_t MaximumManagedOfflineTime() const;
    double OfflineAdvertMultiplier() const;
    double OfflineHardCurrencyMultiplier() const;
    double OfflineHardCurrencyCost() const;
    /// (Yield x duration / cycleTime + BusYield x duration / cycleBusTime) x the opportunity manager's
    /// offline factor. A cycle time of 0 or less (or not a number) makes its term 0 and logs a data
    /// error; the answer is finite and never negative for a positive duration; 0 for duration <= 0.
    double GetOfflineReward(std::int32_t duration);
    /// The earnings coming online now would pay, without creating a change; false with 0 when none.
    bool GetManagedOfflineReward(double& reward);
    double MaximumOfflineReward();
    double MaximumManagedOfflineReward();
    /// Through the rewarded placement "offline_earnings": watched links a bonus of amount x
    /// (OfflineAdvertMultiplier - 1) to `reward` and hands (true, bonus); otherwise (false, reward).
    /// ArgumentNullException without a reward.
    void OfflineRewardAdvert(const DeferredChangePointer& reward, Engine::Action<bool, DeferredChangePointer> onComplete);
    /// Pays OfflineHardCurrencyCost gems for a bonus of amount x (OfflineHardCurrencyMultiplier - 1)
    /// linked to `reward`. Refused before anything changes: "Not enough hard currency", and "The offline
    /// reward has already been released" for a reward with nothing left to multiply. A bonus
    /// that is not a number is refused before the gems are taken.
    void OfflineRewardHardCurrency(const DeferredChangePointer& reward, Engine::Action<DeferredChangePointer> onSuccess);
    // ---- end of offline earnings ----

protected:
    /// The deferred and bank balances are written by the economy only (same rules as SetCurrency;
    /// the deferred balance raises no event, the bank raises BankCurrencyHasChanged).
    void SetDeferredCurrency(double value);
    void SetBankCurrency(double value);

    /// Builds the upgrade tables from the economy data (nothing without data); run by OnInitialise.
    void SetupData();

    // ---- Lifecycle hooks (see the top of this header) ----
    void OnInitialise() override;
    void OnRegister() override;
    void OnShutdown() override;
    void OnLoadSceneAssets(const std::shared_ptr<Kestrune::AssetManagement::IAssetManagerHandle>& parentHandle) override;
    void OnPause(bool paused) override;

    /// Fails with InvalidOperationException "Insufficient currency to <action>: <item>: have:
    /// <Currency>: require: <cost>" when cost > Currency, before anything changes; a NaN cost is an
    /// ArgumentException naming it. Every spending operation asks this first.
    void RequireCurrency(const std::string& action, const std::string& item, double cost);

    /// Loads the main menu panel "uiscene_idle" through the UI manager under the parent handle and
    /// hands it to MainMenuLoaded; without a UI manager there is no menu. A failed load is logged and
    /// leaves the economy without a menu. The one seam for the panel: a test may override it.
    virtual void LoadMainMenuPanel(const std::shared_ptr<Kestrune::AssetManagement::IAssetManagerHandle>& parentHandle);
    /// Keeps the loaded panel and sets it up with this manager.
    void MainMenuLoaded(const std::shared_ptr<MainMenuPanel>& panel);

    /// The opportunity manager's check; nothing while there is none.
    void CheckOpportunities();
    /// Coming online after an absence: pays it (see GetOfflineReward) and reports the "Offline" source.
    virtual void Online();
    /// The offline reward of an absence of `duration` seconds: GetOfflineReward.
    virtual double OfflineReward(std::int32_t duration);
    /// The base manager's rewarded-video availability, passed on for the placements "bank_collect",
    /// "level_up" and "offline_earnings" in this order: false at once; true at once unless the
    /// placement is capped, else when the cap lifts with a rewarded advert at hand.
    virtual void OnVideoRewardAvailabilityChange(bool available);
    /// The opportunity manager's offer-activated and completion events, turned into the economy's
    /// boost and multiplier events (a boost's start or end, then for Speed the speed-boost event).
    virtual void OnOpportunityOfferActivated(Engine::Ref<MetaDataStorageIdleOpportunity> opportunity);
    virtual void OnOpportunityOfferComplete(Engine::Ref<MetaDataStorageIdleOpportunity> opportunity);

    /// The template save game; InvalidOperationException ("The economy has no save game") without one.
    Kestrune::SaveGameManager& SaveGame() const;

    std::shared_ptr<MainMenuPanel> mainMenuPanel;
    /// Products and soft currency credited since the last product report.
    std::int32_t accumulatedProduct = 0;
    double accumulatedCurrency = 0;
    /// Acquired in OnRegister, so it enters the manager map after this manager.
    Engine::Ref<IdleTemplateOpportunityManager> opportunityManager;
    double opportunityShownTime = 0;
    std::int32_t onlineTime = 0;

    // ---- Upgrades, levels and costs (IdleTemplateGameManagerUpgrades.cpp) ----
    /// How a level is addressed: the form decides the key; the index is the destination, plane or station.
    enum class LevelForm { Plain, Destination, Plane, Station };
    struct LevelAddress {
        IdleUpgrade upgrade;
        std::int32_t world;
        std::int32_t zone;
        LevelForm form = LevelForm::Plain;
        std::int32_t index = 0;
        PartialZone zoneKind = PartialZone::INPUT;
    };
    /// The address's key and its clamped level.
    std::string AddressKey(const LevelAddress& address) const;
    std::int32_t ReadLevel(const LevelAddress& address) const;
    /// The next level's price at `level` of the address; the extra factor is the one of the address's
    /// form and upgrade (none for Plain).
    double CostAt(const LevelAddress& address, std::int32_t level);
    /// The form that prices a purchase of `form`: the destination and plane forms only for the upgrade
    /// with that factor (Product, ProcessingCapacity1); the plain level for any other.
    static LevelForm CostForm(LevelForm form, IdleUpgrade upgrade);
    /// The purchase at the address's level, priced by `costAddress` (see GetUpgradeCost's forms).
    void Purchase(const LevelAddress& address, const LevelAddress& costAddress);
    bool CanPurchase(const LevelAddress& address, const LevelAddress& costAddress);
    /// The station node of a kind; ArgumentOutOfRangeException ("secondZone") outside its list.
    Engine::Ref<MetaDataStorageNodeIdle> GetStationNode(PartialZone zoneKind, std::int32_t index) const;
    /// ArgumentOutOfRangeException ("zone") outside the zone list (zone 0 when there is none).
    void CheckZone(std::int32_t zone) const;
    // ---- end of upgrades, levels and costs ----
    // ---- Ornaments, hard-currency items and unlock offers ----
    /// Builds the ornament maps once; the lookups call it, so an economy read before set-up still
    /// finds them. ArgumentException when two ornaments share an (id, world) pair.
    void SetupOrnaments() const;
    /// The first offer GetUnlocks tries: uniform in [0, count).
    virtual std::int32_t UnlocksRandomStart(std::int32_t count);
    // ---- end of ornaments, hard-currency items and unlock offers ----
    // ---- Experience, levels and production ----
    /// The opportunity manager's product multiplier (the accepted timed multiplier times the income
    /// boost) and whole experience multiplier; 1 without an opportunity manager or a running one.
    virtual double OpportunityProductMultiplier();
    virtual std::int32_t OpportunityXpMultiplier();
    // ---- end of experience, levels and production ----
    // ---- Save-key migration (IdleTemplateGameManagerMigration.cpp) ----
    /// Each moves an older key to its current key when the two differ and the older key exists, then
    /// deletes the older key. A current key that existed before the migration keeps its value: a
    /// value written by this version is never replaced by an older one.
    void PatchInteger(const std::string& olderKey, const std::string& currentKey);
    void PatchBoolean(const std::string& olderKey, const std::string& currentKey);
    /// The older key's number (GetInvalidDouble); text that does not parse moves nothing.
    void PatchInvalidDouble(const std::string& olderKey, const std::string& currentKey);
    /// Whether a move may write the current key: it is absent, or this run's migration wrote it.
    bool MayPatch(const std::string& currentKey);
    /// The current keys the running migration has written.
    std::vector<std::string> patchedKeys;
    // ---- Advert, opportunity, menu, settings and text hooks ----
    /// Forgets the pending cap callbacks and the screen-covered handles; run by OnShutdown.
    void ShutdownHooks();
    // ---- end of advert, opportunity, menu, settings and text hooks ----
    // ---- Offline earnings ----
    /// The absence coming online at `now` pays for: now - OfflineTime within [0, MaximumOfflineTime];
    /// 0 when that absence began before the last coming online (already paid, or no pause since).
    std::int32_t OfflineDuration(std::int32_t now) const;
    // ---- end of offline earnings ----

private:
    friend class DeferredCurrencyChange;

    /// A cached balance: the value and, for per-world balances, the world it was read in.
    struct Cache {
        std::optional<double> value;
        std::int32_t world = 0;
    };
    /// The cache's value when it belongs to `world` (or to any world when `perWorld` is false).
    static std::optional<double> Cached(const Cache& cache, bool perWorld, std::int32_t world);
    double ReadBalance(Cache& cache, bool perWorld, const std::string& key, double defaultValue);
    /// Returns the old value and whether it changed; writes the key when it did.
    bool WriteBalance(Cache& cache, bool perWorld, const std::string& key, double value, double& old);
    /// Adds to the deferred balance of `world` (the current world through the setter).
    void AddDeferred(std::int32_t world, double amount);
    /// Moves `amount` from the deferred balance of `world` into its soft currency.
    void ReleaseDeferred(std::int32_t world, double amount);
    template <typename T>
    std::vector<Engine::Ref<T>> Nodes() const;
    /// Handlers held so the exact subscriptions can be removed at shutdown.
    void SubscribeOpportunityManager();
    void UnsubscribeOpportunityManager();

    IdleUpgradeTables upgradeTables;
    Cache currency;
    Cache deferredCurrency;
    Cache bankCurrency;
    Cache hardCurrency;

    Engine::Event<double, double> currencyHasChanged;
    Engine::Event<double, double> hardCurrencyHasChanged;
    Engine::Event<double, double> bankCurrencyHasChanged;
    Engine::Event<IdleUpgrade, std::int32_t> upgradeHasChangedLevel;
    Engine::Event<Engine::Ref<MetaDataStorageIdleHardCurrencyItem>, std::int32_t> hardCurrencyItemHasChangedLevel;
    Engine::Event<std::int32_t, std::int32_t> worldHasChanged;
    Engine::Event<std::int32_t> zoneHasUnlocked;
    Engine::Event<std::int32_t, std::int32_t> zoneHasChanged;
    Engine::Event<> gameModifierHasChanged;
    Engine::Event<std::int32_t, double, Engine::Value> productHasProcessed;
    Engine::Event<std::int32_t, double, Engine::Value> gemHasProcessed;
    Engine::Event<MetaDataStorageIdleBoostOpportunity::Type> boostHasStarted;
    Engine::Event<MetaDataStorageIdleBoostOpportunity::Type> boostHasEnded;
    Engine::Event<double> speedBoostHasStarted;
    Engine::Event<> speedBoostHasEnded;
    Engine::Event<> multiplierHasStarted;
    Engine::Event<> multiplierHasEnded;
    Engine::Event<MetaDataStorageIdleRewardOpportunity::Type, DeferredChangePointer> rewardHasTriggered;
    Engine::Event<std::int32_t, std::int32_t> playerHasGainedXp;
    Engine::Event<std::int32_t> playerHasLevelledUp;
    Engine::Event<std::int32_t> worldHasBecomeAvailable;
    Engine::Event<std::pair<std::string, std::int32_t>, std::int32_t> ornamentLevelHasChanged;
    Engine::Event<std::int32_t, DeferredChangePointer> offlineHasEnded;
    Engine::Event<bool> uiHasCoveredScreen;
    Engine::Event<bool> bankCollectAvailabilityHasChanged;
    Engine::Event<bool> levelUpAvailabilityHasChanged;
    Engine::Event<bool> offlineEarningsAvailabilityHasChanged;
    Engine::Event<> currentMenuStateHasChanged;
    Engine::Event<Engine::Ref<MetaDataStorageIdleTab>> tabHasChanged;

    std::int32_t zone = 0;
    std::int32_t inputZone = 0;
    std::int32_t outputZone = 0;
    std::int32_t busZone = 0;
    std::int32_t country = 0;
    std::int32_t plane = 0;

    bool subscribedToOpportunities = false;
    bool subscribedToVideoRewards = false;
    bool sceneStarted = false;

    // ---- Upgrades, levels and costs ----
    /// Writes a balance without raising its event; the purchase raises it once everything is written.
    bool WriteCurrencySilently(double value, double& old);
    // ---- end of upgrades, levels and costs ----
    // ---- Ornaments, hard-currency items and unlock offers ----
    struct OrnamentMaps {
        std::map<OrnamentTuple, Engine::Ref<MetaDataStorageIdleOrnament>> ornamentMap;
        std::map<OrnamentModifyTuple, std::vector<Engine::Ref<MetaDataStorageIdleOrnament>>> ornamentModifyMap;
    };
    const OrnamentMaps& Ornaments() const;
    /// The first item whose first (second) target matches, or null.
    template <typename Matches>
    std::pair<const MetaDataStorageIdleHardCurrencyItem*, const MetaDataStorageIdleHardCurrencyItem*> MatchingItems(Matches matches) const;
    double ItemMultiplier(const MetaDataStorageIdleHardCurrencyItem* item) const;
    std::int32_t ItemOffset(const MetaDataStorageIdleHardCurrencyItem* item) const;
    mutable std::optional<OrnamentMaps> ornamentMaps;
    // ---- end of ornaments, hard-currency items and unlock offers ----
    // ---- Experience, levels, level-up and bank rewards; production ----
    /// Writes the level key (the level's only writer besides the debug level).
    void WriteLevel(std::int32_t value);
    /// Xp + amount, saturated, through SetXp.
    void AddXp(std::int64_t amount);
    /// Credits a product amount to the bank or the currency and adds it to the batch.
    void CreditProduct(std::int32_t count, double amount);
    /// A level-up waits for its placement or interstitial; every other level-up is refused meanwhile.
    bool levelUpPending = false;
    // ---- end of experience, levels, level-up and bank rewards; production ----
    // ---- Rates, capacities, volumes and product value ----
    enum class FactorKind { Rate, Value, Cost };
    /// The one lookup behind the world and zone factors: the node's column of that kind for the upgrade.
    static double ModifierFactor(FactorKind kind, IdleUpgrade upgrade, const MetaDataStorageIdleModifier& modifier);
    double WorldFactor(FactorKind kind, IdleUpgrade upgrade, std::int32_t world) const;
    double ZoneFactor(FactorKind kind, IdleUpgrade upgrade, std::int32_t zone) const;
    /// The level a rate or capacity of the upgrade is read at in world and zone.
    std::int32_t RateLevel(IdleUpgrade upgrade, std::int32_t world, std::int32_t zone) const;
    /// The value of a product or bus product at `level`: the value x the destination or station factor
    /// `place` x the items, world, zone, game and ornament factors x `times`, multiplied in that order.
    double ValueAt(IdleUpgrade upgrade, const std::vector<double>& list, std::int32_t level, std::int32_t zone, double place, double times);
    // ---- end of rates, capacities, volumes and product value ----
    // ---- Advert, opportunity, menu, settings and text hooks ----
    friend class ScreenCoveredHandle;
    /// Texts of a sheet: the data manager's text of the key, the key itself without one.
    std::string Localise(const std::string& key) const;
    std::string SheetText(const std::string& sheet, const std::string& key) const;
    /// Pays a completed Random reward opportunity through RewardHasTriggered.
    void TriggerRandomReward(const Engine::Ref<MetaDataStorageIdleRewardOpportunity>& reward);
    /// One callback per placement waits for its cap to lift; a shutdown drops it (the serial no
    /// longer matches).
    std::map<std::string, std::uint64_t> pendingUncapped;
    std::uint64_t uncappedSerial = 0;
    std::optional<RateAppConfiguration> rateAppSettings;
    // ---- end of advert, opportunity, menu, settings and text hooks ----
    // ---- Offline earnings ----
    /// The epoch second of the last coming online in this run; none before the first.
    std::optional<std::int32_t> offlinePaidUntil;
    // ---- end of offline earnings ----
    // ---- Typed node lists ----
    /// The economy data's nodes of one class (subclasses included), in map order. Each list is built
    /// on first use and kept until the initialiser's data asset is another one or gone: every level
    /// key reads the globals, and scanning the whole asset for them was most of a purchase's time.
    template <typename T>
    const std::vector<Engine::Ref<T>>& CachedNodes() const;
    template <typename T>
    static inline const char NodeListTag = 0;
    struct NodeListCache {
        /// The asset the lists were built from.
        Engine::Ref<Kestrune::DataStorageAsset> source;
        /// Each a std::vector<Engine::Ref<T>>, by the address of T's NodeListTag (a registry type
        /// lookup hashes the class name, which would cost about as much as the list saves).
        std::map<const void*, std::shared_ptr<const void>> lists;
    };
    mutable NodeListCache nodeLists;
    // ---- end of typed node lists ----
};

/// A reward granted but not yet handed to the player. Creating one adds its amount to the deferred
/// balance of the world it was granted in (saved at once); Release moves it, and then each change
/// along Link, into that world's soft currency exactly once. The manager keeps no list of them: the
/// code holding a change owns it, and the saved deferred balance mirrors what is pending.
class IdleTemplateGameManager::DeferredCurrencyChange {
public:
    /// A change of `amount` granted by `manager` in its current world. NaN: ArgumentException naming it.
    DeferredCurrencyChange(IdleTemplateGameManager& manager, double amount);
    /// A change granted on top of `link` (a bonus on its base reward), in the link's world.
    DeferredCurrencyChange(const std::shared_ptr<DeferredCurrencyChange>& link, double amount);

    IdleTemplateGameManager* Manager() const { return manager_.TryGet(); }
    double Amount() const { return amount_; }
    void SetAmount(double value);
    const std::shared_ptr<DeferredCurrencyChange>& Link() const { return link_; }
    /// Amount plus the LinkedAmount of Link: the whole reward the chain will pay.
    double LinkedAmount() const;
    /// The world the change was granted in and releases into.
    std::int32_t World() const { return world_; }
    /// Moves this change's amount, then each linked one's, from the deferred balance into the soft
    /// currency of its world; a second release credits nothing. Nothing once the manager is gone.
    void Release();

private:
    Engine::Ref<IdleTemplateGameManager> manager_;
    double amount_ = 0;
    std::shared_ptr<DeferredCurrencyChange> link_;
    std::int32_t world_ = 0;
};

/// A disposable token of a panel that covers the whole screen. The counter is shared by every handle
/// of the process; a handle counts once however often it is disposed, a destroyed handle disposes
/// itself, and a handle from before the manager's shutdown no longer counts.
class IdleTemplateGameManager::ScreenCoveredHandle {
public:
    explicit ScreenCoveredHandle(Engine::Ref<IdleTemplateGameManager> parent);
    ScreenCoveredHandle(const ScreenCoveredHandle&) = delete;
    ScreenCoveredHandle& operator=(const ScreenCoveredHandle&) = delete;
    ~ScreenCoveredHandle();
    void Dispose();
    bool Disposed() const { return disposed; }

    Engine::Ref<IdleTemplateGameManager> Parent;

private:
    friend class IdleTemplateGameManager;
    static inline std::int32_t count = 0;
    /// Raised at each shutdown; a handle of an earlier generation is no longer counted.
    static inline std::uint64_t generation = 0;
    std::uint64_t handleGeneration;
    bool disposed = false;
};

std::string ToString(IdleTemplateGameManager::PatchMode value);
std::string ToString(IdleTemplateGameManager::MenuState value);

} // namespace Template
