// Where the main menu, the opportunity manager and the game meet the advert gate, the settings and
// the localised texts: rewarded-video availability per placement, the Random reward payment, the
// menu's lists and requests, the screen-covered counter, the review pacing and the menu titles.

#include "template/idle/economy/IdleTemplateGameManager.h"

#include <utility>

#include "framework/core/savegame/SaveGameManager.h"
#include "framework/services/application/ApplicationHelper.h"
#include "framework/services/datastorage/DataStorageAsset.h"
#include "framework/services/localisation/LocalisationHelper.h"
#include "services/adverts/TemplateAdvertManager.h"
#include "template/idle/data/TemplateDataManager.h"
#include "template/idle/economy/MetaDataStorageIdleButton.h"
#include "template/idle/economy/MetaDataStorageIdleTab.h"
#include "template/idle/menus/MainMenuPanel.h"
#include "ui/data/UiManager.h"

namespace Template {

namespace {

// Collects the nodes whose dynamic type is T or derives from it, in storage order. A missing asset
// gives an empty list, and an empty node reference is dropped too because dynamic_cast of a null
// pointer yields null. Callers can therefore dereference each entry without a check.
template <typename T>
std::vector<Engine::Ref<T>> NodesOf(const Engine::Ref<Kestrune::DataStorageAsset>& asset) {
    std::vector<Engine::Ref<T>> found;
    if (!asset) return found;
    for (const Engine::Ref<Kestrune::DataStorageNode>& node : asset->DataStorage())
        if (T* typed = dynamic_cast<T*>(node.TryGet())) found.push_back(Engine::Ref<T>(typed));
    return found;
}

// Keeps one type per matching button in storage order, so two buttons with the same type yield two
// entries.
template <typename T>
std::vector<IdleUpgrade> ButtonTypes(const Engine::Ref<Kestrune::DataStorageAsset>& asset) {
    std::vector<IdleUpgrade> types;
    for (const Engine::Ref<T>& button : NodesOf<T>(asset)) types.push_back(button->type);
    return types;
}

bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Text made only of white space comes back empty, because the first loop runs begin up to end.
// InitialiseRateApp relies on this to treat a blank reject text as absent.
std::string Trimmed(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsWhiteSpace(text[begin])) ++begin;
    while (end > begin && IsWhiteSpace(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

// The returned name doubles as the key looked up in the "titles" sheet by GetMenuTranslate, so
// changing a string here changes which text is found.
const char* MenuName(IdleTemplateGameManager::Menu menu) {
    using Menu = IdleTemplateGameManager::Menu;
    switch (menu) {
    case Menu::SECURITY: return "SECURITY";
    case Menu::PASSPORT: return "PASSPORT";
    case Menu::BAGGAGE: return "BAGGAGE";
    case Menu::PLANES: return "PLANES";
    case Menu::DESTINATIONS: return "DESTINATIONS";
    case Menu::WORLDS: return "WORLDS";
    case Menu::BUSES: return "BUSES";
    }
    // Reached only by a value outside the cases above, such as an integer cast to Menu; the
    // message carries its number.
    throw Engine::ArgumentOutOfRangeException("menu", "Unknown menu: " + std::to_string(static_cast<std::int32_t>(menu)));
}

} // namespace

// ---- Adverts ----

bool IdleTemplateGameManager::OfflineEarningsAdvertAvailable() { return CanShowVideoReward("offline_earnings"); }

void IdleTemplateGameManager::OnVideoRewardAvailabilityChange(bool available) {
    const std::pair<const char*, Engine::Event<bool>*> placements[] = {{"bank_collect", &bankCollectAvailabilityHasChanged},
                                                                        {"level_up", &levelUpAvailabilityHasChanged},
                                                                        {"offline_earnings", &offlineEarningsAvailabilityHasChanged}};
    for (const auto& [placement, event] : placements) {
        if (!available) {
            // The pending entry stays in place here, so a placement still waiting for its cap
            // keeps its callback, which checks for an advert again before raising true.
            event->Raise(false);
            continue;
        }
        // A placement that already waits for its cap to lift is asked without a second callback, so
        // repeated availability reports never stack callbacks that would each raise the event.
        const auto pending = pendingUncapped.find(placement);
        if (pending != pendingUncapped.end()) {
            if (!IsAdvertCapped(AdType::VideoReward, placement, nullptr)) {
                // Removing the entry also silences the callback registered earlier: it finds no
                // matching serial and returns, so this availability is raised once.
                pendingUncapped.erase(pending);
                event->Raise(true);
            }
            continue;
        }
        // The serial tells one wait from the next on the same placement. If wait 7 is erased and
        // wait 8 registered, a late callback from 7 finds 8 in the map and does nothing.
        const std::uint64_t serial = ++uncappedSerial;
        const Engine::Ref<IdleTemplateGameManager> self(this);
        // The lambda outlives this loop, so it takes its own string and event pointer. The pointer
        // leads into the manager, which is why the callback resolves self before it touches
        // raised.
        const std::string name = placement;
        Engine::Event<bool>* raised = event;
        // Registered before the call below, so that a callback arriving at any moment from then on
        // finds its serial.
        pendingUncapped[name] = serial;
        const bool capped = IsAdvertCapped(AdType::VideoReward, placement, [self, name, serial, raised] {
            // The manager may be gone, shut down or already told by a later report.
            IdleTemplateGameManager* manager = self.TryGet();
            if (manager == nullptr) return;
            const auto found = manager->pendingUncapped.find(name);
            if (found == manager->pendingUncapped.end() || found->second != serial) return;
            manager->pendingUncapped.erase(found);
            const Engine::Ref<TemplateAdvertManager> adverts = manager->AdvertManager();
            // Time has passed since the report that started the wait, so the advert may have been
            // used or lost; true is raised only if one is there now.
            if (adverts && adverts->HasAdvert(AdType::VideoReward)) raised->Raise(true);
        });
        // Not capped means there is nothing to wait for: the entry goes, which disarms the
        // callback, and the event is raised at once.
        if (!capped) {
            pendingUncapped.erase(name);
            event->Raise(true);
        }
    }
}

// ---- Opportunities ----

void IdleTemplateGameManager::TriggerRandomReward(const Engine::Ref<MetaDataStorageIdleRewardOpportunity>& reward) {
    // Only the reward dialog releases the change, so none is granted while no one listens.
    if (rewardHasTriggered.IsEmpty()) return;
    // The amount is fixed at trigger time, and shared ownership lets the listener hold on to the
    // change after Raise returns.
    const DeferredChangePointer change = std::make_shared<DeferredCurrencyChange>(*this, GetRewardAmount(reward));
    rewardHasTriggered.Raise(MetaDataStorageIdleRewardOpportunity::Type::Random, change);
}

// ---- Menu ----

bool IdleTemplateGameManager::OpenMenu(MenuState menuState) {
    // False means the request was dropped, either for want of a panel or because input is blocked.
    // A missing UiManager does not block the menu.
    if (!mainMenuPanel) return false;
    const Engine::Ref<Kestrune::Ui::UiManager> ui = UiManager();
    if (ui && ui->InputBlocked()) return false;
    return mainMenuPanel->OpenMenu(menuState);
}

void IdleTemplateGameManager::CloseGenericMenu() {
    if (mainMenuPanel) mainMenuPanel->CloseGeneric();
}

std::vector<Engine::Ref<MetaDataStorageIdleTab>> IdleTemplateGameManager::TabList() const {
    return NodesOf<MetaDataStorageIdleTab>(MetaDataStorage());
}
std::vector<IdleUpgrade> IdleTemplateGameManager::BottomButtonList() const {
    return ButtonTypes<MetaDataStorageIdleBottomButton>(MetaDataStorage());
}
std::vector<IdleUpgrade> IdleTemplateGameManager::UpgradeButton1List() const {
    return ButtonTypes<MetaDataStorageIdleSideButton1>(MetaDataStorage());
}
std::vector<IdleUpgrade> IdleTemplateGameManager::UpgradeButton2List() const {
    return ButtonTypes<MetaDataStorageIdleSideButton2>(MetaDataStorage());
}

// ---- Screen covered ----

std::unique_ptr<IdleTemplateGameManager::ScreenCoveredHandle> IdleTemplateGameManager::SetScreenCovered() {
    // The caller must keep the returned handle for as long as the screen is covered; discarding it
    // disposes it immediately.
    return std::make_unique<ScreenCoveredHandle>(Engine::Ref<IdleTemplateGameManager>(this));
}

std::int32_t IdleTemplateGameManager::ScreenCoveredCount() { return ScreenCoveredHandle::count; }

// The count is shared by all handles, and only the step from 0 to 1 raises true. With two
// overlapping handles the counts run 1, 2, 1, 0, and listeners hear true at the first and false at
// the last.
IdleTemplateGameManager::ScreenCoveredHandle::ScreenCoveredHandle(Engine::Ref<IdleTemplateGameManager> parent)
    : Parent(std::move(parent)), handleGeneration(generation) {
    if (count++ == 0)
        if (IdleTemplateGameManager* manager = Parent.TryGet()) manager->uiHasCoveredScreen.Raise(true);
}

IdleTemplateGameManager::ScreenCoveredHandle::~ScreenCoveredHandle() {
    // A listener's exception must not leave a destructor.
    try {
        Dispose();
    } catch (...) {
    }
}

void IdleTemplateGameManager::ScreenCoveredHandle::Dispose() {
    if (disposed) return;
    // Set before the event is raised, so a listener that disposes this handle again, or the
    // destructor after an explicit Dispose, cannot lower the count twice.
    disposed = true;
    // A handle created before ShutdownHooks carries an older generation and must not lower a count
    // that now belongs to newer handles.
    if (handleGeneration != generation || count <= 0) return;
    if (count-- == 1)
        if (IdleTemplateGameManager* manager = Parent.TryGet()) manager->uiHasCoveredScreen.Raise(false);
}

// Clearing the map disarms outstanding advert callbacks. The count returns to 0 without raising
// false, and the new generation makes the remaining handles inert.
void IdleTemplateGameManager::ShutdownHooks() {
    pendingUncapped.clear();
    ScreenCoveredHandle::count = 0;
    ++ScreenCoveredHandle::generation;
}

// ---- Review prompt ----

void IdleTemplateGameManager::InitialiseRateApp() {
    // Settings are built once; later calls keep the texts resolved by the first.
    if (rateAppSettings) return;
    const auto text = [this](const char* key) { return Trimmed(Localise(Kestrune::LocalisationHelper::FormatLocalisationKey(key))); };
    RateAppConfiguration settings;
    settings.storeAddress = "market://details?id=" + Kestrune::ApplicationHelper::BundleIdentifier();
    settings.title = text("idle_rate_title");
    settings.message = text("idle_rate_message");
    settings.rateButton = text("idle_rate_ok");
    settings.postponeButton = text("idle_rate_postpone");
    // A blank translation leaves rejectButton at its default instead of storing an empty label.
    if (std::string reject = text("idle_rate_reject"); !reject.empty()) settings.rejectButton = std::move(reject);
    // Assigned last, so an exception during a lookup leaves rateAppSettings unset and a later call
    // can try again.
    rateAppSettings = std::move(settings);
}

// A true answer uses up the day, so call it only when ready to prompt. With a first launch on day
// 100 and nothing saved, day 100 gives false, the first call on day 101 gives true and stores 101,
// and further calls that day give false.
bool IdleTemplateGameManager::AllowReview() {
    const std::int32_t today = CurrentDay();
    if (ReviewLastSeenDay() == today) return false;
    SetReviewLastSeenDay(today);
    return true;
}

// Marks the day without asking, which makes AllowReview refuse until the day changes.
void IdleTemplateGameManager::ReviewSeenToday() { SetReviewLastSeenDay(CurrentDay()); }
// Falling back to the first launch day is what keeps the prompt away on that day.
std::int32_t IdleTemplateGameManager::ReviewLastSeenDay() const { return SaveGame().GetInt(ReviewLastSeenDayKey, FirstLaunchDay()); }
void IdleTemplateGameManager::SetReviewLastSeenDay(std::int32_t day) { SaveGame().SetInt(ReviewLastSeenDayKey, day); }

// ---- Texts ----

std::string IdleTemplateGameManager::Localise(const std::string& key) const {
    const Engine::Ref<TemplateDataManager> data = DataManager();
    // Without a data manager the key itself is returned, so callers get the key as text and not an
    // empty string.
    return data ? data->ConvertLocalisationText(key) : key;
}

std::string IdleTemplateGameManager::SheetText(const std::string& sheet, const std::string& key) const {
    return Localise(Kestrune::LocalisationHelper::FormatLocalisationKey(sheet, key));
}

std::string IdleTemplateGameManager::GetMenuTranslate(Menu menu) const { return SetToTitleCase(SheetText("titles", MenuName(menu))); }
// Leaves the case of the translation as it is; GetMenuTranslateTitle adds the title casing.
std::string IdleTemplateGameManager::GetMenuTranslate(const std::string& menu) const { return SheetText("titles", menu); }
std::string IdleTemplateGameManager::GetMenuTranslateTitle(const std::string& menu) const { return SetToTitleCase(GetMenuTranslate(menu)); }
std::string IdleTemplateGameManager::GetTitleTranslate(const std::string& s) const { return SheetText("titles", s); }
std::string IdleTemplateGameManager::GetWorldTranslate(const std::string& id) const { return SetToTitleCase(SheetText("worlds", id)); }
// Takes a complete key, since no sheet name or key formatting is applied here.
std::string IdleTemplateGameManager::TranslateLocal(const std::string& key) const { return Localise(key); }

// Also lowers letters inside a word, so "BAGGAGE claim" becomes "Baggage Claim". Only ASCII
// letters change; the bytes of accented UTF-8 characters pass through untouched.
std::string IdleTemplateGameManager::SetToTitleCase(const std::string& s) {
    std::string result = s;
    bool start = true;
    for (char& c : result) {
        if (c >= 'a' && c <= 'z' && start) c = static_cast<char>(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z' && !start) c = static_cast<char>(c - 'A' + 'a');
        // Only white space starts a new word: "x-ray" becomes "X-ray", and "2nd" stays as it is
        // because the digit already used up the start.
        start = IsWhiteSpace(c);
    }
    return result;
}

} // namespace Template
