// The level-based flavour's main menu panel and its data. The first set-up binds the buttons and
// listens to the adverts and the store; every set-up refreshes what the menu shows from the game
// manager, the store and the runtime configuration.

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "engine/lang/Exception.h"
#include "engine/lang/Type.h"
#include "engine/log/Logger.h"
#include "engine/platform/Screen.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "framework/services/device/HapticFeedback.h"
#include "framework/services/input/KeyboardManager.h"
#include "framework/services/localisation/LocalisationString.h"
#include "services/adverts/TemplateAdvertManager.h"
#include "services/configuration/RuntimeConfiguration.h"
#include "template/idle/BaseTemplateInitialiser.h"
#include "template/idle/GameSettingsConfiguration.h"
#include "template/idle/ui/PanelNodeSetters.h"
#include "template/level/TemplateGameManagerPanels.h"
#include "template/level/TemplateStoreManager.h"

namespace Template {

namespace {

using Panel = TemplateGameManager::MainMenuPanel;
using ButtonId = Panel::ButtonId;
using ProductClass = TemplateStoreManager::ProductClass;
using Bounce = UiDataStorageNodeBounce::Animation;
using Availability = TemplateGameManager::SettingsAvailability;

// Shares boundStoreButtons with the bits of ClassBit, so it must stay clear of them: a product
// class with the value 4 would collide with it.
constexpr std::uint32_t CombinedButtonBit = 1u << 4;

// One bit for each class, taken from its numeric value: a class with the value 2 gives binary 100.
// Renumbering the classes moves the bits, which is harmless as long as they stay distinct and off
// CombinedButtonBit.
std::uint32_t ClassBit(ProductClass productClass) { return 1u << static_cast<std::uint32_t>(productClass); }

/// A store button's nodes.
struct StoreNodes {
    // The state to set in navigationButtonMask when this button is to be offered.
    ButtonId flag;
    UiDataPanelMainMenu::Button button;
    UiDataPanelMainMenu::Text text;
    UiDataPanelMainMenu::Image textBacking;
    UiDataPanelMainMenu::Toggle badge;
    UiDataPanelMainMenu::NumberText badgeText;
    UiDataPanelMainMenu::Bounce bounce;
};

// Gathers one class's nodes so that the store code can treat the classes alike. A value outside
// the listed cases gives empty nodes, which the null checks in the helpers below pass over.
StoreNodes NodesOf(const UiDataPanelMainMenu& data, ProductClass productClass) {
    switch (productClass) {
    case ProductClass::Basic:
        return {ButtonId::StoreBasic, data.storeBasicButton, data.storeBasicText, data.storeBasicTextBackingImage,
                data.storeBasicButtonBadgeSelector, data.storeBasicBadgeText, data.storeBasicBounce};
    case ProductClass::Premium:
        return {ButtonId::StorePremium, data.storePremiumButton, data.storePremiumText, data.storePremiumTextBackingImage,
                data.storePremiumButtonBadgeSelector, data.storePremiumBadgeText, data.storePremiumBounce};
    case ProductClass::Special:
        return {ButtonId::StoreSpecial, data.storeSpecialButton, data.storeSpecialText, data.storeSpecialTextBackingImage,
                data.storeSpecialButtonBadgeSelector, data.storeSpecialBadgeText, data.storeSpecialBounce};
    case ProductClass::Environment:
        return {ButtonId::StoreEnvironment, data.storeEnvironmentButton, data.storeEnvironmentText, data.storeEnvironmentTextBackingImage,
                data.storeEnvironmentButtonBadgeSelector, data.storeEnvironmentBadgeText, data.storeEnvironmentBounce};
    }
    return {};
}

StoreNodes CombinedNodes(const UiDataPanelMainMenu& data) {
    return {ButtonId::StoreCombined, data.storeCombinedButton, data.storeCombinedText, data.storeCombinedTextBackingImage,
            data.storeCombinedButtonBadgeSelector, data.storeCombinedBadgeText, data.storeCombinedBounce};
}

// Panels need not supply every node, so this helper and the ones after it do nothing for a missing
// one.
void SetNumber(const UiDataPanelMainMenu::NumberText& text, double value) {
    if (text) text->SetNumber(value);
}

void SetBounce(const UiDataPanelMainMenu::Bounce& bounce, Bounce animation) {
    if (bounce) bounce->animation.SetValue(animation);
}

void SetText(const UiDataPanelMainMenu::Text& text, const std::string& key) {
    if (!text) return;
    // An empty key clears the text instead of looking up a localisation entry with no name.
    if (key.empty()) text->text.Unset();
    else text->text.SetValue(std::make_shared<Kestrune::LocalisationString>(key));
}

// Adds to the button's actions and does not replace them: binding twice would run the action twice
// for one press. The callers therefore guard it with bound, rewardBound or boundStoreButtons.
void Bind(const UiDataPanelMainMenu::Button& button, Engine::Action<> action) {
    if (button) button->pressedAction.Add(std::move(action));
}

// Falls back to the number when the type information has no name for the value, so the exception
// text built from it still tells the state.
std::string StateName(TemplateGameManager::State state) {
    const std::string* name = Engine::TypeOf<TemplateGameManager::State>().EnumName(static_cast<std::int64_t>(state));
    return name ? *name : std::to_string(static_cast<int>(state));
}

} // namespace

TemplateGameManager::MainMenuPanel::MainMenuPanel(ScenePtr scene, TemplateUiManager::DataStoragePtr data,
                                                  std::vector<TemplateUiManager::DataStoragePtr> secondaryDataList)
    : DataPanel(std::move(scene), std::move(data), std::move(secondaryDataList)) {
    PanelData = GetPanelData<UiDataPanelMainMenu>();
    // Only a warning: the panel still exists with a null PanelData, and Setup returns before it
    // binds or refreshes anything.
    if (!PanelData) Engine::Debug::LogWarning("MainMenuPanel: the panel " + Name() + " holds no UiDataPanelMainMenu");
}

// Undoes what may outlive the panel: the currency listener, the pause of the sub-menu and the
// notifications taken in Bind. Those callbacks capture this, so they have to be removed before the
// panel goes.
TemplateGameManager::MainMenuPanel::~MainMenuPanel() {
    StopListeningToCurrency();
    // An exception leaving a destructor would end the program, so whatever these calls throw stops
    // here.
    try {
        // A panel unloaded with its sub-menu open does not leave the game paused.
        if (TemplateGameManager* manager = gameManager.TryGet()) manager->TakePause(settingsPause, false);
        // listeningManager and not gameManager: Setup may have been given another manager since,
        // while the listeners are still registered with the one present at Bind.
        if (TemplateGameManager* manager = listeningManager.TryGet()) manager->StopListener(&listener);
    } catch (...) {
        // The manager's notifications may already be gone at shutdown; nothing is left to remove then.
    }
}

// ---- Values ----

std::int32_t TemplateGameManager::MainMenuPanel::GameCount() const {
    // Reads 0 both when nothing has been stored yet and when there is no save game manager.
    return saveGameManager ? saveGameManager->GetInt(GameCountKey, 0) : 0;
}

void TemplateGameManager::MainMenuPanel::SetGameCount(std::int32_t value) {
    // Without a save game manager the value is dropped, and GameCount goes on returning 0.
    if (saveGameManager) saveGameManager->SetInt(GameCountKey, value);
}

std::int32_t TemplateGameManager::MainMenuPanel::PromotionCount() const {
    return saveGameManager ? saveGameManager->GetInt(PromotionCountKey, 0) : 0;
}

void TemplateGameManager::MainMenuPanel::SetPromotionCount(std::int32_t value) {
    if (saveGameManager) saveGameManager->SetInt(PromotionCountKey, value);
}

bool TemplateGameManager::MainMenuPanel::Disabled() const {
    // A flag that was never assigned counts as enabled. Assigned is asked first so that Value is
    // read only when there is one.
    return PanelData && PanelData->rootCanvas && PanelData->rootCanvas->disabled.Assigned() && PanelData->rootCanvas->disabled.Value();
}

void TemplateGameManager::MainMenuPanel::SetDisabled(bool disabled) {
    if (PanelData && PanelData->rootCanvas) PanelData->rootCanvas->disabled.SetValue(disabled);
}

void TemplateGameManager::MainMenuPanel::EnableMusicButton(bool enable) {
    if (PanelData) SetPressable(PanelData->musicButton, enable);
}

void TemplateGameManager::MainMenuPanel::EnableLogo(bool enable) {
    // The node stores the opposite sense: enabling the logo writes false to its disabled value.
    if (PanelData && PanelData->logo) PanelData->logo->disabled.SetValue(!enable);
}

// Asked from the game manager at each use and not kept, so the result may be empty at one call and
// present at a later one.
Engine::Ref<TemplateStoreManager> TemplateGameManager::MainMenuPanel::Store() const {
    TemplateGameManager* manager = gameManager.TryGet();
    return manager ? manager->StoreManager() : Engine::Ref<TemplateStoreManager>();
}

// Null when there is no configuration or it holds no game settings; callers test for that and then
// treat the options as off. The pointer refers into the configuration, so fetch it where it is
// used and do not keep it.
const GameSettingsConfiguration* TemplateGameManager::MainMenuPanel::Settings() const {
    const Template::RuntimeConfiguration* runtime = configuration.TryGet();
    return runtime ? runtime->gameSettings.get() : nullptr;
}

// ---- Set-up and close ----

void TemplateGameManager::MainMenuPanel::Setup(bool recycled, const Engine::Ref<BaseTemplateGameManager>& manager,
                                               const std::shared_ptr<MainMenuPanelData>& data) {
    // These fields are replaced before the early return below, so a set-up that fails for want of
    // a level manager does not leave the previous manager, configuration or save game in use.
    gameManager = AsLevelManager(manager);
    menuState = data ? data->State : MenuState::None;
    TemplateGameManager* level = gameManager.TryGet();
    configuration = level ? level->RuntimeConfiguration() : Engine::Ref<Template::RuntimeConfiguration>();
    saveGameManager = level ? level->SaveGameManager() : Engine::Ref<Kestrune::SaveGameManager>();
    if (!level || !PanelData) return;
    // The UI manager recycles a panel it has set up before; a panel set up again without that
    // keeps the bindings it made once.
    static_cast<void>(recycled);
    if (!bound) Bind();
    // Decided once, and then kept for the panel's life. Until the store has a product list, each
    // set-up asks again; having no store at all also counts as decided. The repeats do not double
    // the bindings, because boundStoreButtons remembers which buttons are done.
    if (!storeAvailabilityDecided) {
        const Engine::Ref<TemplateStoreManager> store = Store();
        storeAvailable = SetStoreAvailability(gameManager);
        // The products come with the scene's assets: a menu shown before them decides again later.
        storeAvailabilityDecided = !store || store->ProductList() != nullptr;
        SetToggle(PanelData->currencySelector, storeAvailable);
    }
    Refresh();
}

// Runs once for each panel, after Setup has made sure of the manager and PanelData, which it uses
// unchecked. The helper is called as ::Template::Bind because this method's name hides it inside
// the class.
void TemplateGameManager::MainMenuPanel::Bind() {
    bound = true;
    TemplateGameManager& level = *gameManager;
    Engine::Action<> start([this] { StartPressed(); });
    ::Template::Bind(PanelData->startButton, start);
    const Engine::Ref<TemplateGameManager> manager = gameManager;
    ::Template::Bind(PanelData->extraLifeButton, Engine::Action<>([this, manager] {
                         // The selector is switched off as soon as the advert is asked for. It
                         // comes back when a rewarded video loads, or at the next Refresh, if
                         // ExtraLifeAvailable then agrees.
                         if (TemplateGameManager* game = manager.TryGet()) game->ShowExtraLifeAdvert();
                         SetToggle(PanelData->extraLifeSelector, false);
                     }));
    // A failure to listen is logged and costs only the live updates: the leaderboard and settings
    // buttons below still get bound.
    try {
        level.Listen<NotificationAdvertLoaded>(&listener, Engine::Action<NotificationAdvertLoaded&>([this](NotificationAdvertLoaded& loaded) {
                                                   // The extra life is paid for with a rewarded video,
                                                   // so other advert types loading do not change its
                                                   // availability.
                                                   if (loaded.AdvertType != AdType::VideoReward) return;
                                                   if (TemplateGameManager* game = gameManager.TryGet())
                                                       SetToggle(PanelData->extraLifeSelector, game->ExtraLifeAvailable());
                                               }));
        level.Listen<NotificationStoreChange>(&listener, Engine::Action<NotificationStoreChange&>([this](NotificationStoreChange&) {
                                                  if (const Engine::Ref<TemplateStoreManager> store = Store())
                                                      SetNumber(PanelData->currency, store->Currency());
                                              }));
        // Kept for the destructor, which must stop the listeners at this very manager.
        listeningManager = gameManager;
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
    }
    ::Template::Bind(PanelData->leaderboardButton, Engine::Action<>([manager] {
                         if (TemplateGameManager* game = manager.TryGet()) game->DisplayLeaderboard();
                     }));
    BindSettings();
    // Set at binding time only; Refresh does not look at the leaderboard's visibility again.
    if (level.LeaderboardVisible() && PanelData->navigationButtonMask) PanelData->navigationButtonMask->SetState(ButtonId::Leaderboards);
}

// Brings the panel in line with the current state on first and repeated set-ups alike. It
// dereferences gameManager and PanelData without a test, so it may run only after the check in
// Setup.
void TemplateGameManager::MainMenuPanel::Refresh() {
    TemplateGameManager& level = *gameManager;
    UiDataPanelMainMenu& data = *PanelData;
    const GameSettingsConfiguration* settings = Settings();
    SetToggle(data.soundEnabledSelector, level.SoundEnabled());
    SetToggle(data.musicEnabledSelector, level.MusicEnabled());
    SetToggle(data.hapticEnabledSelector, level.HapticEnabled());
    if (data.nameText) data.nameText->text.SetValue(level.PlayerName());
    // A sub-menu left open by a set-up without a close is closed with its pause.
    if (settingsOpen) OnSettingsClosed();
    SetToggle(data.settingsMenuSelector, false);
    const Engine::Ref<TemplateStoreManager> store = Store();
    // Badges need just a store, while the currency listener and the reward button also need
    // storeAvailable, that is, at least one store button accepted for display.
    if (store) BounceAndBadge(store);
    if (storeAvailable && store) {
        // Drops the subscription of an earlier set-up first; otherwise a menu set up twice without
        // a close would be registered twice, or stay registered with an old store.
        StopListeningToCurrency();
        try {
            store->Listen<TemplateStoreManager::CurrencyChangeNotification>(
                &currencyListener, Engine::Action<TemplateStoreManager::CurrencyChangeNotification&>::Bind<&MainMenuPanel::OnCurrencyChanged>(this));
            // Set only after Listen has succeeded, so StopListeningToCurrency has nothing to
            // remove when it failed.
            currencyStore = store;
        } catch (...) {
            Engine::Debug::LogException(std::current_exception());
        }
        EnableRewardButton(gameManager, rewardBound);
    }
    RefreshLogo();
    EnableMusicButton(level.SoundEnabled());
    // Replaces the music state set further up: with sound off the selector shows music off,
    // although the music setting itself keeps its value.
    RefreshMusicSelector();
    SetToggle(data.streakSelector, false);
    // The score is shown unless the settings exist and disable it, so a missing configuration
    // leaves it visible.
    SetToggle(data.scoreSelector, !(settings && settings->disableScoreDisplay));
    if (storeAvailable && store) SetNumber(data.currency, store->Currency());
    SetNumber(data.highScore, level.HighScore());
    SetNumber(data.previousScore, level.PreviousScore());
    if (data.stateSelector) data.stateSelector->SetCurrentState(menuState);
    if (data.bannerSelector) {
        // Strictly wider than high: a square screen counts as portrait. Only portrait with a
        // configuration present uses the configured banner setting; every other case takes the
        // default.
        const bool landscape = Engine::Screen::height() < Engine::Screen::width();
        data.bannerSelector->SetCurrentState(landscape || !configuration ? RuntimeConfiguration::BannerSetting::Default
                                                                         : configuration->menuBannerSetting);
    }
    SetToggle(data.extraLifeSelector, level.ExtraLifeAvailable());
    // The start button is hidden where the game is meant to go on without a press. After a
    // finished level that is always so; on the launch menus autoStartGame decides, and on the
    // remaining ones autoRestartGame. With autoRestartGame on and autoStartGame off, a player sees
    // the button at launch but not after a new record.
    bool showStart = true;
    switch (menuState) {
    case MenuState::LevelComplete: showStart = false; break;
    case MenuState::FirstLaunch:
    case MenuState::Launch: showStart = !(settings && settings->autoStartGame); break;
    case MenuState::NewRecord:
    case MenuState::NoRecord:
    case MenuState::None: showStart = !(settings && settings->autoRestartGame); break;
    }
    SetToggle(data.startButtonSelector, showStart);
}

void TemplateGameManager::MainMenuPanel::RefreshLogo() {
    const GameSettingsConfiguration* settings = Settings();
    const UiDataPanelMainMenu::Image& logo = PanelData->logo;
    // True only for a sprite that was assigned as null. One not assigned at all does not count as
    // empty, so the logo may still be shown.
    const bool emptySprite = logo && logo->sprite.Assigned() && !logo->sprite.Value();
    const Engine::Ref<BaseTemplateInitialiser> initialiser = gameManager->TemplateInitialiser();
    // Without an initialiser the session counts as a later one, so firstSessionOnlyLogo then hides
    // the logo.
    const bool laterSession = !(initialiser && initialiser->FirstSession());
    // Any of these three reasons hides the logo whatever the menu state; the state matters only in
    // the branches below.
    if ((settings && settings->neverDisplayLogo) || emptySprite || (settings && settings->firstSessionOnlyLogo && laterSession)) {
        EnableLogo(false);
    } else if (!(settings && settings->disableLogoAfterPlay)) {
        // Writes both values, so a recycled panel whose logo was hidden after a finished level
        // shows it again on the next other menu.
        EnableLogo(menuState != MenuState::LevelComplete);
    } else if (menuState != MenuState::FirstLaunch && menuState != MenuState::Launch) {
        // With disableLogoAfterPlay set, the two launch states match no branch: the logo node is
        // left as it is and not explicitly enabled.
        EnableLogo(false);
    }
}

void TemplateGameManager::MainMenuPanel::RefreshMusicSelector() {
    if (TemplateGameManager* level = gameManager.TryGet()) SetToggle(PanelData->musicEnabledSelector, level->MusicEnabled() && level->SoundEnabled());
}

// The events are raised while the panel is still fully set up; the listeners, bounces and pause
// are released afterwards. The base class close comes last, because the panel may not survive it.
void TemplateGameManager::MainMenuPanel::OnClose(bool recycle) {
    if (recycle) panelHasRecycled.Raise();
    else panelHasClosed.Raise();
    StopListeningToCurrency();
    StopBounce();
    if (settingsOpen) {
        // Ends the closing playback at once, which releases the sub-menu's pause.
        if (PanelData && PanelData->settingsMenuAnimate) PanelData->settingsMenuAnimate->ReachedStartOfPlayback();
        // Normally the playback event has already called OnSettingsClosed, which clears
        // settingsOpen. This second test covers a panel without the animation node, whose pause
        // would otherwise remain.
        if (settingsOpen) OnSettingsClosed();
    }
    DataPanel::OnClose(recycle);
}

// Called from Refresh, OnClose and the destructor, in varying order. The field is cleared before
// the removal, so a second call finds no store and returns.
void TemplateGameManager::MainMenuPanel::StopListeningToCurrency() {
    TemplateStoreManager* store = currencyStore.TryGet();
    currencyStore = nullptr;
    if (!store) return;
    // Caught here because the destructor calls this method outside its own try block.
    try {
        store->StopListener<TemplateStoreManager::CurrencyChangeNotification>(&currencyListener);
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
    }
}

// Updates badges and bounces only. The currency figure follows through the NotificationStoreChange
// listener made in Bind.
void TemplateGameManager::MainMenuPanel::OnCurrencyChanged(TemplateStoreManager::CurrencyChangeNotification& notification) {
    if (notification.Manager) BounceAndBadge(notification.Manager);
}

// ---- Start ----

void TemplateGameManager::MainMenuPanel::StartPressed() {
    // The panel may be released by its own close: what is needed afterwards is taken first.
    const Engine::Ref<TemplateGameManager> manager = gameManager;
    // From the close onwards only this local pointer is used; touching a member after
    // CloseMainMenu could read a released panel.
    TemplateGameManager* level = manager.TryGet();
    if (!level) return;
    level->CloseMainMenu(false);
    // Tested after the close, so it sees the state the close has left. A new game may begin from
    // Reset alone; in any other state this throws and HandleStartGame is not reached.
    if (level->GameState() != State::Reset)
        throw Engine::InvalidOperationException("Game cannot be started from the: " + StateName(level->GameState()) + ": state");
    level->HandleStartGame(StartGameReason::NewGame);
}

// ---- Store buttons ----

bool TemplateGameManager::MainMenuPanel::SetStoreAvailability(const Engine::Ref<TemplateGameManager>& manager) {
    TemplateGameManager* level = manager.TryGet();
    TemplateStoreManager* store = level ? level->StoreManager().TryGet() : nullptr;
    // Without a store or data nothing is bound, and Setup hides the currency display on the false
    // result.
    if (!store || !PanelData) return false;
    // Turns true at the first accepted button and stays so even if a later class throws, so the
    // buttons set up until then remain in use.
    bool shown = false;
    // An empty subtitle also disables the image behind the text, so no blank plate is left under
    // the button.
    const auto show = [this](const StoreNodes& nodes, const std::string& subtitle) {
        if (PanelData->navigationButtonMask) PanelData->navigationButtonMask->SetState(nodes.flag);
        SetText(nodes.text, subtitle);
        if (nodes.textBacking && subtitle.empty()) nodes.textBacking->disabled.SetValue(true);
    };
    try {
        if (store->ShowCombined()) {
            shown = true;
            show(CombinedNodes(*PanelData), store->CombinedMenuSubtitle());
            BindCombinedStoreButton();
        }
        // Runs whether or not the combined button was shown: the store's answer for each class
        // decides, and both kinds may appear together.
        for (const ProductClass productClass : {ProductClass::Basic, ProductClass::Premium, ProductClass::Special, ProductClass::Environment}) {
            if (!store->ShowProductClass(productClass)) continue;
            shown = true;
            show(NodesOf(*PanelData, productClass), store->GetProductClassMenuSubtitle(productClass));
            BindStoreButton(productClass);
        }
    } catch (...) {
        // A store that cannot list its products shows no buttons rather than break the menu.
        Engine::Debug::LogException(std::current_exception());
    }
    return shown;
}

// SetStoreAvailability may come here on several set-ups while the product list is pending. The bit
// is set at the first one, so one press opens the store once.
void TemplateGameManager::MainMenuPanel::BindStoreButton(ProductClass productClass) {
    if ((boundStoreButtons & ClassBit(productClass)) != 0) return;
    boundStoreButtons |= ClassBit(productClass);
    const Engine::Ref<TemplateGameManager> manager = gameManager;
    ::Template::Bind(NodesOf(*PanelData, productClass).button, Engine::Action<>([manager, productClass] {
                         if (TemplateGameManager* level = manager.TryGet()) level->LoadStore(productClass);
                     }));
}

void TemplateGameManager::MainMenuPanel::BindCombinedStoreButton() {
    if ((boundStoreButtons & CombinedButtonBit) != 0) return;
    boundStoreButtons |= CombinedButtonBit;
    const Engine::Ref<TemplateGameManager> manager = gameManager;
    ::Template::Bind(PanelData->storeCombinedButton, Engine::Action<>([manager] {
                         TemplateGameManager* level = manager.TryGet();
                         TemplateStoreManager* store = level ? level->StoreManager().TryGet() : nullptr;
                         if (!store) return;
                         // The class is the one the currency favours at the press.
                         const std::optional<ProductClass> productClass = store->CombinedProductClass();
                         // No class may qualify at the moment of the press, even though the button
                         // was shown; the press then does nothing but log.
                         if (!productClass) {
                             Engine::Debug::LogWarning("MainMenuPanel: no store class uses the combined button");
                             return;
                         }
                         level->LoadStore(*productClass);
                     }));
}

// Gives each shown store button the number of products the player can afford, and lets at most one
// of them bounce. Returns whether anything is affordable.
bool TemplateGameManager::MainMenuPanel::BounceAndBadge(const Engine::Ref<TemplateStoreManager>& storeManager) {
    TemplateStoreManager* store = storeManager.TryGet();
    if (!store || !PanelData) return false;
    bool bounced = false;
    bool any = false;
    const auto badge = [&](const StoreNodes& nodes, std::int32_t count) {
        SetToggle(nodes.badge, count > 0);
        // With a count of 0 the badge is hidden, so its old number can stay.
        if (count > 0) SetNumber(nodes.badgeText, count);
        const bool bounce = count > 0 && !bounced;
        // None is written to every other button, which ends a bounce left from an earlier run when
        // another class now comes first.
        SetBounce(nodes.bounce, bounce ? Bounce::Attract : Bounce::None);
        bounced = bounced || bounce;
        any = any || count > 0;
    };
    try {
        // The order sets who bounces. With Environment at 0, Special at 2 and Premium at 1, the
        // badges show 2 and 1 and only Special bounces, as the first with a count above 0.
        for (const ProductClass productClass : {ProductClass::Environment, ProductClass::Special, ProductClass::Premium, ProductClass::Basic}) {
            if (store->ShowProductClass(productClass)) badge(NodesOf(*PanelData, productClass), store->GetAffordableProductCount(productClass));
        }
        // Comes after the single classes, so this button bounces only when none of them did. Its
        // badge shows the sum over the combined classes: 2 and 1 give 3.
        if (store->ShowCombined()) {
            std::int32_t count = 0;
            // The local count is captured by reference, so this relies on ForEachCombined running
            // the action before it returns.
            store->ForEachCombined(Engine::Action<ProductClass>([store, &count](ProductClass productClass) {
                count += store->GetAffordableProductCount(productClass);
            }));
            badge(CombinedNodes(*PanelData), count);
        }
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
    }
    return any;
}

void TemplateGameManager::MainMenuPanel::StopBounce() {
    if (!storeAvailable || !PanelData) return;
    SetBounce(PanelData->storeCombinedBounce, Bounce::None);
    SetBounce(PanelData->storeBasicBounce, Bounce::None);
    SetBounce(PanelData->storePremiumBounce, Bounce::None);
    SetBounce(PanelData->storeEnvironmentBounce, Bounce::None);
}

// ---- Reward button ----

void TemplateGameManager::MainMenuPanel::EnableRewardButton(const Engine::Ref<TemplateGameManager>& manager, bool recycled) {
    TemplateGameManager* level = manager.TryGet();
    if (!level || !PanelData) return;
    // The button is offered only while a rewarded video can be shown, but it is bound below in any
    // case: a later Refresh may find a video ready, and then needs only the flag.
    if (level->CanShowAdvert(AdType::VideoReward)) {
        if (PanelData->navigationButtonMask) PanelData->navigationButtonMask->SetState(ButtonId::Reward);
        if (const Engine::Ref<TemplateStoreManager> store = level->StoreManager()) SetNumber(PanelData->rewardAmountText, store->RewardCurrency());
    }
    // Refresh passes rewardBound itself as recycled; either flag is enough to prevent a second
    // binding and so a double award for one press.
    if (recycled || rewardBound) return;
    rewardBound = true;
    ::Template::Bind(PanelData->rewardButton, Engine::Action<>::Bind<&MainMenuPanel::OnRewardPressed>(this));
}

void TemplateGameManager::MainMenuPanel::OnRewardPressed() {
    TemplateGameManager* level = gameManager.TryGet();
    if (!level) return;
    // Taken away at once, so the same offer cannot be pressed again while its advert runs. The
    // next Refresh that finds a video ready brings it back.
    if (PanelData->navigationButtonMask) PanelData->navigationButtonMask->UnsetState(ButtonId::Reward);
    const Engine::Ref<TemplateGameManager> manager = gameManager;
    // The callback holds the manager and the data and not this, because the menu may be closed
    // before the advert ends. The award then still goes through.
    const Engine::Ref<UiDataPanelMainMenu> data = PanelData;
    level->ShowRewardedAdvert(AdvertServedReason::Store, Engine::Action<>([manager, data] {
                                  TemplateGameManager* game = manager.TryGet();
                                  TemplateStoreManager* store = game ? game->StoreManager().TryGet() : nullptr;
                                  if (!store) return;
                                  // The amount is read from the store when the advert has
                                  // finished, not from the figure shown on the button, so the two
                                  // differ if the store's value changed in between.
                                  store->AwardCurrency(store->RewardCurrency());
                                  if (data) SetNumber(data->currency, store->Currency());
                              }),
                              nullptr, true);
}

// ---- Settings sub-menu ----

void TemplateGameManager::MainMenuPanel::BindSettings() {
    UiDataPanelMainMenu& data = *PanelData;
    const GameSettingsConfiguration* settings = Settings();
    if (settings && settings->showSettings && data.navigationButtonMask) data.navigationButtonMask->SetState(ButtonId::Settings);
    if (const Engine::Ref<UiDataStorageNodeSelectorSettingsAvailability> availability = data.settingsAvailability) {
        // Missing settings switch sound, music and name off. Haptics depend on the device alone
        // and ignore the settings.
        availability->SetState(Availability::Sound, settings && settings->enableSound);
        availability->SetState(Availability::Music, settings && settings->enableMusic);
        availability->SetState(Availability::Haptic, Kestrune::HapticFeedback::Available());
        availability->SetState(Availability::Name, settings && settings->showPlayerName);
    }
    if (const Engine::Ref<TemplateAdvertManager> adverts = gameManager->AdvertManager()) {
        // The advert manager may answer after this panel is gone. The weak pointer expires with
        // the panel's lifetime member, so it must be tested before anything reached through this.
        const std::weak_ptr<int> alive = lifetime;
        const Engine::Action<> apply([this, alive] {
            if (!alive.expired()) ApplyGdprAvailability();
        });
        // Exactly one of the two runs, at once when the advert manager is done already.
        adverts->RegisterActivatedAction(apply);
        adverts->RegisterFailedAction(apply);
    }
    const Engine::Ref<TemplateGameManager> manager = gameManager;
    ::Template::Bind(data.settingsButton, Engine::Action<>([this, manager] { ShowSettings(manager, true); }));
    if (data.settingsCloseButton)
        data.settingsCloseButton->pressedUpAction.Add(Engine::Action<>([this, manager] { ShowSettings(manager, false); }));
    // The event means closed only while settingsOpen is set. Without the test, an event arriving
    // when the sub-menu is already closed would release the pause a second time.
    if (data.settingsMenuAnimate)
        data.settingsMenuAnimate->reachedStartOfPlaybackEvent.Add(Engine::Action<>([this] {
            if (settingsOpen) OnSettingsClosed();
        }));
    ::Template::Bind(data.soundButton, Engine::Action<>([this, manager] {
                         TemplateGameManager* level = manager.TryGet();
                         if (!level) return;
                         // The selector is then set from the manager's value as read back, not
                         // from the one requested, so it shows what was really taken over.
                         level->SetSoundEnabled(!level->SoundEnabled());
                         SetToggle(PanelData->soundEnabledSelector, level->SoundEnabled());
                         // Needed here too, since the music selector shows on only when both sound
                         // and music are.
                         RefreshMusicSelector();
                     }));
    ::Template::Bind(data.musicButton, Engine::Action<>([this, manager] {
                         TemplateGameManager* level = manager.TryGet();
                         if (!level) return;
                         level->SetMusicEnabled(!level->MusicEnabled());
                         RefreshMusicSelector();
                     }));
    ::Template::Bind(data.hapticButton, Engine::Action<>([this, manager] {
                         TemplateGameManager* level = manager.TryGet();
                         if (!level) return;
                         level->SetHapticEnabled(!level->HapticEnabled());
                         SetToggle(PanelData->hapticEnabledSelector, level->HapticEnabled());
                     }));
    ::Template::Bind(data.nameButton, Engine::Action<>::Bind<&MainMenuPanel::OnNamePressed>(this));
    ::Template::Bind(data.gdprButton, Engine::Action<>([manager] {
                         TemplateGameManager* level = manager.TryGet();
                         if (!level) return;
                         level->CloseGdprBanner();
                         level->ShowGdpr(GdprMode::Settings, nullptr);
                     }));
}

// Runs once the advert manager has finished, whether it succeeded or failed. The manager and the
// data are tested again, as both may have changed since the action was registered.
void TemplateGameManager::MainMenuPanel::ApplyGdprAvailability() {
    TemplateGameManager* level = gameManager.TryGet();
    if (!level || !PanelData || !PanelData->settingsAvailability) return;
    PanelData->settingsAvailability->SetState(Availability::Gdpr, level->GdprApplicable());
}

// settingsOpen pairs the pauses: a second open or a second close returns early, so each TakePause
// with true is matched by one with false. Opening takes effect at once, while closing usually ends
// later, when the backward playback reaches its start.
void TemplateGameManager::MainMenuPanel::ShowSettings(const Engine::Ref<TemplateGameManager>& manager, bool show) {
    TemplateGameManager* level = manager.TryGet();
    if (!level || !PanelData) return;
    const Engine::Ref<Kestrune::Ui::UiDataStorageNodeAnimate>& animate = PanelData->settingsMenuAnimate;
    if (show) {
        if (settingsOpen) return;
        settingsOpen = true;
        level->TakePause(settingsPause, true);
        SetToggle(PanelData->settingsMenuSelector, true);
        if (animate) animate->SetAnimateState(Kestrune::Ui::UiDataStorageNodeAnimate::State::Forward);
        return;
    }
    if (!settingsOpen) return;
    // A clock that no view has given a length never runs: the sub-menu closes at once then.
    if (animate && animate->HasHadEssentialValuesSet()) animate->SetAnimateState(Kestrune::Ui::UiDataStorageNodeAnimate::State::Backward);
    else if (animate) animate->ReachedStartOfPlayback();
    // With a working animation the sub-menu stays open here, and the playback event closes it.
    // Without a length, ReachedStartOfPlayback may already have closed it through that event,
    // hence the new test of settingsOpen. With no animation node at all, this is the line that
    // closes it.
    if (settingsOpen && !(animate && animate->HasHadEssentialValuesSet())) OnSettingsClosed();
}

// The common end of every way of closing; callers test settingsOpen first. The flag is cleared
// before the pause is released, so a playback event arriving during that call finds the sub-menu
// closed and does nothing.
void TemplateGameManager::MainMenuPanel::OnSettingsClosed() {
    settingsOpen = false;
    if (TemplateGameManager* level = gameManager.TryGet()) level->TakePause(settingsPause, false);
    if (PanelData) SetToggle(PanelData->settingsMenuSelector, false);
}

void TemplateGameManager::MainMenuPanel::OnNamePressed() {
    TemplateGameManager* level = gameManager.TryGet();
    if (!level) return;
    const Engine::Ref<Kestrune::KeyboardManager> keyboard = level->KeyboardManager();
    // Without a keyboard there is no way to enter a name, so the stored one is left alone.
    if (!keyboard) {
        Engine::Debug::LogWarning("MainMenuPanel: no keyboard manager to enter the player name with");
        return;
    }
    // As with the reward, the callback avoids this: the panel may be closed while the keyboard is
    // open. The name is then still stored, and the text node is updated only if it exists.
    const Engine::Ref<TemplateGameManager> manager = gameManager;
    const Engine::Ref<UiDataPanelMainMenu> data = PanelData;
    keyboard->OpenKeyboard(level->PlayerName(), Engine::Action<const std::string&>([manager, data](const std::string& entered) {
                               TemplateGameManager* game = manager.TryGet();
                               if (!game) return;
                               game->SetPlayerName(entered);
                               // The stored name, which may be cut to the allowed length.
                               if (data && data->nameText) data->nameText->text.SetValue(game->PlayerName());
                           }));
}

// ---- Data ----

// Every node of the main menu's data, in declaration order.
#define MAIN_MENU_NODES(X)                                                                                                          \
    X(rootCanvas) X(startButton) X(logo) X(highScore) X(previousScore) X(currency) X(navigationButtonMask) X(shareButton)           \
    X(uploadButton) X(leaderboardButton) X(rateButton) X(streakButton) X(streakSelector) X(streakNotificationSelector)              \
    X(streakNoticationCount) X(stateSelector) X(bannerSelector) X(extraLifeSelector) X(extraLifeButton) X(startButtonSelector)      \
    X(scoreSelector) X(currencySelector) X(storeBasicButton) X(storePremiumButton) X(storeSpecialButton) X(storeEnvironmentButton)  \
    X(storeCombinedButton) X(storeBasicButtonBadgeSelector) X(storePremiumButtonBadgeSelector) X(storeSpecialButtonBadgeSelector)   \
    X(storeEnvironmentButtonBadgeSelector) X(storeCombinedButtonBadgeSelector) X(storeBasicBadgeText) X(storePremiumBadgeText)      \
    X(storeSpecialBadgeText) X(storeEnvironmentBadgeText) X(storeCombinedBadgeText) X(rewardButton) X(rewardAmountText)             \
    X(likeText) X(uploadText) X(leaderboardText) X(rateText) X(storeBasicText) X(storePremiumText) X(storeSpecialText)              \
    X(storeEnvironmentText) X(storeCombinedText) X(likeTextBackingImage) X(uploadTextBackingImage) X(leaderboardTextBackingImage)   \
    X(rateTextBackingImage) X(storeBasicTextBackingImage) X(storePremiumTextBackingImage) X(storeSpecialTextBackingImage)           \
    X(storeEnvironmentTextBackingImage) X(storeCombinedTextBackingImage) X(likeBounce) X(uploadBounce) X(leaderboardBounce)         \
    X(rateBounce) X(storeBasicBounce) X(storePremiumBounce) X(storeSpecialBounce) X(storeEnvironmentBounce) X(storeCombinedBounce)  \
    X(rewardBounce) X(settingsButton) X(settingsCloseButton) X(settingsMenuSelector) X(soundButton) X(soundEnabledSelector)         \
    X(musicButton) X(musicEnabledSelector) X(hapticButton) X(hapticEnabledSelector) X(nameButton) X(nameText) X(gdprButton)         \
    X(settingsMenuAnimate) X(settingsAvailability)

KESTRUNE_PANEL_NODES(UiDataPanelMainMenu, MAIN_MENU_NODES)

#undef MAIN_MENU_NODES

#define STREAK_NODES(X)                                                                                                  \
    X(backButton) X(streakButton) X(uploadButton) X(gamesSectionTransform) X(aspectRatioFitter) X(pageList) X(gridList)  \
    X(gameCell) X(streakDayCount) X(streakDaysText) X(gameIcon) X(gameHighScore) X(gameButton) X(gamePlayedToggle)

KESTRUNE_PANEL_NODES(UiDataPanelStreak, STREAK_NODES)

#undef STREAK_NODES

#define TIPS_NODES(X) X(rootCanvas) X(rootCanvasGroup) X(tapButton) X(titleText) X(bodyText) X(pageNumber) X(pageCount) X(titleSelector) X(pageSelector)

KESTRUNE_PANEL_NODES(UiDataPanelTips, TIPS_NODES)

#undef TIPS_NODES

} // namespace Template
