#pragma once
// The two panels the live game manager loads with the scene's assets and keeps for the whole run:
// the busy overlay ("uiscene_busy") and the overlay panel ("uiscene_overlay": banner placeholder,
// simulated-banner marker, message box and changelog). Both are framework panels. A panel whose
// data record is missing from its scene shows nothing; its writes are skipped.

#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Delegate.h"
#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "engine/math/Colour.h"
#include "engine/object/Ref.h"
#include "framework/core/versioning/VersionNumber.h"
#include "template/idle/BasicTemplateGameManager.h"
#include "template/idle/ui/UiDataPanelBusy.h"
#include "template/idle/ui/UiDataPanelOverlay.h"
#include "ui/data/UiManager.h"

namespace Template {

class MetaDataStorageChangelog;

/// The busy overlay: a screen-covering layer, half or fully opaque, with an optional message.
class BasicTemplateGameManager::BusyPanel : public Kestrune::Ui::UiManager::Panel {
    ENGINE_REFLECTED(BusyPanel, Kestrune::Ui::UiManager::Panel)

public:
    /// Finds its data and starts half-transparent.
    BusyPanel(std::shared_ptr<Kestrune::SceneManagement::IScene> scene, Engine::Ref<Kestrune::Ui::UiDataStorage> data,
              std::vector<Engine::Ref<Kestrune::Ui::UiDataStorage>> secondaryDataList);

    Engine::Ref<UiDataPanelBusy> PanelData;

    /// Hidden.
    void Setup();
    /// The message text becomes a localisation key: a key is translated, other text shows as it is.
    void SetMessage(const std::string& message);
    /// Black at alpha 1 when solid, 0.5 otherwise.
    void SetSolid(bool solid);
    bool Solid() const;
    /// Hiding also unsets the message, so the authored text returns.
    void SetVisible(bool visible);
    bool Visible() const { return !disabled; }

private:
    bool disabled = false;
};

/// The overlay panel: banner placeholder, simulated-banner marker, message box and changelog.
class BasicTemplateGameManager::OverlayPanel : public Kestrune::Ui::UiManager::Panel {
    ENGINE_REFLECTED(OverlayPanel, Kestrune::Ui::UiManager::Panel)

public:
    OverlayPanel(std::shared_ptr<Kestrune::SceneManagement::IScene> scene, Engine::Ref<Kestrune::Ui::UiDataStorage> data,
                 std::vector<Engine::Ref<Kestrune::Ui::UiDataStorage>> secondaryDataList);

    static inline const std::string ChangelogVersionPrefix = "<size=75%><alpha=#7f>v";
    static inline const std::string ChangelogVersionSuffix = "<alpha=#ff></size><br>";
    static inline const std::string ChangelogEntrySuffix = "<br><br>";

    Engine::Ref<UiDataPanelOverlay> PanelData;
    Engine::Ref<BasicTemplateGameManager> gameManager;
    /// Run, and dropped, when the message closes.
    Engine::Event<> MessageHasClosed;
    Engine::Ref<MetaDataStorageChangelog> Changelog;

    /// Takes the manager's banner state and its visibility event; the message button hides the message.
    void Setup(const Engine::Ref<BasicTemplateGameManager>& manager);
    void SetBannerVisible(bool visible);
    void SetBannerBackgroundVisible(bool visible);
    void SetBannerBackgroundColour(const Engine::Colour& colour);
    /// Hiding runs the waiting completions once: taken out first, so one that shows a new message
    /// keeps that message's completion.
    void SetMessageVisible(bool visible);
    void SetMessageTitle(const std::string& key);
    void SetMessageBody(const std::string& text);
    void SetMessageButtonText(const std::string& key);
    void SetDebugBannerVisible(bool visible);
    bool MessageVisible() const { return messageVisible; }

    void ShowMessage(const std::string& title, const std::string& body, const std::string& button, Engine::Action<> onComplete);
    /// The message of the entries in (previous, current], newest first; otherwise `onComplete` at once.
    void ShowChangelog(const Kestrune::VersionNumber& previous, const Kestrune::VersionNumber& current, Engine::Action<> onComplete);
    bool ChangelogAvailable(const Kestrune::VersionNumber& previous, const Kestrune::VersionNumber& current) const;
    /// Whether some entry is in (previous, current]; `text` holds those entries, newest first.
    bool FormatChangelog(const Kestrune::VersionNumber& previous, const Kestrune::VersionNumber& current, std::string& text) const;
    void ResetBannerBackgroundColour();
    void OnBannerVisible(bool visible);
    /// Leaves the manager's event and the message button, then the base shutdown.
    void OnShutdown() override;

private:
    struct Entry {
        Kestrune::VersionNumber version;
        std::string changes;
    };
    /// The changelog's entries with a readable version (others are logged and skipped).
    std::vector<Entry> Entries() const;
    void OnMessageButtonPressed();

    Engine::Ref<BasicTemplateGameManager> subscribedManager;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> subscribedButton;
    bool messageVisible = false;
};

} // namespace Template
