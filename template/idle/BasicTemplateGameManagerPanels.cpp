// The live game manager's busy overlay, sound mute, overlay panel and changelog.

#include "template/idle/BasicTemplateGameManagerPanels.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "engine/audio/AudioListener.h"
#include "engine/log/Logger.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/SceneObjectTemplate.h"
#include "framework/core/async/DefaultAsynchronousOperation.h"
#include "framework/core/async/IError.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "framework/services/application/ApplicationHelper.h"
#include "framework/services/assetmanagement/AssetManager.h"
#include "framework/services/localisation/LocalisationString.h"
#include "template/idle/data/MetaDataStorageChangelog.h"
#include "template/idle/data/MetaDataStorageNodeChangelog.h"
#include "ui/data/UiDataStorageNodeButton.h"

namespace Template {

namespace {

// Titles, button labels and the busy message pass through here and so count as localisation keys;
// the message box body does not, it is written as plain text.
std::shared_ptr<Kestrune::LocalisationString> Key(const std::string& key) { return std::make_shared<Kestrune::LocalisationString>(key); }

/// Logs a panel that did not load; the start-up goes on without it.
template <typename TOperation>
void ReportLoadFailures(TOperation& operation, const std::string& sceneName) {
    // Both handlers run after this function has returned, so they hold sceneName by value; a
    // captured reference would dangle by the time the load fails.
    operation.failedAction += [sceneName](std::shared_ptr<Kestrune::IError> error) {
        Engine::Debug::LogWarning("BasicTemplateGameManager: the panel " + sceneName + " did not load");
        if (error) error->Log();
    };
    // An exception_ptr can only be read by rethrowing it. A null pointer, or a thrown value that
    // is not a std::exception, leaves the text at "unknown error".
    operation.exceptionAction += [sceneName](std::exception_ptr exception) {
        std::string what = "unknown error";
        try {
            if (exception) std::rethrow_exception(exception);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        Engine::Debug::LogWarning("BasicTemplateGameManager: the panel " + sceneName + " did not load: " + what);
    };
}

} // namespace

// ---- Tokens ----

BasicTemplateGameManager::BusyBlocker::~BusyBlocker() {
    // Dropping the last shared_ptr to a token releases it just as an explicit Dispose does; the
    // flag keeps the destructor from releasing a second time after a Dispose.
    if (!disposed) Dispose();
}

void BasicTemplateGameManager::BusyBlocker::Dispose() {
    disposed = true;
    // A token may outlive the manager, so the manager is looked up at this moment; when it is gone
    // only the flag changes.
    if (BasicTemplateGameManager* manager = Manager.TryGet()) manager->UnsetBusy(this);
}

BasicTemplateGameManager::SoundMute::~SoundMute() {
    if (!disposed) Dispose();
}

void BasicTemplateGameManager::SoundMute::Dispose() {
    disposed = true;
    // Follows the same pattern as the busy token: a mute released after the manager has gone
    // touches nothing.
    if (BasicTemplateGameManager* manager = Manager.TryGet()) manager->Unmute(this);
}

// ---- Busy ----

std::shared_ptr<BasicTemplateGameManager::BusyBlocker> BasicTemplateGameManager::SetBusy(bool solid, const std::string& message) {
    // The first token starts a fresh busy period. State goes into busySolid and busyMessage as
    // well as the panel, because tokens can be taken before the panel has loaded and
    // OnBusyPanelLoaded replays those fields. Example: SetBusy(false), then SetBusy(true), makes
    // the overlay solid; releasing the second token leaves it solid, since the first still holds
    // the set open and only the last release resets busySolid.
    if (busyBlockerSet.empty()) {
        busySolid = false;
        if (busyPanel) busyPanel->SetVisible(true);
    }
    // A later half-transparent token never makes a solid overlay see-through again.
    if (solid) {
        busySolid = true;
        if (busyPanel) busyPanel->SetSolid(true);
    }
    // An empty message leaves an earlier token's text in place; among non-empty messages the
    // latest one shows.
    if (!message.empty()) {
        busyMessage = message;
        if (busyPanel) busyPanel->SetMessage(message);
    }
    auto token = std::make_shared<BusyBlocker>(Engine::Ref<BasicTemplateGameManager>(this));
    // The set keeps raw pointers and does not own the tokens. If it held shared_ptrs, a token
    // dropped by its caller would never be destroyed and the overlay would stay up. It also means
    // a caller that discards the returned pointer ends its busy state at once.
    busyBlockerSet.insert(token.get());
    return token;
}

void BasicTemplateGameManager::UnsetBusy(const BusyBlocker* token) {
    // Erasing a pointer that is not in the set does nothing, so a token released after
    // ReleasePanels has cleared the set is harmless here.
    busyBlockerSet.erase(token);
    if (!busyBlockerSet.empty()) return;
    busySolid = false;
    busyMessage.clear();
    if (busyPanel) {
        busyPanel->SetVisible(false);
        busyPanel->SetSolid(false);
        busyPanel->SetMessage(std::string());
    }
}

// ---- Mute ----

std::shared_ptr<BasicTemplateGameManager::SoundMute> BasicTemplateGameManager::MuteSound() {
    // Only the first mute silences the listener; further ones just join the set, and sound returns
    // when the last of them leaves. As with the busy tokens, the set holds raw pointers and the
    // caller owns the mute.
    if (soundMuteSet.empty()) Engine::AudioListener::SetVolume(0.0f);
    auto token = std::make_shared<SoundMute>(Engine::Ref<BasicTemplateGameManager>(this));
    soundMuteSet.insert(token.get());
    return token;
}

void BasicTemplateGameManager::Unmute(const SoundMute* token) {
    soundMuteSet.erase(token);
    // The volume restored is the one stored now, not the one in force when the mute began.
    // Example: at 0.8 a mute is taken and SetSoundVolume(0.5) is called; the listener stays at 0,
    // and the last release sets it to 0.5.
    if (soundMuteSet.empty()) ApplyVolume();
}

void BasicTemplateGameManager::SetSoundVolume(float volume) {
    // Refused before it is kept, so a bad value never reaches the listener later either.
    if (!std::isfinite(volume) || volume < 0.0f) throw Engine::ArgumentOutOfRangeException("volume", "The sound volume is a finite number, 0 or more.");
    soundVolume = volume;
    if (!SoundMuted()) ApplyVolume();
}

void BasicTemplateGameManager::ApplyVolume() { Engine::AudioListener::SetVolume(soundVolume); }

std::shared_ptr<void> BasicTemplateGameManager::TakeAdvertDisplayTokens(bool busy, bool mute) {
    // Bundles both tokens behind a shared_ptr<void>, so the caller needs neither token type. The
    // pointer still knows how to destroy a Held, and dropping its last copy releases whichever
    // tokens were taken. With both flags false the result is an empty holder, not null.
    struct Held {
        std::shared_ptr<BusyBlocker> busy;
        std::shared_ptr<SoundMute> mute;
    };
    auto held = std::make_shared<Held>();
    if (busy) held->busy = SetBusy(false);
    if (mute) held->mute = MuteSound();
    return held;
}

// ---- Loading ----

void BasicTemplateGameManager::LoadBusy(const HandlePtr& parentHandle) {
    // Recorded before the load is tried, so the name is listed even when there is no UI manager or
    // the load fails.
    loadedScenePanels.push_back(BusySceneName);
    const Engine::Ref<Kestrune::Ui::UiManager> ui = UiManager();
    if (!ui) return;
    using Operation = Kestrune::DefaultAsynchronousOperation<std::shared_ptr<BusyPanel>>;
    const Engine::Ref<BasicTemplateGameManager> self(this);
    // The load may finish after the manager has been destroyed, so the callback looks the manager
    // up again instead of using a captured this.
    auto operation = std::make_shared<Operation>(Operation::CompletionAction([self](const std::shared_ptr<BusyPanel>& panel) {
        if (BasicTemplateGameManager* manager = self.TryGet()) manager->OnBusyPanelLoaded(panel);
    }));
    ReportLoadFailures(*operation, BusySceneName);
    ui->Load<BusyPanel>(BusySceneName, operation, parentHandle, nullptr, false, true);
}

void BasicTemplateGameManager::LoadOverlay(const HandlePtr& parentHandle) {
    loadedScenePanels.push_back(OverlaySceneName);
    const Engine::Ref<Kestrune::Ui::UiManager> ui = UiManager();
    if (!ui) return;
    using Operation = Kestrune::DefaultAsynchronousOperation<std::shared_ptr<OverlayPanel>>;
    const Engine::Ref<BasicTemplateGameManager> self(this);
    auto operation = std::make_shared<Operation>(Operation::CompletionAction([self](const std::shared_ptr<OverlayPanel>& panel) {
        if (BasicTemplateGameManager* manager = self.TryGet()) manager->OnOverlayPanelLoaded(panel);
    }));
    ReportLoadFailures(*operation, OverlaySceneName);
    // The overlay's handle finalises once its scene and the changelog under it have both ended.
    const HandlePtr overlayHandle = ui->Load<OverlayPanel>(OverlaySceneName, operation, parentHandle, Engine::Action<>([self] {
        // The changelog is handed over here, not in either load's own completion, because the
        // panel and the changelog object load independently and either may arrive first.
        if (BasicTemplateGameManager* manager = self.TryGet()) manager->PassChangelog();
    }),
                                                           false, true);
    const Engine::Ref<Kestrune::AssetManagement::AssetManager> assets = AssetManager();
    // Without an asset manager or an overlay handle the overlay simply has no changelog, which
    // later reads as an empty list of entries.
    if (!assets || !overlayHandle) return;
    using ChangelogOperation = Kestrune::DefaultAsynchronousOperation<Engine::Ref<Engine::SceneObject>>;
    auto changelog = std::make_shared<ChangelogOperation>(ChangelogOperation::CompletionAction([self](const Engine::Ref<Engine::SceneObject>& object) {
        BasicTemplateGameManager* manager = self.TryGet();
        if (manager == nullptr) {
            // With the manager gone nobody would own this clone, so it is destroyed here rather
            // than left behind.
            if (object) Engine::Object::Destroy(object);
            return;
        }
        // The manager owns one changelog object at a time; an earlier clone is destroyed before
        // its reference is overwritten.
        if (manager->changelogObject) Engine::Object::Destroy(manager->changelogObject);
        manager->changelogObject = object;
    }));
    ReportLoadFailures(*changelog, ChangelogAssetName);
    assets->CloneAsset<Engine::SceneObjectTemplate>(ChangelogAssetName, changelog, overlayHandle);
}

void BasicTemplateGameManager::OnBusyPanelLoaded(const std::shared_ptr<BusyPanel>& panel) {
    busyPanel = panel;
    scenePanelMap[BusySceneName] = panel;
    if (!panel) return;
    // Setup has to come before the replay below: it hides the panel and unsets the message, so
    // running it afterwards would wipe out what the waiting tokens asked for.
    panel->Setup();
    // Tokens taken while the panel was loading show now.
    if (!busyBlockerSet.empty()) {
        panel->SetVisible(true);
        panel->SetSolid(busySolid);
        if (!busyMessage.empty()) panel->SetMessage(busyMessage);
    }
}

void BasicTemplateGameManager::OnOverlayPanelLoaded(const std::shared_ptr<OverlayPanel>& panel) {
    overlayPanel = panel;
    scenePanelMap[OverlaySceneName] = panel;
    if (panel) panel->Setup(Engine::Ref<BasicTemplateGameManager>(this));
}

void BasicTemplateGameManager::PassChangelog() {
    // Either load may have failed. The panel's Changelog then stays as it was, and with none set
    // ShowChangelog finds no entries and completes at once.
    if (!overlayPanel || !changelogObject) return;
    // The component belongs to changelogObject, so that object must live for as long as the
    // overlay reads from it; ReleasePanels drops both together.
    overlayPanel->Changelog = changelogObject->GetComponent<MetaDataStorageChangelog>();
    if (!overlayPanel->Changelog) Engine::Debug::LogWarning("BasicTemplateGameManager: " + ChangelogAssetName + " holds no MetaDataStorageChangelog");
}

void BasicTemplateGameManager::ReleasePanels() {
    busyPanel.reset();
    overlayPanel.reset();
    if (changelogObject) Engine::Object::Destroy(changelogObject);
    changelogObject = nullptr;
    // The listener outlives this manager: a mute still held must not leave the game silent.
    if (SoundMuted()) ApplyVolume();
    // Clearing the sets does not destroy the tokens, which their callers still own. It comes after
    // the volume is restored, since that step depends on whether a mute is held.
    soundMuteSet.clear();
    busyBlockerSet.clear();
}

// ---- Overlay, messages and changelog ----

void BasicTemplateGameManager::ShowMessage(const std::string& title, const std::string& body, const std::string& button) {
    if (overlayPanel) overlayPanel->ShowMessage(title, body, button, nullptr);
}

void BasicTemplateGameManager::DebugShowTestMessage(bool) { ShowMessage("Test Message", "This is a debug test message", "OK"); }

void BasicTemplateGameManager::DebugHideTestMessage(bool) {
    if (overlayPanel) overlayPanel->SetMessageVisible(false);
}

void BasicTemplateGameManager::DebugShowChangelog(bool) { ShowChangelog(nullptr); }

void BasicTemplateGameManager::SetBannerBackgroundVisible(bool visible) {
    if (overlayPanel) overlayPanel->SetBannerBackgroundVisible(visible);
}

void BasicTemplateGameManager::SetBannerBackgroundColour(const Engine::Colour& colour) {
    if (overlayPanel) overlayPanel->SetBannerBackgroundColour(colour);
}

void BasicTemplateGameManager::ResetBannerBackgroundColour() {
    if (overlayPanel) overlayPanel->ResetBannerBackgroundColour();
}

Kestrune::VersionNumber BasicTemplateGameManager::ChangelogVersionNumber() const {
    const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager();
    // Without a save manager a default VersionNumber stands in for the last version seen.
    return save ? save->GetVersionNumber(ChangelogVersionNumberKey) : Kestrune::VersionNumber();
}

void BasicTemplateGameManager::SetChangelogVersionNumber(const Kestrune::VersionNumber& version) {
    if (const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager()) save->SetVersionNumber(ChangelogVersionNumberKey, version);
}

void BasicTemplateGameManager::ShowChangelog(Engine::Action<> onComplete) {
    // Nothing was shown, so nothing counts as seen; the caller does not wait for a panel that is not there.
    if (!overlayPanel) {
        if (onComplete) onComplete();
        return;
    }
    const Kestrune::VersionNumber current(Kestrune::ApplicationHelper::BundleVersion());
    const Engine::Ref<BasicTemplateGameManager> self(this);
    // The current version is stored when the message closes, not when it opens, so quitting with
    // the changelog still on screen leaves it unseen for the next run. When no entry is in range
    // the panel runs this action immediately, and the version is stored then too. The caller's
    // onComplete runs even if the manager has gone in the meantime.
    overlayPanel->ShowChangelog(ChangelogVersionNumber(), current, Engine::Action<>([self, current, onComplete] {
                                    if (BasicTemplateGameManager* manager = self.TryGet()) manager->SetChangelogVersionNumber(current);
                                    if (onComplete) onComplete();
                                }));
}

bool BasicTemplateGameManager::ChangelogAvailable() const {
    if (!overlayPanel) return false;
    // Only asks; the stored version does not change, so repeated calls give the same answer until
    // a changelog is completed.
    return overlayPanel->ChangelogAvailable(ChangelogVersionNumber(), Kestrune::VersionNumber(Kestrune::ApplicationHelper::BundleVersion()));
}

// ---- BusyPanel ----

BasicTemplateGameManager::BusyPanel::BusyPanel(std::shared_ptr<Kestrune::SceneManagement::IScene> scene, Engine::Ref<Kestrune::Ui::UiDataStorage> data,
                                               std::vector<Engine::Ref<Kestrune::Ui::UiDataStorage>> secondaryDataList)
    : Panel(std::move(scene), std::move(data), std::move(secondaryDataList)) {
    PanelData = GetPanelData<UiDataPanelBusy>();
    if (!PanelData) Engine::Debug::LogWarning("BusyPanel: the panel " + Name() + " holds no UiDataPanelBusy");
    SetSolid(false);
}

void BasicTemplateGameManager::BusyPanel::Setup() { SetVisible(false); }

void BasicTemplateGameManager::BusyPanel::SetMessage(const std::string& message) {
    if (PanelData && PanelData->messageText) PanelData->messageText->text.SetValue(Key(message));
}

void BasicTemplateGameManager::BusyPanel::SetSolid(bool solid) {
    if (PanelData && PanelData->backgroundImage) PanelData->backgroundImage->colour.SetValue(Engine::Colour(0.0f, 0.0f, 0.0f, solid ? 1.0f : 0.5f));
}

bool BasicTemplateGameManager::BusyPanel::Solid() const {
    // The exact float comparison works because SetSolid writes precisely 1.0 or 0.5. Without panel
    // data or a background image the answer is false.
    return PanelData && PanelData->backgroundImage && PanelData->backgroundImage->colour.Value().a == 1.0f;
}

void BasicTemplateGameManager::BusyPanel::SetVisible(bool visible) {
    // Kept before the data check, so Visible() reports the requested state even when the scene has
    // no data record.
    disabled = !visible;
    if (!PanelData) return;
    if (PanelData->rootCanvas) PanelData->rootCanvas->disabled.SetValue(disabled);
    if (!visible && PanelData->messageText) PanelData->messageText->text.Unset();
}

// ---- OverlayPanel ----

BasicTemplateGameManager::OverlayPanel::OverlayPanel(std::shared_ptr<Kestrune::SceneManagement::IScene> scene, Engine::Ref<Kestrune::Ui::UiDataStorage> data,
                                                     std::vector<Engine::Ref<Kestrune::Ui::UiDataStorage>> secondaryDataList)
    : Panel(std::move(scene), std::move(data), std::move(secondaryDataList)) {
    PanelData = GetPanelData<UiDataPanelOverlay>();
    if (!PanelData) Engine::Debug::LogWarning("OverlayPanel: the panel " + Name() + " holds no UiDataPanelOverlay");
}

void BasicTemplateGameManager::OverlayPanel::Setup(const Engine::Ref<BasicTemplateGameManager>& manager) {
    gameManager = manager;
    if (manager) {
        // The event only reports later changes, so the banner's present state has to be read once
        // here.
        SetBannerVisible(manager->BannerVisible());
        SetDebugBannerVisible(manager->showDebugAdverts);
    }
    SetBannerBackgroundVisible(false);
    // Set up once per load; a second Setup moves the subscriptions rather than doubling them.
    if (subscribedManager)
        subscribedManager->BannerVisibilityHasChanged().Remove(Engine::Action<bool>::Bind<&OverlayPanel::OnBannerVisible>(this));
    // The manager is remembered apart from gameManager so that the next Setup or OnShutdown
    // unsubscribes from the very object that was subscribed to.
    subscribedManager = manager;
    if (manager) manager->BannerVisibilityHasChanged().Add(Engine::Action<bool>::Bind<&OverlayPanel::OnBannerVisible>(this));
    if (subscribedButton) subscribedButton->pressedAction.Remove(Engine::Action<>::Bind<&OverlayPanel::OnMessageButtonPressed>(this));
    subscribedButton = PanelData ? PanelData->messageButton : Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton>();
    if (subscribedButton) subscribedButton->pressedAction.Add(Engine::Action<>::Bind<&OverlayPanel::OnMessageButtonPressed>(this));
}

void BasicTemplateGameManager::OverlayPanel::OnMessageButtonPressed() { SetMessageVisible(false); }

void BasicTemplateGameManager::OverlayPanel::SetBannerVisible(bool visible) {
    if (PanelData && PanelData->bannerEnable) PanelData->bannerEnable->enabledSelf.SetValue(visible);
}

void BasicTemplateGameManager::OverlayPanel::SetDebugBannerVisible(bool visible) {
    if (PanelData && PanelData->debugBannerEnable) PanelData->debugBannerEnable->enabledSelf.SetValue(visible);
}

void BasicTemplateGameManager::OverlayPanel::SetBannerBackgroundVisible(bool visible) {
    // The background is switched through a disabled flag, hence the negation; the banner, debug
    // banner and message use enabledSelf, which takes the value directly.
    if (PanelData && PanelData->bannerBackgroundImage) PanelData->bannerBackgroundImage->disabled.SetValue(!visible);
}

void BasicTemplateGameManager::OverlayPanel::SetBannerBackgroundColour(const Engine::Colour& colour) {
    if (PanelData && PanelData->bannerBackgroundImage) PanelData->bannerBackgroundImage->colour.SetValue(colour);
}

void BasicTemplateGameManager::OverlayPanel::ResetBannerBackgroundColour() {
    // Unset drops the override instead of writing a colour, so no default has to be known here.
    if (PanelData && PanelData->bannerBackgroundImage) PanelData->bannerBackgroundImage->colour.Unset();
}

void BasicTemplateGameManager::OverlayPanel::OnBannerVisible(bool visible) { SetBannerVisible(visible); }

void BasicTemplateGameManager::OverlayPanel::SetMessageVisible(bool visible) {
    // Set before the data check and before any completion runs. Nothing is written after the Raise
    // below, so a completion that opens another message leaves messageVisible true.
    messageVisible = visible;
    if (PanelData && PanelData->messageEnable) PanelData->messageEnable->enabledSelf.SetValue(visible);
    if (visible) return;
    // Taken out before the run: a completion that shows the next message adds to a fresh list.
    Engine::Event<> closed = std::move(MessageHasClosed);
    // A moved-from event is not certain to be empty, so it is cleared explicitly; leftover
    // completions would run a second time at the next close.
    MessageHasClosed.Clear();
    if (closed) closed.Raise();
}

void BasicTemplateGameManager::OverlayPanel::SetMessageTitle(const std::string& key) {
    if (PanelData && PanelData->messageTitleText) PanelData->messageTitleText->text.SetValue(Key(key));
}

void BasicTemplateGameManager::OverlayPanel::SetMessageBody(const std::string& text) {
    // Written without Key, so a composed text such as the changelog with its markup is not looked
    // up as a localisation key.
    if (PanelData && PanelData->messageBodyText) PanelData->messageBodyText->text.SetValue(text);
}

void BasicTemplateGameManager::OverlayPanel::SetMessageButtonText(const std::string& key) {
    if (PanelData && PanelData->messageButtonText) PanelData->messageButtonText->text.SetValue(Key(key));
}

void BasicTemplateGameManager::OverlayPanel::ShowMessage(const std::string& title, const std::string& body, const std::string& button,
                                                         Engine::Action<> onComplete) {
    // Showing a message over an open one replaces the text but closes nothing, so completions
    // already waiting stay in the list. Example: message A with completion a, then message B with
    // completion b; a single button press runs both a and b.
    SetMessageVisible(true);
    SetMessageTitle(title);
    SetMessageBody(body);
    SetMessageButtonText(button);
    if (onComplete) MessageHasClosed.Add(std::move(onComplete));
}

std::vector<BasicTemplateGameManager::OverlayPanel::Entry> BasicTemplateGameManager::OverlayPanel::Entries() const {
    std::vector<Entry> entries;
    if (!Changelog) return entries;
    for (const Engine::Ref<MetaDataStorageNodeChangelog>& node : Changelog->GetDataStorage<MetaDataStorageNodeChangelog>()) {
        if (!node) continue;
        try {
            // Reading the version may throw, so the try sits inside the loop: one malformed entry
            // is logged with its raw text and the others are still returned.
            entries.push_back(Entry{node->Version(), node->Changes()});
        } catch (const std::exception& e) {
            Engine::Debug::LogWarning("OverlayPanel: the changelog entry '" + node->version + "' has no readable version: " + e.what());
        }
    }
    return entries;
}

bool BasicTemplateGameManager::OverlayPanel::FormatChangelog(const Kestrune::VersionNumber& previous, const Kestrune::VersionNumber& current,
                                                             std::string& text) const {
    std::vector<Entry> entries = Entries();
    // Newest first; the stable sort keeps entries with the same version in the order the changelog
    // lists them.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.version > b.version; });
    // The caller's text is emptied even when nothing matches and the result is false.
    text.clear();
    bool found = false;
    for (const Entry& entry : entries) {
        // The range leaves out the version already seen and includes the current one. With
        // previous 1.2 and current 1.4, entries 1.2, 1.3, 1.4 and 1.5 yield 1.4 and then 1.3. If
        // previous equals or exceeds current, nothing matches.
        if (!(previous < entry.version && entry.version <= current)) continue;
        // The prefix shrinks and fades the version line, so the suffix must restore both before
        // the changes text follows.
        text += ChangelogVersionPrefix + entry.version.ToString() + ChangelogVersionSuffix + entry.changes + ChangelogEntrySuffix;
        found = true;
    }
    return found;
}

bool BasicTemplateGameManager::OverlayPanel::ChangelogAvailable(const Kestrune::VersionNumber& previous, const Kestrune::VersionNumber& current) const {
    const std::vector<Entry> entries = Entries();
    // This range test must stay the same as the one in FormatChangelog, or the changelog would be
    // reported as available when ShowChangelog has nothing to show. Order does not matter here, so
    // the entries are not sorted.
    return std::any_of(entries.begin(), entries.end(),
                       [&](const Entry& entry) { return previous < entry.version && entry.version <= current; });
}

void BasicTemplateGameManager::OverlayPanel::ShowChangelog(const Kestrune::VersionNumber& previous, const Kestrune::VersionNumber& current,
                                                           Engine::Action<> onComplete) {
    std::string text;
    if (FormatChangelog(previous, current, text)) {
        ShowMessage(ChangelogTitleKey, text, ChangelogButtonKey, std::move(onComplete));
        return;
    }
    if (onComplete) onComplete();
}

void BasicTemplateGameManager::OverlayPanel::OnShutdown() {
    // Both handlers are bound to this panel, so leaving either subscribed would let an event call
    // into a panel that no longer exists. Clearing the references makes a repeated shutdown skip
    // the removals. Completions still waiting in MessageHasClosed are not run here.
    if (subscribedManager)
        subscribedManager->BannerVisibilityHasChanged().Remove(Engine::Action<bool>::Bind<&OverlayPanel::OnBannerVisible>(this));
    subscribedManager = nullptr;
    if (subscribedButton) subscribedButton->pressedAction.Remove(Engine::Action<>::Bind<&OverlayPanel::OnMessageButtonPressed>(this));
    subscribedButton = nullptr;
    Panel::OnShutdown();
}

} // namespace Template
