#include "game/menus/CS_PurchaseButton.h"

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"
#include "engine/log/Logger.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/services/device/HapticFeedback.h"
#include "game/menus/CS_UIManager.h"
#include "game/menus/MenuRows.h"
#include "game/simulation/CS_AreaManager.h"
#include "game/simulation/IdleGameManager.h"
#include "game/simulation/MoneyFormat.h"
#include "game/simulation/PoolManager.h"
#include "game/simulation/data/BusZone.h"
#include "game/simulation/data/InputZone.h"
#include "game/simulation/data/OutputZones.h"

namespace Game {

using Template::IdleUpgrade;
using Template::PartialZone;

namespace {

constexpr const char* kLogCategory = "Game.CS_PurchaseButton";

void Warn(const std::string& message, const Engine::Object* context) {
    Engine::Logger::Default().Log(Engine::LogType::Warning, kLogCategory, message, context);
}

bool IsLaneZone(Zone zone) { return zone == Zone::INPUT || zone == Zone::OUTPUT || zone == Zone::BUS; }

PartialZone PartialOf(Zone zone) {
    switch (zone) {
    case Zone::OUTPUT: return PartialZone::OUTPUT;
    case Zone::BUS: return PartialZone::BUS;
    default: return PartialZone::INPUT;
    }
}

/// A rate multiplier as the menus show it: three times the multiplier, one digit after the point.
std::string RateText(double multiplier) { return Engine::Text::Format(multiplier * 3.0, "F1"); }

} // namespace

void CS_PurchaseButton::Reflect(Engine::TypeBuilder<CS_PurchaseButton>& builder) {
    builder.Field("NameText", &CS_PurchaseButton::NameText);
    builder.Field("ValueText", &CS_PurchaseButton::ValueText);
    builder.Field("PurchaseButton", &CS_PurchaseButton::PurchaseButton);
    builder.Field("CostText", &CS_PurchaseButton::CostText);
    builder.Field("DisabledColor", &CS_PurchaseButton::DisabledColor);
    builder.Field("Confetti", &CS_PurchaseButton::Confetti);
    builder.Method("ButtonPressed", &CS_PurchaseButton::ButtonPressed);
}

std::string CS_PurchaseButton::ShortValue(double value) { return MoneyShortValue(value); }

void CS_PurchaseButton::Initialise(const Engine::Ref<IdleGameManager>& a_idleManager) {
    idleManager = a_idleManager;
    if (PurchaseButton) {
        Background = PurchaseButton->GetComponent<Engine::UI::Image>();
        enabledBlock = PurchaseButton->colors();
    }
    if (Background) EnabledColor = Background->color();
    disabledBlock = DisabledColours(enabledBlock, DisabledColor);
    if (idleManager) sMax = idleManager->TranslateLocal("loc_titles_maxed");
    SetUpPool();
}

void CS_PurchaseButton::SetUpPool() {
    const Engine::Ref<PoolManager> pools = PoolManager::poolManager();
    if (!Confetti || !pools) return;
    Engine::Ref<Engine::Transform> parent;
    if (Background)
        if (const Engine::Ref<Engine::UI::Canvas> canvas = Background->canvas()) parent = canvas->transform();
    pools->CreatePool(Confetti, ConfettiPoolSize, parent);
}

std::int32_t CS_PurchaseButton::CurrentLevel() const {
    if (!idleManager) return 0;
    if (zone == Zone::NONE) return idleManager->GetUpgradeLevel(upgradeType, idleManager->World(), idleManager->Zone());
    if (IsLaneZone(zone)) return idleManager->GetUpgradeLevel(upgradeType, idleManager->World(), idleManager->Zone(), PartialOf(zone), iZone);
    return 0;
}

bool CS_PurchaseButton::EconomyCanUpgrade() {
    if (!idleManager) return false;
    if (zone == Zone::NONE) return idleManager->CanUpgrade(upgradeType, idleManager->World(), idleManager->Zone());
    return idleManager->CanUpgrade(upgradeType, idleManager->World(), idleManager->Zone(), PartialOf(zone), iZone);
}

void CS_PurchaseButton::SelectLane() {
    if (!idleManager) return;
    switch (zone) {
    case Zone::INPUT: idleManager->SetInputZone(iZone); break;
    case Zone::OUTPUT: idleManager->SetOutputZone(iZone); break;
    case Zone::BUS: idleManager->SetBusZone(iZone); break;
    default: break;
    }
}

void CS_PurchaseButton::UpdateText() {
    if (!idleManager || zone == Zone::PLANES || zone == Zone::DEST) return;
    if (NameText) NameText->SetText(idleManager->GetName(upgradeType));
    const std::int32_t world = idleManager->World();
    const std::int32_t economyZone = idleManager->Zone();
    std::string value;
    if (zone == Zone::NONE) {
        value = upgradeType == IdleUpgrade::DeliveryCapacity1 ? std::to_string(idleManager->DeliveryCapacity1()) : std::to_string(CurrentLevel() + 1);
        dCost = idleManager->GetUpgradeCost(upgradeType, world, economyZone);
    } else {
        SelectLane();
        if (zone == Zone::INPUT && upgradeType == IdleUpgrade::InputRate) value = RateText(idleManager->InputRateMultiplier());
        else if (zone == Zone::OUTPUT && upgradeType == IdleUpgrade::OutputRate) value = RateText(idleManager->OutputRateMultiplier());
        else if (zone == Zone::BUS && upgradeType == IdleUpgrade::Delivery2Rate) value = RateText(idleManager->Delivery2RateMultiplier());
        else if (zone == Zone::BUS && upgradeType == IdleUpgrade::ProductBus) value = MoneyShortValue(idleManager->ProductBusValue());
        else value = std::to_string(CurrentLevel() + 1);
        dCost = idleManager->GetUpgradeCost(upgradeType, world, economyZone, PartialOf(zone), iZone);
    }
    if (ValueText) ValueText->SetText(idleManager->GetPrefix(upgradeType, value));
    if (CostText) CostText->SetText(MoneyText(dCost));
}

void CS_PurchaseButton::CheckOnText() {
    UpdateText();
    if (bAtMax) {
        if (CostText) CostText->SetText(sMax);
        ApplyLook(false);
    }
}

void CS_PurchaseButton::ApplyLook(bool enabled) {
    if (Background) Background->SetColor(enabled ? EnabledColor : DisabledColor);
    if (PurchaseButton) {
        PurchaseButton->SetColors(enabled ? enabledBlock : disabledBlock);
        PurchaseButton->SetInteractable(enabled);
    }
}

bool CS_PurchaseButton::CheckForMax(std::int32_t a_iLevel) {
    // A level past a lowered maximum is maxed too.
    if (idleManager && !bUnlockButton && a_iLevel >= idleManager->GetMaximumUpgradeLevel(upgradeType)) {
        UpdateText();
        if (CostText) CostText->SetText(sMax);
        ApplyLook(false);
        bAtMax = true;
        return true;
    }
    bAtMax = false;
    return false;
}

void CS_PurchaseButton::CheckIfCanAfford() { ApplyLook(CanAfford()); }

bool CS_PurchaseButton::CanAfford() {
    if (!idleManager) return false;
    return idleManager->Currency() >= dCost && !bAtMax;
}

void CS_PurchaseButton::SetUpgradeType(IdleUpgrade a_upgrade, Zone a_zone, std::int32_t a_iZone) {
    upgradeType = a_upgrade;
    zone = a_zone;
    iZone = a_iZone;
    bUnlockButton = false;
    if (zone == Zone::NONE || IsLaneZone(zone)) {
        if (!CheckForMax(CurrentLevel())) {
            SelectLane();
            UpdateText();
            CheckIfCanAfford();
        }
    }
    if (const Area derived = AreaOf(zone, iZone); derived != Area::NONE) area = derived;
}

void CS_PurchaseButton::SetUpgradeType(Zone a_zone, std::int32_t a_iZone) {
    zone = a_zone;
    iZone = a_iZone;
    bAtMax = false;
    if (idleManager && IsLaneZone(zone)) {
        Engine::Ref<Template::MetaDataStorageNodeIdle> node;
        if (zone == Zone::INPUT) node = idleManager->GetInputZone(iZone);
        else if (zone == Zone::OUTPUT) node = idleManager->GetOutputZone(iZone);
        else node = idleManager->GetBusZone(iZone);
        if (const auto input = node.As<InputZone>()) dCost = input->InitialCost;
        else if (const auto output = node.As<OutputZones>()) dCost = output->InitialCost;
        else if (const auto bus = node.As<BusZone>()) dCost = bus->InitialCost;
        if (CostText) CostText->SetText(MoneyText(dCost));
    }
    if (const Area derived = AreaOf(zone, iZone); derived != Area::NONE) area = derived;
    bUnlockButton = true;
    CheckIfCanAfford();
}

void CS_PurchaseButton::ButtonPressed() {
    if (const Engine::Ref<PoolManager> pools = PoolManager::poolManager(); pools && Confetti) {
        Engine::Vector3 at = Engine::Input::mousePosition();
        if (Engine::Input::touchCount() > 0) {
            const Engine::Vector2 touch = Engine::Input::GetTouch(0).position;
            at = Engine::Vector3(touch.x, touch.y, 0.0f);
        }
        pools->ReuseObject(Confetti, at.x, at.y, 0.0f, 0.0f, 0.0f);
    }
    Kestrune::HapticFeedback::ImpactVibrate(Kestrune::HapticFeedback::ImpactStyle::Heavy);

    // One purchase per frame: a second tap in the same frame sees the price it has not paid yet.
    if (lastPressFrame_ == Engine::Time::frameCount()) return;
    lastPressFrame_ = Engine::Time::frameCount();
    if (!idleManager || idleManager->Currency() < dCost) return;

    try {
        std::int32_t level = 0;
        if (bUnlockButton) {
            if (IsLaneZone(zone)) {
                const Engine::Ref<CS_AreaManager> areas = CS_AreaManager::Instance();
                // The paid unlock refuses a lane that is unlocked already or out of reach.
                if (!areas || !areas->BuyZone(zone, iZone)) return;
                if (const Engine::Ref<CS_UIManager> menus = CS_UIManager::Instance()) menus->UnlockZone(zone, iZone);
                level = CurrentLevel();
            } else if (zone == Zone::NONE) {
                return;
            } else {
                if (const Engine::Ref<CS_UIManager> menus = CS_UIManager::Instance())
                    zone == Zone::PLANES ? menus->CheckOnPlanesMenu() : menus->CheckOnCountryMenu();
                return;
            }
        } else if (zone == Zone::NONE || IsLaneZone(zone)) {
            if (!EconomyCanUpgrade()) return;
            const std::int32_t before = CurrentLevel();
            if (zone == Zone::NONE) {
                idleManager->Upgrade(upgradeType, idleManager->World(), idleManager->Zone());
            } else if (const Engine::Ref<CS_AreaManager> areas = CS_AreaManager::Instance()) {
                if (zone == Zone::INPUT) areas->UpgradeCheckIn(iZone, upgradeType);
                else if (zone == Zone::OUTPUT) areas->UpgradePassport(iZone, upgradeType);
                else areas->UpgradeBus(iZone, upgradeType);
            }
            level = CurrentLevel();
            // A kind the lane's station does not take buys nothing.
            if (level <= before) return;
            if (!CheckForMax(level)) {
                UpdateText();
                CheckIfCanAfford();
            }
        } else {
            if (const Engine::Ref<CS_UIManager> menus = CS_UIManager::Instance())
                zone == Zone::PLANES ? menus->CheckOnPlanesMenu() : menus->CheckOnCountryMenu();
            return;
        }
        if (const Engine::Ref<CS_UIManager> menus = CS_UIManager::Instance()) menus->AddAreaUpgraded(area);
        LogPurchase(level);
    } catch (const Engine::Exception& refusal) {
        Warn(std::string("Purchase refused: ") + refusal.what(), this);
    }
}

void CS_PurchaseButton::LogPurchase(std::int32_t level) {
    if (!idleManager) return;
    const std::string name = NameText ? NameText->text() : std::string("Unlock");
    idleManager->LogAnalytics(
        {Game::ToString(area) + " Upgrade", name, std::to_string(level), "Player Level " + std::to_string(idleManager->Level())});
}

} // namespace Game
