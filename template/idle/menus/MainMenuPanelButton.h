#pragma once
// The main menu's list button: one cell cloned from a list's element cell, with the cell's copies of
// the record's menuButton template nodes (a title, subtitle, level, cost, lock state, ...). The
// concrete buttons (upgrade, ornament, game, world, zone) derive from ButtonOf<T>, which adds the
// item the button stands for, and write their values through the setters below. A template node the
// cell lacks leaves its field null: every setter checks, and the panel logs each missing node once.
//
// Ownership: the panel's button maps and lists own the buttons (shared_ptr); a button knows its
// panel by a plain pointer, since the panel outlives every button it holds. The pressed handlers a
// button adds to its cell's button node capture the button weakly, so a retired button never runs.

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/object/Ref.h"
#include "template/idle/menus/MainMenuPanel.h"
#include "template/idle/menus/UiDataStorageNodeSelectorIdleLevel.h"
#include "template/idle/menus/UiDataStorageNodeSelectorIdleUnlock.h"

namespace Kestrune::Ui {
class UiDataStorageNodeButton;
class UiDataStorageNodeCell;
class UiDataStorageNodeEnable;
class UiDataStorageNodeList;
class UiDataStorageNodeNumberText;
class UiDataStorageNodeParticleArchetype;
class UiDataStorageNodeSpriteValue;
class UiDataStorageNodeText;
} // namespace Kestrune::Ui

namespace Template {

/// One list button of the main menu (see the top of this header).
class IdleTemplateGameManager::MainMenuPanel::Button {
public:
    /// Finds the cell's nodes; when the cell has a press effect, a press triggers it before any
    /// handler added later.
    Button(MainMenuPanel& panel, Engine::Ref<Kestrune::Ui::UiDataStorageNodeList> list, Engine::Ref<Kestrune::Ui::UiDataStorageNodeCell> cell);
    virtual ~Button();
    Button(const Button&) = delete;
    Button& operator=(const Button&) = delete;

    MainMenuPanel* Panel;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeList> List;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeCell> Cell;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> UiButton;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeText> Title;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeText> Subtitle;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeNumberText> Level;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeNumberText> BaseLevel;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeText> LevelName;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeNumberText> Cost;
    Engine::Ref<UiDataStorageNodeSelectorIdleUnlock> Selector;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeNumberText> UnlockLevel;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeEnable> Enable;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeParticleArchetype> PressEffect;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeText> LevelText;
    Engine::Ref<UiDataStorageNodeSelectorIdleLevel> LevelSelector;

    // ---- Write-only properties ----
    /// Unless LegacyUi: the level selector cleared, then exactly these bits set.
    void SetCurrentLevelState(UiDataStorageNodeSelectorIdleLevel::State levelState);
    /// The subtitle shows that localisation key; ClearSubtitleString unsets it.
    void SetSubtitleString(const std::string& key);
    void ClearSubtitleString();
    void SetCurrentLevel(double level);
    /// Unless LegacyUi.
    void SetCurrentBaseLevel(double level);
    /// None or empty unsets the level name, anything else is its key.
    void SetCurrentLevelName(const std::optional<std::string>& key);
    void SetUpgradeCost(double cost);
    /// The cost shows its authored text (the maxed label) instead of a number.
    void SetMaximum(bool maximum);
    void SetVisible(bool visible);
    void SetEnabled(bool enabled);
    /// Not part of the family's fixed properties: the title key, the unlock level and the lock state.
    void SetTitleKey(const std::string& key);
    void SetUnlockLevel(double level);
    void SetSelectorState(UiDataStorageNodeSelectorIdleUnlock::State unlockState);

    bool LegacyUi() const;
    std::int32_t ActiveWorld() const;
    std::int32_t ActiveZone() const;
    IdleTemplateGameManager& GameManager() const;

protected:
    /// A refresh that the economy refused (its data lacks a level, an ornament, ...): the button is
    /// disabled and the first failure of each button is logged, so a broken entry neither stops the
    /// menu nor floods the log on every change of the balance.
    void RefreshFailed(const std::exception& error);

private:
    bool refreshFailureReported = false;
    /// The cell's copy of a template node, or null after the panel has logged it once.
    template <typename T>
    Engine::Ref<T> Find(const Engine::Ref<T>& templateNode, const char* field);
};

/// A button standing for one item of type T.
template <typename T>
class IdleTemplateGameManager::MainMenuPanel::ButtonOf : public IdleTemplateGameManager::MainMenuPanel::Button {
public:
    ButtonOf(MainMenuPanel& panel, T upgrade, Engine::Ref<Kestrune::Ui::UiDataStorageNodeList> list, Engine::Ref<Kestrune::Ui::UiDataStorageNodeCell> cell)
        : Button(panel, std::move(list), std::move(cell)), Upgrade(std::move(upgrade)) {}

    T Upgrade;
};

} // namespace Template

namespace Template {

template <typename TButton, typename TItem>
std::shared_ptr<TButton> IdleTemplateGameManager::MainMenuPanel::SetupButton(const Engine::Ref<Kestrune::Ui::UiDataStorageNodeList>& list, TItem item,
                                                                             const std::string& cellIdentifier,
                                                                             const Engine::Ref<Kestrune::Ui::UiDataStorageNodeSpriteValue>& sprite) {
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeCell> cell = CloneButtonCell(list, cellIdentifier, sprite);
    return std::make_shared<TButton>(*this, std::move(item), list, std::move(cell));
}

} // namespace Template
