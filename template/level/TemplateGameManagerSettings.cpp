/*
 * Reads and writes the player's settings through the save game manager, and answers questions that
 * combine them with the runtime configuration, the experiments and the store. Managers are looked
 * up afresh on each call and may be absent, in which case getters return a fixed default and
 * setters skip the write. Setters that also drive a device service act on it before comparing with
 * the stored value, so ApplyStoredSettings can push saved values out by passing the getters'
 * results back in. The review request works in two steps: EvaluateDisplayRequest raises a flag
 * after a suitable menu, and DisplayRequest consumes it and records the day.
 */
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/lang/Exception.h"
#include "engine/lang/Utf8.h"
#include "engine/log/Logger.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/RuntimePlatform.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "framework/services/device/HapticFeedback.h"
#include "services/configuration/RuntimeConfiguration.h"
#include "services/experiments/TemplateExperimentManager.h"
#include "template/idle/GameSettingsConfiguration.h"
#include "template/level/TemplateGameManager.h"
#include "template/level/TemplateGameManagerPanels.h"
#include "template/level/TemplateInitialiser.h"
#include "template/level/TemplateStoreManager.h"

namespace Template {

namespace {

// A null variable yields the type's zero value, so an experiment that is not set up reads as 0 or
// 0.0 instead of crashing the caller.
template <typename T>
T ValueOf(const std::shared_ptr<Template::BaseTemplateExperimentManager::IVariable<T>>& variable) {
    return variable ? variable->Value() : T{};
}

/// The length in bytes of the first `count` UTF-8 characters of `text` (all of it when shorter).
std::size_t Utf8Prefix(const std::string& text, std::size_t count) {
    // DecodeNext moves the position past one whole character, so a cut here cannot split a
    // multi-byte sequence. For "né!" and a count of 2, the position goes 0, 1, 3 and the result is
    // 3 bytes.
    std::size_t position = 0;
    for (std::size_t characters = 0; position < text.size() && characters < count; ++characters) Engine::Utf8::DecodeNext(text, position);
    return position;
}

} // namespace

// ---- Sound, music and haptics ----

bool TemplateGameManager::SoundEnabled() const {
    // Sound is on only when the player's choice and the configuration both allow it. Either one
    // can switch it off; a missing save, configuration or settings block counts as on.
    const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager();
    const bool stored = save ? save->GetBoolean(SoundEnabledKey, true) : true;
    const Engine::Ref<Template::RuntimeConfiguration> configuration = RuntimeConfiguration();
    const bool configured = !configuration || !configuration->gameSettings || configuration->gameSettings->enableSound;
    return stored && configured;
}

void TemplateGameManager::SetSoundEnabled(bool value) {
    // The listener and the open menu are updated before the early return below, because
    // ApplyStoredSettings passes the current value and would otherwise change nothing. While muted
    // the listener is left alone.
    if (!Muted()) Engine::AudioListener::SetVolume(value ? 1.0f : 0.0f);
    // Music needs sound: the open menu's music button follows.
    if (mainMenuPanel) mainMenuPanel->EnableMusicButton(value);
    // This compares with the combined value, not the saved one. If the configuration turns sound
    // off while the save says true, applying false at startup returns here and the player's own
    // choice survives in the save.
    if (value == SoundEnabled()) return;
    if (const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager()) save->SetBoolean(SoundEnabledKey, value);
}

bool TemplateGameManager::MusicEnabled() const {
    const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager();
    return save ? save->GetBoolean(MusicEnabledKey, true) : true;
}

void TemplateGameManager::SetMusicEnabled(bool value) {
    if (value == MusicEnabled()) return;
    if (const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager()) save->SetBoolean(MusicEnabledKey, value);
}

float TemplateGameManager::Volume() const {
    const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager();
    if (!save) return 1.0f;
    const float stored = save->GetFloat(VolumeKey, 1.0f);
    // An edited or damaged save must not reach the listener, which refuses such volumes.
    if (!std::isfinite(stored)) {
        Engine::Debug::LogWarning("The stored volume is not a number; using 1");
        return 1.0f;
    }
    // Finite values are clamped to the nearer end, so 1.7 becomes 1 and -0.2 becomes 0. The save
    // itself is not corrected, so the warning repeats on each read.
    if (stored < 0.0f || stored > 1.0f) {
        Engine::Debug::LogWarning("The stored volume " + std::to_string(stored) + " is outside 0..1; using " + (stored < 0.0f ? "0" : "1"));
        return stored < 0.0f ? 0.0f : 1.0f;
    }
    return stored;
}

void TemplateGameManager::SetVolume(float value) {
    // Unlike the getter, which tolerates a bad save, the setter rejects a bad argument, and does
    // so before anything is stored or played.
    if (!std::isfinite(value) || value < 0.0f || value > 1.0f)
        throw Engine::ArgumentOutOfRangeException("value", "The volume must be between 0 and 1, was " + std::to_string(value));
    // The choice is stored even while muted; only the listener is skipped then.
    if (const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager()) save->SetFloat(VolumeKey, value);
    if (!Muted()) Engine::AudioListener::SetVolume(value);
}

bool TemplateGameManager::HapticEnabled() const {
    const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager();
    return save ? save->GetBoolean(HapticEnabledKey, true) : true;
}

void TemplateGameManager::SetHapticEnabled(bool value) {
    // The flag is set before the comparison so that a stored value applied at startup still
    // reaches the haptic service.
    Kestrune::HapticFeedback::enabled = value;
    // Returning here also keeps ApplyStoredSettings from vibrating, since the value it passes is
    // already the current one. The vibration below is feedback for a real change.
    if (value == HapticEnabled()) return;
    if (const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager()) save->SetBoolean(HapticEnabledKey, value);
    Kestrune::HapticFeedback::SelectionVibrate();
}

// Each getter's result goes straight back into its setter, which finds no change and so writes
// nothing; what remains is the effect on the listener, the menu button and the haptic flag.
void TemplateGameManager::ApplyStoredSettings() {
    SetSoundEnabled(SoundEnabled());
    SetMusicEnabled(MusicEnabled());
    SetHapticEnabled(HapticEnabled());
}

// ---- Player name and records ----

std::string TemplateGameManager::PlayerName() const {
    const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager();
    return save ? save->GetString(PlayerNameKey, DefaultPlayerName()) : DefaultPlayerName();
}

void TemplateGameManager::SetPlayerName(const std::string& value) {
    const std::int32_t maximum = MaximumPlayerNameLength();
    // The limit counts characters, not bytes, so accented names are not shortened early. A maximum
    // of zero or less means no limit.
    const std::string name = maximum > 0 ? value.substr(0, Utf8Prefix(value, static_cast<std::size_t>(maximum))) : value;
    if (const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager()) {
        save->SetString(PlayerNameKey, name);
        // The name is saved at once, while the sound, music, volume and haptic setters only change
        // the value held by the save manager.
        save->Save();
    }
}

bool TemplateGameManager::DebugMarketingMode() const {
    const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager();
    return save ? save->GetBoolean(DebugMarketingKey, false) : false;
}

void TemplateGameManager::SetDebugMarketingMode(bool value) {
    if (const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager()) {
        save->SetBoolean(DebugMarketingKey, value);
        save->Save();
    }
}

// ---- Review request ----

std::int32_t TemplateGameManager::ReviewLastSeenDay() const {
    const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager();
    return save ? save->GetInt(ReviewLastSeenDayKey, 0) : 0;
}

void TemplateGameManager::SetReviewLastSeenDay(std::int32_t day) {
    if (const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager()) {
        save->SetInt(ReviewLastSeenDayKey, day);
        save->Save();
    }
}

std::int32_t TemplateGameManager::RequestDay() const {
    const auto seconds = static_cast<std::int64_t>(LocalNowSeconds());
    // Integer division drops the time of day, so all moments of one local day give the same
    // number: 172,799 seconds is day 1 and 172,800 is day 2.
    return static_cast<std::int32_t>(seconds / 86'400);
}

bool TemplateGameManager::ReviewDisabled() const {
    const Engine::Ref<Template::RuntimeConfiguration> configuration = RuntimeConfiguration();
    return configuration && configuration->gameSettings && configuration->gameSettings->disableReview;
}

std::int32_t TemplateGameManager::AppReviewMinimumGamePlays() const {
    const Engine::Ref<Template::TemplateExperimentManager> experiments = LevelExperimentManager();
    // Without experiments the threshold is 0, as it is for the other two minimums, so it holds
    // back no player whose total is zero or more.
    return experiments ? ValueOf(experiments->AppReviewMinimumGamePlays()) : 0;
}

std::int32_t TemplateGameManager::AppReviewMinimumHighScore() const {
    const Engine::Ref<Template::TemplateExperimentManager> experiments = LevelExperimentManager();
    return experiments ? ValueOf(experiments->AppReviewMinimumHighScore()) : 0;
}

std::int32_t TemplateGameManager::AppReviewMinimumLevel() const {
    const Engine::Ref<Template::TemplateExperimentManager> experiments = LevelExperimentManager();
    return experiments ? ValueOf(experiments->AppReviewMinimumLevel()) : 0;
}

void TemplateGameManager::EvaluateDisplayRequest(MenuState menuState) {
    // Only a finished level or a new record can trigger the request; other menus leave the flag as
    // it was.
    if (menuState != MenuState::LevelComplete && menuState != MenuState::NewRecord) return;
    if (ReviewDisabled() || ReviewSeenToday()) return;
    // All three thresholds must be met, and reaching one exactly is enough. The flag then stays
    // raised until DisplayRequest takes it.
    if (TotalGamesPlayed() >= AppReviewMinimumGamePlays() && HighScore() >= AppReviewMinimumHighScore() && Level() >= AppReviewMinimumLevel())
        shouldDisplayReview = true;
}

bool TemplateGameManager::DisplayRequest() {
    if (!shouldDisplayReview) return false;
    // Cleared first: the request is recorded once per trigger even when saving fails.
    shouldDisplayReview = false;
    SetReviewLastSeenDay(RequestDay());
    return true;
}

// ---- Accessors for the game and analytics ----

std::string TemplateGameManager::ScoreLeaderboardId() const {
    // On iOS the id is built from the application identifier, on Android it comes from the
    // configuration. An empty string means there is no leaderboard to report to.
    switch (Engine::RuntimePlatformInfo::Current()) {
    case Engine::RuntimePlatform::IPhonePlayer:
        return Engine::AndroidBridge::ApplicationIdentifier() + ".score";
    case Engine::RuntimePlatform::Android: {
        const Engine::Ref<Template::RuntimeConfiguration> configuration = RuntimeConfiguration();
        return configuration ? configuration->googleLeaderboardId : std::string();
    }
    default:
        return {};
    }
}

double TemplateGameManager::GameExperimentMultiplier1() const {
    const Engine::Ref<Template::TemplateExperimentManager> experiments = LevelExperimentManager();
    // The fallback is 0.0, not 1.0, so a caller that multiplies by it directly gets zero when
    // there are no experiments.
    return experiments ? ValueOf(experiments->GameMultiplier1()) : 0.0;
}

double TemplateGameManager::GameExperimentMultiplier2() const {
    const Engine::Ref<Template::TemplateExperimentManager> experiments = LevelExperimentManager();
    return experiments ? ValueOf(experiments->GameMultiplier2()) : 0.0;
}

double TemplateGameManager::GameExperimentMultiplier3() const {
    const Engine::Ref<Template::TemplateExperimentManager> experiments = LevelExperimentManager();
    return experiments ? ValueOf(experiments->GameMultiplier3()) : 0.0;
}

std::int32_t TemplateGameManager::GameExperimentLimit1() const {
    const Engine::Ref<Template::TemplateExperimentManager> experiments = LevelExperimentManager();
    return experiments ? ValueOf(experiments->GameLimit1()) : 0;
}

std::int32_t TemplateGameManager::GameExperimentLimit2() const {
    const Engine::Ref<Template::TemplateExperimentManager> experiments = LevelExperimentManager();
    return experiments ? ValueOf(experiments->GameLimit2()) : 0;
}

std::int32_t TemplateGameManager::GameExperimentLimit3() const {
    const Engine::Ref<Template::TemplateExperimentManager> experiments = LevelExperimentManager();
    return experiments ? ValueOf(experiments->GameLimit3()) : 0;
}

Engine::Ref<Template::TemplateStoreManager> TemplateGameManager::StoreManager() const {
    const Engine::Ref<Template::TemplateInitialiser> initialiser = LevelInitialiser();
    // The initialiser keeps the first list it builds, so none is asked for while managers are still acquired.
    if (!initialiser || initialiser->InInitialise()) return {};
    const std::vector<Engine::Ref<Template::TemplateStoreManager>> stores = initialiser->GetManagerImplementerList<Template::TemplateStoreManager>();
    for (const Engine::Ref<Template::TemplateStoreManager>& store : stores)
        if (store) return store;
    return {};
}

std::optional<std::string> TemplateGameManager::SelectedEnvironmentId() const {
    const Engine::Ref<Template::TemplateStoreManager> store = StoreManager();
    using ProductClass = Template::TemplateStoreManager::ProductClass;
    // No value is returned unless the class has products, allows a single selection and has one
    // selected. In other select modes one id could not stand for the choice.
    if (!store || !store->HasProductsOfClass(ProductClass::Environment)) return std::nullopt;
    if (store->GetProductClassSelectMode(ProductClass::Environment) != Template::TemplateStoreManager::SelectMode::Single) return std::nullopt;
    const Template::TemplateStoreManager::ProductPointer selected = store->GetSelectedProduct(ProductClass::Environment);
    if (!selected) return std::nullopt;
    return selected->Id;
}

std::int32_t TemplateGameManager::Currency() const {
    const Engine::Ref<Template::TemplateStoreManager> store = StoreManager();
    // -1 marks a store that is missing or not available, which keeps it apart from a real balance
    // of 0.
    return store && store->Available() ? store->Currency() : -1;
}

} // namespace Template
