/*
 * Gives a menu button its display half: the constructor looks up the nodes of one list cell, and
 * the setters write values into them. The main menu record supplies template nodes, and each is
 * exchanged for its counterpart inside the cell. A node that was not found stays null, and the
 * setters that use it then do nothing, so a cell may carry only part of the layout. Settings such
 * as the active world and the legacy mode are read from the panel on each call rather than stored
 * here.
 */
#include "template/idle/menus/MainMenuPanelButton.h"

#include <memory>
#include <utility>

#include "framework/services/localisation/LocalisationString.h"
#include "ui/data/UiDataStorageNodeButton.h"
#include "ui/data/UiDataStorageNodeCell.h"
#include "ui/data/UiDataStorageNodeEnable.h"
#include "ui/data/UiDataStorageNodeList.h"
#include "ui/data/UiDataStorageNodeNumberText.h"
#include "ui/data/UiDataStorageNodeParticleArchetype.h"
#include "ui/data/UiDataStorageNodeText.h"
#include "template/idle/menus/UiDataPanelIdleMainMenu.h"

namespace Template {

using MainMenuPanel = IdleTemplateGameManager::MainMenuPanel;

namespace {

// The node receives a new localisation string built from the key, not a finished text.
void SetKey(Kestrune::Ui::UiDataStorageNodeText& text, const std::string& key) {
    text.text.SetValue(std::make_shared<Kestrune::LocalisationString>(key));
}

} // namespace

// Resolves a template node to the one in this button's cell. Without a cell, or without a match,
// the miss is reported under the field name and null is returned, so callers must test the result.
template <typename T>
Engine::Ref<T> MainMenuPanel::Button::Find(const Engine::Ref<T>& templateNode, const char* field) {
    Engine::Ref<T> found = Cell ? Cell->FindNode<T>(Engine::Ref<Kestrune::Ui::UiDataStorageNode>(templateNode)) : Engine::Ref<T>();
    if (!found) Panel->ReportMissingButtonNode(field);
    return found;
}

// Keeps a plain pointer to the panel, so the panel must outlive the button. Without a main menu
// record the constructor returns early: every node stays null and no miss is reported.
MainMenuPanel::Button::Button(MainMenuPanel& panel, Engine::Ref<Kestrune::Ui::UiDataStorageNodeList> list,
                              Engine::Ref<Kestrune::Ui::UiDataStorageNodeCell> cell)
    : Panel(&panel), List(std::move(list)), Cell(std::move(cell)) {
    const UiDataPanelIdleMainMenu* data = panel.PanelData.TryGet();
    if (data == nullptr) return;
    UiButton = Find(data->menuButton, "menuButton");
    Title = Find(data->menuButtonTitle, "menuButtonTitle");
    Subtitle = Find(data->menuButtonSubtitle, "menuButtonSubtitle");
    Level = Find(data->menuButtonLevel, "menuButtonLevel");
    BaseLevel = Find(data->menuButtonBaseLevel, "menuButtonBaseLevel");
    LevelName = Find(data->menuButtonLevelName, "menuButtonLevelName");
    Cost = Find(data->menuButtonCost, "menuButtonCost");
    Selector = Find(data->menuButtonSelector, "menuButtonSelector");
    UnlockLevel = Find(data->menuButtonUnlockLevel, "menuButtonUnlockLevel");
    Enable = Find(data->menuButtonEnable, "menuButtonEnable");
    PressEffect = Find(data->menuButtonPressEffect, "menuButtonPressEffect");
    LevelText = Find(data->menuButtonLevelText, "menuButtonLevelText");
    LevelSelector = Find(data->menuButtonLevelSelector, "menuButtonLevelSelector");
    if (UiButton && PressEffect) {
        // The effect node is the cell's own, so it lives exactly as long as the button node.
        Engine::Ref<Kestrune::Ui::UiDataStorageNodeParticleArchetype> effect = PressEffect;
        // The handler captures the effect node and not this button, so it stays valid if the
        // button object goes before its cell. It is added directly, not through the panel's
        // Listen, so OnShutdown does not remove it.
        UiButton->pressedAction.Add([effect] {
            if (Kestrune::Ui::UiDataStorageNodeParticleArchetype* node = effect.TryGet()) node->Trigger();
        });
    }
}

MainMenuPanel::Button::~Button() = default;

void MainMenuPanel::Button::SetCurrentLevelState(UiDataStorageNodeSelectorIdleLevel::State levelState) {
    if (LegacyUi() || !LevelSelector) return;
    LevelSelector->ClearState();
    LevelSelector->SetState(levelState);
}

void MainMenuPanel::Button::SetSubtitleString(const std::string& key) {
    if (Subtitle) SetKey(*Subtitle, key);
}

void MainMenuPanel::Button::ClearSubtitleString() {
    if (Subtitle) Subtitle->text.Unset();
}

void MainMenuPanel::Button::SetCurrentLevel(double level) {
    if (Level) Level->SetNumber(level);
}

void MainMenuPanel::Button::SetCurrentBaseLevel(double level) {
    if (!LegacyUi() && BaseLevel) BaseLevel->SetNumber(level);
}

// A missing key and an empty one are treated alike: both unset the text.
void MainMenuPanel::Button::SetCurrentLevelName(const std::optional<std::string>& key) {
    if (!LevelName) return;
    if (!key || key->empty())
        LevelName->text.Unset();
    else
        SetKey(*LevelName, *key);
}

void MainMenuPanel::Button::SetUpgradeCost(double cost) {
    if (Cost) Cost->SetNumber(cost);
}

// Changes only the formatting flag; the number itself comes from SetUpgradeCost.
void MainMenuPanel::Button::SetMaximum(bool maximum) {
    if (Cost) Cost->bypassFormatting = maximum;
}

void MainMenuPanel::Button::SetVisible(bool visible) {
    if (Enable) Enable->enabledSelf.SetValue(visible);
}

// Governs pressing only; whether the button is shown is a separate node, written by SetVisible.
void MainMenuPanel::Button::SetEnabled(bool enabled) {
    if (UiButton) UiButton->pressEnabled.SetValue(enabled);
}

void MainMenuPanel::Button::SetTitleKey(const std::string& key) {
    if (Title) SetKey(*Title, key);
}

void MainMenuPanel::Button::SetUnlockLevel(double level) {
    if (UnlockLevel) UnlockLevel->SetNumber(level);
}

void MainMenuPanel::Button::SetSelectorState(UiDataStorageNodeSelectorIdleUnlock::State unlockState) {
    if (Selector) Selector->SetCurrentState(unlockState);
}

// Every failure disables the button, but only the first is logged: the exchange sets the flag and
// returns its old value, so a second failure finds true and returns before the log.
void MainMenuPanel::Button::RefreshFailed(const std::exception& error) {
    SetEnabled(false);
    if (std::exchange(refreshFailureReported, true)) return;
    Panel->LogMenuError("The menu button " + (Cell ? Cell->customIdentifier : std::string()) + " cannot show its values: " + error.what());
}

bool MainMenuPanel::Button::LegacyUi() const { return Panel->LegacyUi(); }
std::int32_t MainMenuPanel::Button::ActiveWorld() const { return Panel->ActiveWorld(); }
std::int32_t MainMenuPanel::Button::ActiveZone() const { return Panel->ActiveZone(); }
// Dereferences the panel's manager without a test, so call it only while gameManager is assigned.
IdleTemplateGameManager& MainMenuPanel::Button::GameManager() const { return *Panel->gameManager; }

} // namespace Template
