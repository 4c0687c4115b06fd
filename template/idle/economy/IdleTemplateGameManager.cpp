/*
 * Runs the idle economy: its balances, the save keys they and the levels live under, and its ties
 * to the scene, the main menu, timed offers and analytics. Initialisation builds the upgrade
 * tables and migrates old saves; scene set-up then pays what was left deferred and goes online.
 * Balances pass through small caches over the save game, and their setters update both and raise
 * the change events. A reward can be held as a deferred change, whose amount waits in a saved
 * balance until Release moves it to the currency of the world it was granted in.
 */
#include "template/idle/economy/IdleTemplateGameManager.h"

#include <cmath>
#include <limits>

#include "engine/lang/DateTime.h"
#include "engine/lang/Exception.h"
#include "engine/lang/Text.h"
#include "engine/lang/TimeSpan.h"
#include "engine/lang/TypeOf.h"
#include "engine/log/Logger.h"
#include "framework/core/async/DefaultAsynchronousOperation.h"
#include "framework/core/async/IError.h"
#include "framework/core/execution/UpdateType.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "framework/services/datastorage/DataStorageAsset.h"
#include "framework/services/device/HapticFeedback.h"
#include "services/adverts/TemplateAdvertManager.h"
#include "services/analytics/TemplateAnalyticsManager.h"
#include "services/experiments/IdleTemplateExperimentManager.h"
#include "template/idle/IdleTemplateInitialiser.h"
#include "template/idle/TemplateSaveGameManager.h"
#include "template/idle/economy/IdleTemplateOpportunityManager.h"
#include "template/idle/economy/MetaDataStorageIdleButton.h"
#include "template/idle/economy/MetaDataStorageIdleGlobals.h"
#include "template/idle/economy/MetaDataStorageIdleHardCurrencyItem.h"
#include "template/idle/economy/MetaDataStorageIdleLevelUp.h"
#include "template/idle/economy/MetaDataStorageIdleModifier.h"
#include "template/idle/economy/MetaDataStorageIdleOrnament.h"
#include "template/idle/economy/MetaDataStorageIdleTab.h"
#include "template/idle/economy/MetaDataStorageIdleUnlocks.h"
#include "template/idle/menus/MainMenuPanel.h"
#include "ui/data/UiManager.h"

namespace Template {

namespace {

// The largest finite double. Capping here keeps infinities out of the save and out of later sums,
// where infinity minus infinity would become NaN.
constexpr double kLargest = std::numeric_limits<double>::max();

/// A balance as it may be stored: NaN refused (naming the value), infinities capped.
double Checked(double value, const char* name) {
    // NaN has to be caught first: it compares false with both limits below and would be returned
    // as a valid balance.
    if (std::isnan(value)) throw Engine::ArgumentException("The value is not a number: " + std::string(name), name);
    if (value > kLargest) return kLargest;
    if (value < -kLargest) return -kLargest;
    return value;
}

/// a + b without leaving the finite range.
double CappedSum(double a, double b) { return Checked(a + b, "amount"); }

} // namespace

IdleTemplateGameManager::IdleTemplateGameManager() = default;
IdleTemplateGameManager::~IdleTemplateGameManager() = default;

// ---- Virtual operations ----

bool IdleTemplateGameManager::CanShowTab(const Engine::Ref<MetaDataStorageIdleTab>&) { return true; }
std::vector<std::string> IdleTemplateGameManager::GameButtonList() { return {}; }
// The two upgrade buttons and the ornament button show when the data holds at least one node of
// the matching kind, so a game adds or drops them by its data alone.
bool IdleTemplateGameManager::CanShowUpgradeButton1() { return !CachedNodes<MetaDataStorageIdleSideButton1>().empty(); }
bool IdleTemplateGameManager::CanShowUpgradeButton2() { return !CachedNodes<MetaDataStorageIdleSideButton2>().empty(); }
bool IdleTemplateGameManager::CanShowOrnamentButton() { return !CachedNodes<MetaDataStorageIdleOrnament>().empty(); }

// Creating the change already adds the reward to the saved deferred balance. The caller pays it
// with Release; if that never happens, the next scene set-up pays it through
// ApplyDeferredCurrency.
IdleTemplateGameManager::DeferredChangePointer IdleTemplateGameManager::UpdateOfflineEarnings(std::int32_t duration) {
    return std::make_shared<DeferredCurrencyChange>(*this, OfflineReward(duration));
}

bool IdleTemplateGameManager::HapticEnabled() { return SaveGame().GetBoolean(HapticKey, true); }

void IdleTemplateGameManager::SetHapticEnabled(bool value) {
    // Set before the early return, because at start-up the value passed is the saved one and the
    // device would otherwise never hear of it. Saving and vibrating are left for a real change, so
    // start-up does not vibrate.
    Kestrune::HapticFeedback::enabled = value;
    if (value == HapticEnabled()) return;
    SaveGame().SetBoolean(HapticKey, value);
    Kestrune::HapticFeedback::SelectionVibrate();
}

bool IdleTemplateGameManager::CanShowRandomRewardOpportunity() {
    return CanShowRewardOpportunity(MetaDataStorageIdleRewardOpportunity::Type::Random);
}
bool IdleTemplateGameManager::CanShowRewardOpportunity(MetaDataStorageIdleRewardOpportunity::Type) { return true; }
// Neutral answers for a game that adds no rules of its own: 1 leaves a product unchanged, and the
// 0 of the capacity modifier leaves a sum unchanged.
double IdleTemplateGameManager::GetGameCostMuliplier(IdleUpgrade, std::int32_t, std::int32_t) { return 1.0; }
double IdleTemplateGameManager::GetGameRateMuliplier(IdleUpgrade, std::int32_t, std::int32_t) { return 1.0; }
double IdleTemplateGameManager::GetGameValueMuliplier(IdleUpgrade, std::int32_t, std::int32_t) { return 1.0; }
std::int32_t IdleTemplateGameManager::GetGameCapacityModifier(IdleUpgrade, std::int32_t, std::int32_t) { return 0; }

// Hard currency counts as supported when there is something to buy with it or when players start
// with some. The globals list is read directly instead of through Globals(), so data with no entry
// or with several gives false here and not an exception.
bool IdleTemplateGameManager::SupportsHardCurrency() {
    if (!HardCurrencyItemList().empty()) return true;
    const std::vector<Engine::Ref<MetaDataStorageIdleGlobals>>& globals = CachedNodes<MetaDataStorageIdleGlobals>();
    return globals.size() == 1 && globals.front()->initialHardCurrency > 0;
}

// ---- Game manager overrides ----

std::string IdleTemplateGameManager::GameManagerKey() const { return "IdleGameManager"; }
float IdleTemplateGameManager::MaximumAdvertWaitTime() const { return 1.0f; }
bool IdleTemplateGameManager::BypassRewardedVideos() const { return true; }

// Banners are the one kind that can be refused here; other advert kinds are allowed.
bool IdleTemplateGameManager::AllowRequestAdvert(AdType adType) { return adType == AdType::Banner ? SupportsBanners() : true; }

// Adds the experiment to the base text when one with a mode is running: mode name "b", base text
// "1.2" and hash "ff" give "b/1.2.ff". A mode without a name leaves the part before the slash
// empty.
std::string IdleTemplateGameManager::DebugInfoText() const {
    const std::string baseText = BasicTemplateGameManager::DebugInfoText();
    const Engine::Ref<IdleTemplateInitialiser> initialiser = Initialiser();
    if (!initialiser) return baseText;
    const std::shared_ptr<IdleTemplateInitialiser::Experiment> experiment = initialiser->CurrentExperiment();
    if (!experiment || !experiment->Mode()) return baseText;
    return experiment->ModeName().value_or(std::string()) + "/" + baseText + "." + experiment->Hash();
}

bool IdleTemplateGameManager::SoundEnabled() const { return SaveGame().GetBoolean(SoundEnabledKey, true); }
void IdleTemplateGameManager::SetSoundEnabled(bool enabled) { SaveGame().SetBoolean(SoundEnabledKey, enabled); }

void IdleTemplateGameManager::SetupScene(const ScenePtr& scene) {
    BasicTemplateGameManager::SetupScene(scene);
    CheckOpportunities();
    // Set-up runs again for each scene, so the check keeps the manager from being registered
    // twice.
    if (!IsRegisteredForUpdate(Kestrune::Execution::UpdateType::Update)) RegisterForUpdate(Kestrune::Execution::UpdateType::Update);
    // From here on OnPause may stamp the offline time and a resume may go online.
    sceneStarted = true;
    // Pays what earlier changes left deferred before going online, so a reward deferred after this
    // line stays deferred until its own Release.
    ApplyDeferredCurrency();
    Online();
}

Kestrune::Execution::UpdateState IdleTemplateGameManager::OnUpdate() {
    CheckOpportunities();
    return Kestrune::Execution::UpdateState::Updating;
}

// ---- Lifecycle ----

void IdleTemplateGameManager::OnInitialise() {
    BasicTemplateGameManager::OnInitialise();
    SetupData();
    // Written back through the setters so the saved haptic setting reaches the device's haptics.
    SetSoundEnabled(SoundEnabled());
    SetHapticEnabled(HapticEnabled());
    // Reading gives today when nothing is saved, so writing it back fixes the day at the first
    // launch: a first start on day 20000 stores 20000, and a start on day 20005 still reads 20000.
    SetFirstLaunchDay(FirstLaunchDay());
    InitialiseRateApp();
    // The flag keeps a repeated initialisation from adding the handler twice; OnShutdown clears it
    // when it removes the handler.
    if (!subscribedToVideoRewards) {
        VideoRewardAvailabilityHasChanged().Add(Engine::Action<bool>(this, &IdleTemplateGameManager::OnVideoRewardAvailabilityChange));
        subscribedToVideoRewards = true;
    }
}

void IdleTemplateGameManager::SetupData() {
    // MaximumLevel reads the level-up list itself and the ornament maps are built on first use. The
    // migration runs before any balance or level is read.
    const Engine::Ref<Kestrune::DataStorageAsset> data = MetaDataStorage();
    // Without data there are no upgrade tables and no migration; the node lists read as empty.
    if (!data) return;
    upgradeTables.Build(*data);
    if (PreferencesPatchMode() != PatchMode::None) PatchPreferences();
}

void IdleTemplateGameManager::OnRegister() {
    BasicTemplateGameManager::OnRegister();
    // Acquired at every registration, so a scene change keeps the opportunity manager with the economy.
    if (const Engine::Ref<Kestrune::Initialiser> initialiser = BasicTemplateGameManager::Initialiser()) {
        const Engine::Ref<IdleTemplateOpportunityManager> acquired = initialiser->AcquireManager<IdleTemplateOpportunityManager>();
        // Getting the same manager back keeps the subscription as it is. For a different one, the
        // old is unsubscribed while the field still points to it, since after the assignment it
        // could no longer be reached from here.
        if (!(acquired == opportunityManager)) {
            UnsubscribeOpportunityManager();
            opportunityManager = acquired;
        }
    }
    // Runs at each registration, also when the manager has not changed, so subscribing has to
    // tolerate being asked again.
    SubscribeOpportunityManager();
}

void IdleTemplateGameManager::OnShutdown() {
    // Handlers and the update registration are removed before the base shuts down, so no event or
    // update reaches an economy that is half gone.
    UnsubscribeOpportunityManager();
    if (subscribedToVideoRewards) {
        // A newly built action for the same object and method stands for the one added in
        // OnInitialise; both have to name the same handler for the removal to find it.
        VideoRewardAvailabilityHasChanged().Remove(Engine::Action<bool>(this, &IdleTemplateGameManager::OnVideoRewardAvailabilityChange));
        subscribedToVideoRewards = false;
    }
    ShutdownHooks();
    if (IsRegisteredForUpdate(Kestrune::Execution::UpdateType::Update)) UnregisterForUpdate(Kestrune::Execution::UpdateType::Update);
    BasicTemplateGameManager::OnShutdown();
}

void IdleTemplateGameManager::OnLoadSceneAssets(const std::shared_ptr<Kestrune::AssetManagement::IAssetManagerHandle>& parentHandle) {
    BasicTemplateGameManager::OnLoadSceneAssets(parentHandle);
    LoadMainMenuPanel(parentHandle);
}

void IdleTemplateGameManager::OnPause(bool paused) {
    BasicTemplateGameManager::OnPause(paused);
    // Before the economy has come online once, the saved offline time still marks the absence that
    // set-up will pay: a pause then must not move it, nor a resume pay it.
    if (!sceneStarted) return;
    if (!paused) {
        Online();
        return;
    }
    // Reports the product income gathered so far, since a paused application may be ended without
    // another chance to do so.
    LogAccumulatedProduct();
    // The moment the absence begins; it is overwritten at each pause, so it marks the latest one.
    SaveGame().SetInt(OfflineTimeKey, EpochSeconds());
}

void IdleTemplateGameManager::LoadMainMenuPanel(const std::shared_ptr<Kestrune::AssetManagement::IAssetManagerHandle>& parentHandle) {
    const Engine::Ref<Kestrune::Ui::UiManager> ui = UiManager();
    if (!ui) return;
    using Operation = Kestrune::DefaultAsynchronousOperation<std::shared_ptr<MainMenuPanel>>;
    // The load can outlive this manager. The callback therefore holds a reference it can test and
    // not a bare pointer, and does nothing when the manager has gone.
    const Engine::Ref<IdleTemplateGameManager> self(this);
    auto operation = std::make_shared<Operation>(Operation::CompletionAction([self](std::shared_ptr<MainMenuPanel> panel) {
        if (IdleTemplateGameManager* manager = self.TryGet()) manager->MainMenuLoaded(panel);
    }));
    // A menu that does not load leaves the start-up going without one: the load still finishes
    // under the parent handle, and every menu query answers as for no menu.
    operation->failedAction += Engine::Action<std::shared_ptr<Kestrune::IError>>([](std::shared_ptr<Kestrune::IError> error) {
        Engine::Debug::LogWarning("IdleTemplateGameManager: the main menu " + MainMenuSceneName + " did not load");
        if (error) error->Log();
    });
    ui->Load<MainMenuPanel>(MainMenuSceneName, operation, parentHandle, {}, false, true);
}

void IdleTemplateGameManager::MainMenuLoaded(const std::shared_ptr<MainMenuPanel>& panel) {
    // Stored before Setup, so menu queries made during the set-up already reach the new panel. A
    // null panel is stored too and leaves the economy without a menu.
    mainMenuPanel = panel;
    if (mainMenuPanel) mainMenuPanel->Setup(*this);
}

// ---- Accessors ----

Engine::Ref<IdleTemplateInitialiser> IdleTemplateGameManager::Initialiser() const {
    // Narrows the base initialiser to this template's own class. The accessors below test the
    // result and fall back to an empty value, so a missing initialiser reads as no data and no
    // experiment.
    return BasicTemplateGameManager::Initialiser().As<IdleTemplateInitialiser>();
}

Engine::Ref<IdleTemplateExperimentManager> IdleTemplateGameManager::ExperimentManager() const {
    const Engine::Ref<IdleTemplateInitialiser> initialiser = Initialiser();
    return initialiser ? initialiser->ExperimentManager() : Engine::Ref<IdleTemplateExperimentManager>();
}

std::optional<std::int64_t> IdleTemplateGameManager::ExperimentMode() const {
    const Engine::Ref<IdleTemplateInitialiser> initialiser = Initialiser();
    return initialiser ? initialiser->CurrentExperiment()->Mode() : std::nullopt;
}

std::string IdleTemplateGameManager::ExperimentModeHash() const {
    const Engine::Ref<IdleTemplateInitialiser> initialiser = Initialiser();
    return initialiser ? initialiser->CurrentExperiment()->Hash() : std::string();
}

Engine::Ref<Kestrune::DataStorageAsset> IdleTemplateGameManager::MetaDataStorage() const {
    const Engine::Ref<IdleTemplateInitialiser> initialiser = Initialiser();
    return initialiser ? initialiser->MetaDataStorage() : Engine::Ref<Kestrune::DataStorageAsset>();
}

// Scans the whole asset and keeps the order of the data, which is what gives worlds, zones and
// levels their indices. The dynamic cast also accepts classes derived from T, and a node that is
// gone gives null and is skipped.
template <typename T>
std::vector<Engine::Ref<T>> IdleTemplateGameManager::Nodes() const {
    std::vector<Engine::Ref<T>> found;
    const Engine::Ref<Kestrune::DataStorageAsset> asset = MetaDataStorage();
    if (!asset) return found;
    for (const Engine::Ref<Kestrune::DataStorageNode>& node : asset->DataStorage())
        if (T* typed = dynamic_cast<T*>(node.TryGet())) found.push_back(Engine::Ref<T>(typed));
    return found;
}

// Scans once per node type and asset and keeps the list, an empty one included. The returned
// reference lasts until the lists are cleared: that happens when the asset changes and, while
// there is no live asset, at each call. Do not hold it across such a call.
template <typename T>
const std::vector<Engine::Ref<T>>& IdleTemplateGameManager::CachedNodes() const {
    const Engine::Ref<Kestrune::DataStorageAsset> asset = MetaDataStorage();
    // A dead asset keeps its identity, so it is checked apart: its lists read as empty, as a scan would.
    if (!(nodeLists.source == asset) || !asset) {
        nodeLists.lists.clear();
        nodeLists.source = asset;
    }
    // The address of a variable made for each T serves as the key, so two node types never share a
    // list. That is also what makes the cast back from the untyped pointer below correct.
    std::shared_ptr<const void>& list = nodeLists.lists[&NodeListTag<T>];
    if (!list) list = std::make_shared<const std::vector<Engine::Ref<T>>>(Nodes<T>());
    return *static_cast<const std::vector<Engine::Ref<T>>*>(list.get());
}

Engine::Ref<MetaDataStorageIdleGlobals> IdleTemplateGameManager::Globals() const {
    // Settings read from here must be unambiguous, so none or several entries raise an exception
    // that states the count found.
    const std::vector<Engine::Ref<MetaDataStorageIdleGlobals>>& found = CachedNodes<MetaDataStorageIdleGlobals>();
    if (found.size() != 1)
        throw Engine::InvalidOperationException("There must be exactly 1: " + Engine::TypeOf<MetaDataStorageIdleGlobals>().Name() +
                                                " data entry (currently " + std::to_string(found.size()) + ")");
    return found.front();
}

IdleTemplateGameManager::MenuState IdleTemplateGameManager::CurrentMenuState() const {
    // None covers both a menu that has not loaded yet and one that failed to load.
    return mainMenuPanel ? mainMenuPanel->CurrentMenuState() : MenuState::None;
}

// Levels count from zero, so ten level-up entries give 9, and an empty list gives -1.
std::int32_t IdleTemplateGameManager::MaximumLevel() const { return static_cast<std::int32_t>(LevelUpList().size()) - 1; }

const std::vector<Engine::Ref<MetaDataStorageIdleWorld>>& IdleTemplateGameManager::WorldList() const {
    return CachedNodes<MetaDataStorageIdleWorld>();
}
const std::vector<Engine::Ref<MetaDataStorageIdleZone>>& IdleTemplateGameManager::ZoneList() const {
    return CachedNodes<MetaDataStorageIdleZone>();
}
const std::vector<Engine::Ref<MetaDataStorageIdleLevelUp>>& IdleTemplateGameManager::LevelUpList() const {
    return CachedNodes<MetaDataStorageIdleLevelUp>();
}
const std::vector<Engine::Ref<MetaDataStorageIdleUnlocks>>& IdleTemplateGameManager::UnlocksList() const {
    return CachedNodes<MetaDataStorageIdleUnlocks>();
}
const std::vector<Engine::Ref<MetaDataStorageIdleHardCurrencyItem>>& IdleTemplateGameManager::HardCurrencyItemList() const {
    return CachedNodes<MetaDataStorageIdleHardCurrencyItem>();
}

Engine::Ref<MetaDataStorageIdleWorld> IdleTemplateGameManager::GetWorld(std::int32_t world) const {
    const auto& list = WorldList();
    // A world's index is its position in the data. A bad index throws here, so callers can use the
    // node without testing it.
    if (world < 0 || static_cast<std::size_t>(world) >= list.size()) throw Engine::ArgumentOutOfRangeException("world");
    return list[static_cast<std::size_t>(world)];
}

Engine::Ref<MetaDataStorageIdleZone> IdleTemplateGameManager::GetZone(std::int32_t zoneIndex) const {
    const auto& list = ZoneList();
    if (zoneIndex < 0 || static_cast<std::size_t>(zoneIndex) >= list.size()) throw Engine::ArgumentOutOfRangeException("zone");
    return list[static_cast<std::size_t>(zoneIndex)];
}

// ---- Save keys ----

std::string IdleTemplateGameManager::GetKeySuffix(std::int32_t world) const {
    // Looked up even when the number is used, so an index outside the list throws and never
    // becomes a key. World 1 gives "_1", or just the node's id when the globals ask for ids.
    // Switching that setting, or reordering numbered worlds, points existing saves at other keys.
    const Engine::Ref<MetaDataStorageIdleWorld> node = GetWorld(world);
    if (Globals()->useWorldId) return node->id;
    return "_" + std::to_string(world);
}

std::string IdleTemplateGameManager::GetWorldKey(const std::string& id, std::int32_t world) const {
    // With the manager key above and numbered worlds, id "Product" in world 1 gives
    // "IdleGameManager_Product_1"; GetWorldZoneKey appends "_2" to that for zone 2.
    return GameManagerKey() + "_" + id + GetKeySuffix(world);
}

std::string IdleTemplateGameManager::GetWorldZoneKey(const std::string& id, std::int32_t world, std::int32_t zoneIndex) const {
    return GetWorldKey(id, world) + "_" + std::to_string(zoneIndex);
}

// Built from the index even when the globals ask for world ids, unlike the keys that go through
// GetKeySuffix.
std::string IdleTemplateGameManager::GetWorldActivatedKey(std::int32_t world) { return WorldActivatedKeyPrefix + std::to_string(world); }

std::string IdleTemplateGameManager::GetZoneUnlockedKey(std::int32_t zoneIndex, std::int32_t world) const {
    // The zone number becomes part of the id and so stands before the world's suffix, whereas
    // GetWorldZoneKey puts the zone last. The two forms are not interchangeable.
    return GetWorldKey(ZoneUnlockedKeyPrefix + std::to_string(zoneIndex), world);
}

std::string IdleTemplateGameManager::GetZoneActivatedKey(std::int32_t zoneIndex, std::int32_t world) const {
    return GetWorldKey(ZoneActivatedKeyPrefix + std::to_string(zoneIndex), world);
}

std::string IdleTemplateGameManager::GetOrnamentLevelKey(const std::string& id, std::int32_t world) const { return GetWorldKey(id, world); }

// Has no world part: an item's level is shared by all worlds, as the hard currency itself is.
std::string IdleTemplateGameManager::GetHardCurrencyItemLevelKey(const std::string& id) { return HardCurrencyItemLevelKeyPrefix + id; }

std::string IdleTemplateGameManager::UpgradeLevelKey(IdleUpgrade upgrade, std::int32_t world, std::int32_t zoneIndex) const {
    // The enumerator's name goes into the saved key: InputRate in world 0, zone 0 gives
    // "IdleGameManager_InputRate_0_0". The destination, plane and station keys extend this one, so
    // a change here moves them all.
    return GetWorldZoneKey(Template::ToString(upgrade), world, zoneIndex);
}

std::string IdleTemplateGameManager::DestinationUpgradeLevelKey(IdleUpgrade upgrade, std::int32_t world, std::int32_t zoneIndex,
                                                                std::int32_t destination) const {
    return UpgradeLevelKey(upgrade, world, zoneIndex) + std::to_string(destination);
}

std::string IdleTemplateGameManager::PlaneUpgradeLevelKey(IdleUpgrade upgrade, std::int32_t world, std::int32_t zoneIndex,
                                                          std::int32_t planeIndex) const {
    return UpgradeLevelKey(upgrade, world, zoneIndex) + "plane" + std::to_string(planeIndex);
}

std::string IdleTemplateGameManager::StationUpgradeLevelKey(IdleUpgrade upgrade, std::int32_t world, std::int32_t zoneIndex, PartialZone station,
                                                            std::int32_t index) const {
    // Saved text, kept apart from ToString(PartialZone), which would give capitals. Station 2 of
    // the INPUT group ends the key in "Input2"; a value that is neither INPUT nor OUTPUT counts as
    // Bus.
    const char* kind = station == PartialZone::INPUT ? "Input" : station == PartialZone::OUTPUT ? "Output" : "Bus";
    return UpgradeLevelKey(upgrade, world, zoneIndex) + kind + std::to_string(index);
}

std::int32_t IdleTemplateGameManager::CurrentDay() const {
    const std::int64_t ticks = Engine::DateTime::Now().Ticks() - Engine::DateTime(1970, 1, 1).Ticks();
    // Both divisions drop the remainder, so the day changes at midnight: noon on 3 January 1970 is
    // 216000 seconds, which gives day 2.
    const std::int64_t seconds = ticks / Engine::TimeSpan::TicksPerSecond;
    return static_cast<std::int32_t>(seconds / 86'400);
}

std::int32_t IdleTemplateGameManager::FirstLaunchDay() const { return SaveGame().GetInt(FirstLaunchDayKey, CurrentDay()); }
void IdleTemplateGameManager::SetFirstLaunchDay(std::int32_t day) { SaveGame().SetInt(FirstLaunchDayKey, day); }

// ---- Balances ----

std::optional<double> IdleTemplateGameManager::Cached(const Cache& cache, bool perWorld, std::int32_t world) {
    // A value cached for another world counts as missing, so a change of world needs no explicit
    // clearing to be noticed. The hard currency passes false and ignores the world.
    if (!cache.value || (perWorld && cache.world != world)) return std::nullopt;
    return cache.value;
}

double IdleTemplateGameManager::ReadBalance(Cache& cache, bool perWorld, const std::string& key, double defaultValue) {
    const std::int32_t world = World();
    if (const std::optional<double> cached = Cached(cache, perWorld, world)) return *cached;
    // The caller must have built the key for the current world, because the value is cached under
    // it. A default is cached but not saved; the save gets a value at the first write.
    cache.value = SaveGame().GetDouble(key, defaultValue);
    cache.world = world;
    return *cache.value;
}

// Returns whether anything was written, which the setters use to decide on raising their event.
// With 100 cached, writing 150 gives old = 100 and true; writing 100 again gives false and leaves
// the save alone. With nothing cached, old is the new value itself, so the event reports no
// difference.
bool IdleTemplateGameManager::WriteBalance(Cache& cache, bool perWorld, const std::string& key, double value, double& old) {
    const std::int32_t world = World();
    const std::optional<double> cached = Cached(cache, perWorld, world);
    if (cached && *cached == value) return false;
    old = cached ? *cached : value;
    cache.value = value;
    cache.world = world;
    SaveGame().SetDouble(key, value);
    return true;
}

double IdleTemplateGameManager::Currency() {
    const std::int32_t world = World();
    // Tested here, although ReadBalance tests it again, so that a cached read does not build a key
    // or look up the world. The first read in a world without a save starts from that world's
    // initial currency.
    if (const std::optional<double> cached = Cached(currency, true, world)) return *cached;
    return ReadBalance(currency, true, SoftCurrencyKey + GetKeySuffix(world), GetWorld(world)->initialCurrency);
}

void IdleTemplateGameManager::SetCurrency(double value) {
    value = Checked(value, "value");
    double old = 0;
    // Listeners are called after the cache and the save hold the new value, so reading the balance
    // from a handler gives the new one.
    if (WriteBalance(currency, true, SoftCurrencyKey + GetKeySuffix(World()), value, old)) currencyHasChanged.Raise(old, value);
}

double IdleTemplateGameManager::DeferredCurrency() {
    const std::int32_t world = World();
    if (const std::optional<double> cached = Cached(deferredCurrency, true, world)) return *cached;
    return ReadBalance(deferredCurrency, true, DeferredSoftCurrencyKey + GetKeySuffix(world), 0.0);
}

void IdleTemplateGameManager::SetDeferredCurrency(double value) {
    value = Checked(value, "value");
    double old = 0;
    // The deferred balance has no change event; the old value is dropped.
    WriteBalance(deferredCurrency, true, DeferredSoftCurrencyKey + GetKeySuffix(World()), value, old);
}

double IdleTemplateGameManager::BankCurrency() {
    const std::int32_t world = World();
    if (const std::optional<double> cached = Cached(bankCurrency, true, world)) return *cached;
    return ReadBalance(bankCurrency, true, BankSoftCurrencyKey + GetKeySuffix(world), 0.0);
}

void IdleTemplateGameManager::SetBankCurrency(double value) {
    value = Checked(value, "value");
    double old = 0;
    if (WriteBalance(bankCurrency, true, BankSoftCurrencyKey + GetKeySuffix(World()), value, old)) bankCurrencyHasChanged.Raise(old, value);
}

double IdleTemplateGameManager::HardCurrency() {
    // One balance for all worlds. Past this line Globals() is evaluated even when the save holds a
    // balance, so the first read throws unless the data has exactly one globals entry.
    if (hardCurrency.value) return *hardCurrency.value;
    return ReadBalance(hardCurrency, false, HardCurrencyKey, Globals()->initialHardCurrency);
}

void IdleTemplateGameManager::SetHardCurrency(double value) {
    value = Checked(value, "value");
    double old = 0;
    if (WriteBalance(hardCurrency, false, HardCurrencyKey, value, old)) hardCurrencyHasChanged.Raise(old, value);
}

// Adds to the balance instead of replacing it. A negative amount takes away, and nothing here
// stops the balance at zero.
void IdleTemplateGameManager::SetDebugMoney(double amount) { SetCurrency(CappedSum(Currency(), Checked(amount, "amount"))); }
void IdleTemplateGameManager::SetDebugGems(double amount) { SetHardCurrency(CappedSum(HardCurrency(), Checked(amount, "amount"))); }

void IdleTemplateGameManager::ApplyDeferredCurrency() {
    // The order matters: clearing first would lose the amount this line reads. With 100 in
    // currency and 40 deferred, the result is 140 and 0.
    SetCurrency(CappedSum(Currency(), DeferredCurrency()));
    SetDeferredCurrency(0);
}

void IdleTemplateGameManager::DropWorldCaches() {
    // Makes the next read of these three come from the save game. The hard currency is left out
    // because it does not depend on the world.
    currency = {};
    deferredCurrency = {};
    bankCurrency = {};
}

void IdleTemplateGameManager::AddDeferred(std::int32_t world, double amount) {
    // The current world goes through the setter, which keeps cache and save in step; writing its
    // key directly would leave an outdated cached value. Another world's balance is changed in the
    // save.
    if (world == World()) {
        SetDeferredCurrency(CappedSum(DeferredCurrency(), amount));
        return;
    }
    const std::string key = DeferredSoftCurrencyKey + GetKeySuffix(world);
    SaveGame().SetDouble(key, CappedSum(SaveGame().GetDouble(key, 0.0), amount));
}

void IdleTemplateGameManager::ReleaseDeferred(std::int32_t world, double amount) {
    if (world == World()) {
        // The same amount leaves the deferred balance and enters the currency: 40 deferred and 100
        // in currency become 0 and 140, and currency listeners are told.
        SetDeferredCurrency(CappedSum(DeferredCurrency(), -amount));
        SetCurrency(CappedSum(Currency(), amount));
        return;
    }
    // Granted in another world: paid into that world's saved balances, which are not shown now.
    const std::string suffix = GetKeySuffix(world);
    const std::string deferredKey = DeferredSoftCurrencyKey + suffix;
    const std::string currencyKey = SoftCurrencyKey + suffix;
    SaveGame().SetDouble(deferredKey, CappedSum(SaveGame().GetDouble(deferredKey, 0.0), -amount));
    // A world whose currency was never saved starts from its initial currency, so the reward does
    // not replace it: initial 50 and a release of 40 save 90. No change event is raised on this
    // path.
    SaveGame().SetDouble(currencyKey, CappedSum(SaveGame().GetDouble(currencyKey, GetWorld(world)->initialCurrency), amount));
}

void IdleTemplateGameManager::RequireCurrency(const std::string& action, const std::string& item, double cost) {
    // NaN is refused first because the comparison below would be false for it and let the purchase
    // through.
    if (std::isnan(cost)) throw Engine::ArgumentException("The cost is not a number: " + item, "cost");
    const double balance = Currency();
    // Checks without spending; the caller subtracts the cost itself. A cost equal to the balance
    // passes.
    if (cost > balance)
        throw Engine::InvalidOperationException("Insufficient currency to " + action + ": " + item + ": have: " + Engine::Text::ToString(balance) +
                                                ": require: " + Engine::Text::ToString(cost));
}

// ---- Reports ----

Kestrune::SaveGameManager& IdleTemplateGameManager::SaveGame() const {
    // Returned by reference, so a missing save game has to throw; balances and settings cannot be
    // read before it exists.
    if (const Engine::Ref<Template::TemplateSaveGameManager> save = TemplateSaveGameManager()) return *save;
    throw Engine::InvalidOperationException("The economy has no save game");
}

namespace {
/// Analytics carries amounts as 32-bit floats; an amount beyond their range saturates.
float AsFloat(double amount) {
    // Converting a double outside the float range is undefined, so the amount is limited first:
    // 1e39 is sent as the largest float. NaN is reported as 0.
    if (std::isnan(amount)) return 0.0f;
    const double limit = std::numeric_limits<float>::max();
    return static_cast<float>(amount > limit ? limit : amount < -limit ? -limit : amount);
}
} // namespace

void IdleTemplateGameManager::LogCurrencySource(const std::string& type, const std::string& id, double amount) {
    if (const Engine::Ref<TemplateAnalyticsManager> analytics = AnalyticsManager())
        analytics->LogResourceEvent(TemplateAnalyticsManager::Flow::Source, type, id, AsFloat(amount), "SoftCurrency");
}

void IdleTemplateGameManager::LogCurrencySink(const std::string& type, const std::string& id, double cost) {
    // Income gathered so far is reported before the spending, so the report never shows money
    // spent ahead of the product income that paid for it. The hard currency sink skips this, as
    // the gathered income is soft currency.
    LogAccumulatedProduct();
    if (const Engine::Ref<TemplateAnalyticsManager> analytics = AnalyticsManager())
        analytics->LogResourceEvent(TemplateAnalyticsManager::Flow::Sink, type, id, AsFloat(cost), "SoftCurrency");
}

void IdleTemplateGameManager::LogHardCurrencySource(const std::string& type, const std::string& id, double amount) {
    if (const Engine::Ref<TemplateAnalyticsManager> analytics = AnalyticsManager())
        analytics->LogResourceEvent(TemplateAnalyticsManager::Flow::Source, type, id, AsFloat(amount), "HardCurrency");
}

void IdleTemplateGameManager::LogHardCurrencySink(const std::string& type, const std::string& id, double cost) {
    if (const Engine::Ref<TemplateAnalyticsManager> analytics = AnalyticsManager())
        analytics->LogResourceEvent(TemplateAnalyticsManager::Flow::Sink, type, id, AsFloat(cost), "HardCurrency");
}

void IdleTemplateGameManager::LogAccumulatedProduct() {
    if (accumulatedProduct <= 0) return;
    // The totals are copied and cleared before reporting, so a nested call finds nothing left and
    // cannot report them twice. Twelve products worth 340 go out as type "Product", id "12",
    // amount 340.
    const std::int32_t count = accumulatedProduct;
    const double amount = accumulatedCurrency;
    accumulatedProduct = 0;
    accumulatedCurrency = 0;
    LogCurrencySource("Product", std::to_string(count), amount);
}

// ---- Deferred changes ----

IdleTemplateGameManager::DeferredCurrencyChange::DeferredCurrencyChange(IdleTemplateGameManager& manager, double amount)
    : manager_(&manager), amount_(Checked(amount, "amount")), world_(manager.World()) {
    // The world is fixed at creation, so the reward goes there even if the player has moved on by
    // the time of release. A NaN amount throws in the initialisers, before any balance is touched.
    manager.AddDeferred(world_, amount_);
}

IdleTemplateGameManager::DeferredCurrencyChange::DeferredCurrencyChange(const std::shared_ptr<DeferredCurrencyChange>& link, double amount)
    : link_(link) {
    if (!link) throw Engine::ArgumentNullException("link");
    // Manager and world come from the linked change and not from the current state, so a whole
    // chain pays into one world. The link also keeps the earlier change alive.
    manager_ = link->manager_;
    world_ = link->world_;
    amount_ = Checked(amount, "amount");
    // Defers just this change's own amount, as the linked one deferred its own when it was
    // created. When the manager is gone, the amount is merely recorded.
    if (IdleTemplateGameManager* owner = manager_.TryGet()) owner->AddDeferred(world_, amount_);
}

void IdleTemplateGameManager::DeferredCurrencyChange::SetAmount(double value) { amount_ = Checked(value, "value"); }

double IdleTemplateGameManager::DeferredCurrencyChange::LinkedAmount() const {
    double total = 0;
    // Walks from this change back to the first, so it has to be asked of the newest one: a change
    // of 10 linked to one of 40 gives 50, while the older one alone gives 40.
    for (const DeferredCurrencyChange* change = this; change != nullptr; change = change->link_.get()) total = CappedSum(total, change->amount_);
    return total;
}

void IdleTemplateGameManager::DeferredCurrencyChange::Release() {
    for (DeferredCurrencyChange* change = this; change != nullptr; change = change->link_.get()) {
        IdleTemplateGameManager* owner = change->manager_.TryGet();
        // The changes of a chain share one manager, so when it is gone the rest cannot be paid
        // either and the walk ends.
        if (owner == nullptr) return;
        const double amount = change->amount_;
        // Cleared before paying, because paying raises the currency event and a handler might
        // release again. A repeated release then moves 0 and changes nothing.
        change->amount_ = 0;
        // Each change is paid separately: from 100, releasing 10 linked to 40 takes the currency
        // to 110 and then to 150, with an event for each step in the current world.
        owner->ReleaseDeferred(change->world_, amount);
    }
}

// ---- Enumeration names ----

std::string ToString(IdleTemplateGameManager::PatchMode value) {
    // There is no default case, so compilers that check switches over enumerations can report a
    // member without a name. A number outside the enumeration falls through to its decimal text.
    switch (value) {
        case IdleTemplateGameManager::PatchMode::None: return "None";
        case IdleTemplateGameManager::PatchMode::World: return "World";
        case IdleTemplateGameManager::PatchMode::Zone: return "Zone";
    }
    return std::to_string(static_cast<std::int32_t>(value));
}

std::string ToString(IdleTemplateGameManager::MenuState value) {
    using S = IdleTemplateGameManager::MenuState;
    // The same twenty-two names are registered in EconomyTypes.cpp; a new menu state has to be
    // added to both lists.
    switch (value) {
        case S::None: return "None";
        case S::UpgradeMenu1: return "UpgradeMenu1";
        case S::UpgradeMenu2: return "UpgradeMenu2";
        case S::Settings: return "Settings";
        case S::OfflineRewards1: return "OfflineRewards1";
        case S::OfflineRewards2: return "OfflineRewards2";
        case S::LevelUp1: return "LevelUp1";
        case S::LevelUp2: return "LevelUp2";
        case S::Ornaments: return "Ornaments";
        case S::Worlds: return "Worlds";
        case S::Zones: return "Zones";
        case S::Reward: return "Reward";
        case S::Unlocks: return "Unlocks";
        case S::Generic1: return "Generic1";
        case S::Generic2: return "Generic2";
        case S::BankCollect1: return "BankCollect1";
        case S::BankCollect2: return "BankCollect2";
        case S::ExpressMenu: return "ExpressMenu";
        case S::LeftSideUnlock: return "LeftSideUnlock";
        case S::BusSideUnlock: return "BusSideUnlock";
        case S::GameMenu: return "GameMenu";
        case S::Request: return "Request";
    }
    return std::to_string(static_cast<std::int32_t>(value));
}

} // namespace Template
