// The main menu's always-visible display: the two balances counting to their new values, the
// current world's currency prefix, the product value, the level with its bar and level-up
// selector, the boost animations, and the pooled earn-effect markers that start where money was
// earned in the scene and end with a bounce of the balance.
#include <exception>
#include <memory>
#include <string>

#include "engine/log/Logger.h"
#include "engine/object/Behaviour.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/world/camera/Camera.h"
#include "template/idle/menus/MainMenuPanel.h"
#include "template/idle/menus/MainMenuPanelEarnEffect.h"
#include "template/idle/menus/UiDataPanelIdleMainMenu.h"
#include "template/idle/menus/UiDataPanelIdleMainMenuExperiment.h"

namespace Template {

using Panel = IdleTemplateGameManager::MainMenuPanel;
using Kestrune::Ui::UiDataStorageNodeAnimate;
using Kestrune::Ui::UiDataStorageNodeNumberCountText;

namespace {

constexpr const char* kDisplayLogCategory = "Template.IdleTemplateGameManager+MainMenuPanel";

/// Counts the label from what it shows now to `target`.
void CountTo(UiDataStorageNodeNumberCountText* text, double target) {
    if (text != nullptr) text->CountTo(target);
}

/// Puts the label at `value` at once.
void JumpTo(UiDataStorageNodeNumberCountText* text, double value) {
    if (text == nullptr) return;
    text->SetCountValues(value, value);
    if (UiDataStorageNodeAnimate* animate = text->animateCountDataStorage.TryGet()) {
        animate->SetAnimateState(UiDataStorageNodeAnimate::State::End);
        animate->SetAnimateState(UiDataStorageNodeAnimate::State::Forward);
    }
}

} // namespace

// ---- Balances ----

void Panel::OnCurrencyChange(double, double current) {
    if (!PanelData || !gameManager) return;
    CountTo(PanelData->currencyText.TryGet(), current);
    UpdateUpgradeButtonsEnabled();
    UpdateOrnamentButtons();
    UpdateUpgradeMenuButtons();
}

void Panel::OnHardCurrencyChange(double, double current) {
    if (PanelData) CountTo(PanelData->hardCurrencyText.TryGet(), current);
}

void Panel::ResetCurrency(double currency) {
    if (PanelData) JumpTo(PanelData->currencyText.TryGet(), currency);
}

void Panel::ResetHardCurrency(double currency) {
    if (PanelData) JumpTo(PanelData->hardCurrencyText.TryGet(), currency);
}

void Panel::BounceCurrency() {
    if (PanelData && PanelData->currencyBounce) PanelData->currencyBounce->Trigger();
}

void Panel::BounceHardCurrency() {
    if (PanelData && PanelData->hardCurrencyBounce) PanelData->hardCurrencyBounce->Trigger();
}

void Panel::UpdateCurrencyPrefix(std::int32_t world) {
    if (!gameManager) return;
    if (world < 0 || world >= gameManager->WorldCount()) {
        // Without the world there is no prefix to show; the authored one stays.
        Engine::Logger::Default().Log(Engine::LogType::Error, kDisplayLogCategory,
                                      "No currency prefix for world " + std::to_string(world) + " of " + std::to_string(gameManager->WorldCount()),
                                      nullptr);
        return;
    }
    const std::string prefix = gameManager->GetWorldCurrencyPrefix(world);
    if (PanelData && PanelData->currencyPrefixString) PanelData->currencyPrefixString->Override(prefix);
    if (ExperimentPanelData && ExperimentPanelData->currencyPrefixString) ExperimentPanelData->currencyPrefixString->Override(prefix);
}

void Panel::UpdateProductValue() {
    if (!PanelData || !PanelData->productValueText || !gameManager) return;
    // Runs inside the economy's world and zone events: an economy without a product for the current
    // zone and country must not abort the change that raised them.
    try {
        PanelData->productValueText->SetNumber(gameManager->ProductValue());
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("The main menu's product value is unavailable: ") + error.what());
    }
}

// ---- Level ----

void Panel::OnLevelUp(std::int32_t level) {
    UpdateLevelUp(0, 0);
    UpdateUnlockableButtons();
    UpdateNextWorld(level);
}

void Panel::UpdateLevelUp(std::int32_t, std::int32_t) {
    if (!PanelData || !gameManager) return;
    UiDataPanelIdleMainMenu& data = *PanelData;
    // Levels are 0-based in the economy and shown 1-based.
    if (data.levelText) data.levelText->SetNumber(static_cast<double>(gameManager->Level()) + 1.0);
    if (data.levelUpSelector) data.levelUpSelector->SetCurrentBooleanState(gameManager->LevelUpAvailable());
    if (data.levelUpProgress) data.levelUpProgress->SetProgress(gameManager->LevelUpProgress());
}

// ---- Boosts ----

namespace {

/// The animation of a boost kind; Speed has none.
UiDataStorageNodeAnimate* BoostAnimation(const UiDataPanelIdleMainMenu& data, MetaDataStorageIdleBoostOpportunity::Type type) {
    switch (type) {
        case MetaDataStorageIdleBoostOpportunity::Type::XP: return data.xpBoostAnimation.TryGet();
        case MetaDataStorageIdleBoostOpportunity::Type::Income: return data.moneyBoostAnimation.TryGet();
        default: return nullptr;
    }
}

} // namespace

void Panel::OnBoost(BoostType type) {
    if (!PanelData) return;
    if (UiDataStorageNodeAnimate* animation = BoostAnimation(*PanelData, type)) {
        animation->SetAnimateState(UiDataStorageNodeAnimate::State::Start);
        animation->SetAnimateState(UiDataStorageNodeAnimate::State::Forward);
    }
}

void Panel::OnBoostEnded(BoostType type) {
    if (!PanelData) return;
    if (UiDataStorageNodeAnimate* animation = BoostAnimation(*PanelData, type)) animation->SetAnimateState(UiDataStorageNodeAnimate::State::Backward);
}

// ---- Earn effects ----

bool Panel::GetReferenceObjectPosition(const Engine::Value& reference, Engine::Vector3& position) {
    position = Engine::Vector3(0.0f, 0.0f, 0.0f);
    if (reference.IsNull()) return false;
    if (reference.Is<Engine::Ref<Engine::SceneObject>>()) {
        const Engine::Ref<Engine::SceneObject> object = reference.As<Engine::Ref<Engine::SceneObject>>();
        if (const Engine::Ref<Engine::Transform> transform = object ? object->transform() : Engine::Ref<Engine::Transform>()) {
            position = transform->position();
            return true;
        }
        return false;
    }
    if (reference.Is<Engine::Ref<Engine::Behaviour>>()) {
        const Engine::Ref<Engine::Behaviour> behaviour = reference.As<Engine::Ref<Engine::Behaviour>>();
        if (const Engine::Ref<Engine::Transform> transform = behaviour ? behaviour->transform() : Engine::Ref<Engine::Transform>()) {
            position = transform->position();
            return true;
        }
    }
    return false;
}

namespace {

/// The screen point of the reference's position through the main camera; false without either.
bool ReferenceScreenPoint(const Engine::Value& reference, Engine::Vector3& point) {
    Engine::Vector3 position;
    if (!Panel::GetReferenceObjectPosition(reference, position)) return false;
    const Engine::Ref<Engine::Camera> camera = Engine::Camera::main();
    if (!camera) return false;
    point = camera->WorldToScreenPoint(position);
    return true;
}

} // namespace

void Panel::OnProcessProduct(std::int32_t, double, Engine::Value reference) {
    if (!gameManager || !gameManager->SupportsEarnEffect()) return;
    Engine::Vector3 point;
    if (ReferenceScreenPoint(reference, point)) TriggerEarnEffect(point);
}

void Panel::OnProcessGem(std::int32_t, double, Engine::Value reference) {
    if (!gameManager || !gameManager->SupportsEarnHardCurrencyEffect()) return;
    Engine::Vector3 point;
    if (ReferenceScreenPoint(reference, point)) TriggerEarnHardCurrencyEffect(point);
}

void Panel::TriggerEarnEffect(const Engine::Vector3& point) { TriggerPooledEarnEffect(point, false); }

void Panel::TriggerEarnHardCurrencyEffect(const Engine::Vector3& point) { TriggerPooledEarnEffect(point, true); }

void Panel::TriggerPooledEarnEffect(const Engine::Vector3& point, bool isGem) {
    if (!PanelData) return;
    std::vector<std::shared_ptr<EarnEffect>>& pool = isGem ? earnEffectHardCurrencyList : earnEffectList;
    std::shared_ptr<EarnEffect> marker;
    for (const std::shared_ptr<EarnEffect>& candidate : pool)
        if (!candidate->Active()) {
            marker = candidate;
            break;
        }
    if (!marker) {
        const Engine::Ref<Kestrune::Ui::UiDataStorageNodeList>& list = isGem ? PanelData->earnHardCurrencyList : PanelData->earnList;
        if (!list) return;
        // A non-owning pointer for the call: the UI manager owns the panel.
        const std::shared_ptr<Kestrune::Ui::UiManager::Panel> self(std::shared_ptr<void>(), this);
        const Engine::Ref<Kestrune::Ui::UiDataStorageNodeTransform> transform =
            Kestrune::Ui::UiManager::CloneListElement<Kestrune::Ui::UiDataStorageNodeTransform>(self, list, {}, false);
        marker = std::make_shared<EarnEffect>(*this, transform, isGem);
        pool.push_back(marker);
    }
    marker->Trigger(point);
}

} // namespace Template
