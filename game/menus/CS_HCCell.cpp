#include "game/menus/CS_HCCell.h"

#include <cmath>
#include <string>

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/lang/Delegate.h"
#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"
#include "engine/log/Logger.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/sprites/Sprite.h"
#include "engine/ui/text/Text.h"
#include "game/menus/CS_HCManager.h"
#include "game/menus/MenuRows.h"
#include "game/simulation/IdleGameManager.h"
#include "template/idle/economy/MetaDataStorageIdleHardCurrencyItem.h"

namespace Game {

using Template::IdleUpgrade;

namespace {

using CurrencyAction = Engine::Action<double, double>;
using ItemAction = Engine::Action<Engine::Ref<Template::MetaDataStorageIdleHardCurrencyItem>, std::int32_t>;

/// A whole number as text, rounded half to even.
std::string Whole(double value) { return std::to_string(static_cast<long long>(std::nearbyint(value))); }

bool IsCapacity(IdleUpgrade upgrade) {
    switch (upgrade) {
    case IdleUpgrade::InputCapacity1:
    case IdleUpgrade::InputCapacity2:
    case IdleUpgrade::ProcessingCapacity1:
    case IdleUpgrade::ProcessingCapacity2:
    case IdleUpgrade::OutputCapacity1:
    case IdleUpgrade::OutputCapacity2:
    case IdleUpgrade::DeliveryCapacity1:
    case IdleUpgrade::DeliveryCapacity2:
    case IdleUpgrade::Delivery2Capacity1: return true;
    default: return false;
    }
}

void SetShown(const Engine::Ref<Engine::UI::Text>& text, bool shown) {
    if (text) text->sceneObject()->SetActive(shown);
}

} // namespace

void CS_HCCell::Reflect(Engine::TypeBuilder<CS_HCCell>& builder) {
    builder.Field("LevelNumber", &CS_HCCell::LevelNumber);
    builder.Field("Percentage", &CS_HCCell::Percentage);
    builder.Field("slider", &CS_HCCell::slider);
    builder.Field("Title", &CS_HCCell::Title);
    builder.Field("Description", &CS_HCCell::Description);
    builder.Field("CentreImage", &CS_HCCell::CentreImage);
    builder.Field("button", &CS_HCCell::button);
    builder.Field("UpgradeText", &CS_HCCell::UpgradeText);
    builder.Field("ValueText", &CS_HCCell::ValueText);
    builder.Field("MaxedText", &CS_HCCell::MaxedText);
    builder.Field("ConfettiCollect", &CS_HCCell::ConfettiCollect);
    builder.Field("BackgroundImage", &CS_HCCell::BackgroundImage);
    builder.Field("CantAffordForeground", &CS_HCCell::CantAffordForeground);
    builder.Field("CantAffordBackground", &CS_HCCell::CantAffordBackground);
    builder.Method("Upgrade", &CS_HCCell::Upgrade);
}

void CS_HCCell::Initialise(const Engine::Ref<IdleGameManager>& a_idle, const Engine::Ref<Template::MetaDataStorageIdleHardCurrencyItem>& a_item,
                           const Engine::Ref<CS_HCManager>& a_manager) {
    idleManager = a_idle;
    HCManager = a_manager;
    if (!idleManager || !a_item) return;
    sMax = idleManager->TranslateLocal("loc_titles_maxed");
    SetShown(MaxedText, false);

    if (button) enabledBlock = button->colors();
    disabledBlock = DisabledColours(enabledBlock, CantAffordForeground);
    if (BackgroundImage) CanAffordBackground = BackgroundImage->color();

    if (subscribed_ != idleManager) {
        Unsubscribe();
        idleManager->HardCurrencyItemHasChangedLevel().Add(ItemAction::Bind<&CS_HCCell::OnHardCurrencyItemHasChangedLevel>(this));
        idleManager->HardCurrencyHasChanged().Add(CurrencyAction::Bind<&CS_HCCell::OnHardCurrencyHasChanged>(this));
        subscribed_ = idleManager;
    }

    itemInfo = a_item;
    iNumOfUpgrades = a_item->GetMaximumUpgrades();
    if (Title) Title->SetText(idleManager->GetHCTitle(a_item->id));
    if (Description) Description->SetText(idleManager->GetHCDescription(a_item->id, a_item));
    if (UpgradeText) UpgradeText->SetText(idleManager->GetTranslation(std::string("Upgrade")));

    bHasUpgrade = a_item->GetType1Upgrade(Upgrade1);
    bHasModifier = a_item->GetType1Modifier(Modifier1);
    sIdentifier.clear();
    a_item->GetType1Identifier(sIdentifier);
    CheckIfMultiplier();

    UpdateInfo();
    CheckIfCanAfford(idleManager->HardCurrency());
}

void CS_HCCell::DestructionStep() {
    // The economy outlives the airport scene: its events must not reach a destroyed cell.
    Unsubscribe();
    Behaviour::DestructionStep();
}

void CS_HCCell::Unsubscribe() {
    if (subscribed_) {
        subscribed_->HardCurrencyItemHasChangedLevel().Remove(ItemAction::Bind<&CS_HCCell::OnHardCurrencyItemHasChangedLevel>(this));
        subscribed_->HardCurrencyHasChanged().Remove(CurrencyAction::Bind<&CS_HCCell::OnHardCurrencyHasChanged>(this));
    }
    subscribed_ = {};
}

void CS_HCCell::OnHardCurrencyHasChanged(double previous, double current) {
    (void)previous;
    CheckIfCanAfford(current);
}

void CS_HCCell::OnHardCurrencyItemHasChangedLevel(Engine::Ref<Template::MetaDataStorageIdleHardCurrencyItem> item, std::int32_t level) {
    (void)level;
    if (!item || !itemInfo || item->id != itemInfo->id || !idleManager) return;
    UpdateInfo();
    CheckIfCanAfford(idleManager->HardCurrency());
}

void CS_HCCell::CheckIfMultiplier() { bIsMultiplier = !(bHasUpgrade && IsCapacity(Upgrade1)); }

float CS_HCCell::Progress(std::int32_t level) const {
    if (iNumOfUpgrades <= 1) return 1.0f;
    return static_cast<float>(level) / static_cast<float>(iNumOfUpgrades - 1);
}

std::string CS_HCCell::EffectText() const {
    if (!idleManager || !itemInfo) return {};
    if (!bIsMultiplier) {
        const double offset = bHasUpgrade ? static_cast<double>(idleManager->GetHardCurrencyOffset(Upgrade1)) : idleManager->GetHardCurrencyMultiplier(sIdentifier);
        return "+" + Whole(offset);
    }
    const double m = bHasUpgrade ? idleManager->GetHardCurrencyMultiplier(Upgrade1)
                     : bHasModifier ? idleManager->GetHardCurrencyMultiplier(Modifier1)
                                    : idleManager->GetHardCurrencyMultiplier(sIdentifier);
    if (m >= 1.0) return "+" + Whole((itemInfo->id == "hc_baggagevalue" ? m : m - 1.0) * 100.0) + "%";
    if (bHasModifier) return "-" + Whole((1.0 - m) * 100.0) + "%";
    return "+" + Whole(m * 100.0) + "%";
}

void CS_HCCell::UpdateInfo() {
    if (!idleManager || !itemInfo) return;
    const std::int32_t level = idleManager->GetHardCurrencyItemLevel(itemInfo);
    if (!CheckForMax(level)) {
        dCost = idleManager->GetHardCurrencyItemUpgradeCost(itemInfo);
        if (ValueText) ValueText->SetText(sGem + Engine::Text::ToString(dCost));
    }
    if (Description) Description->SetText(idleManager->GetHCDescription(itemInfo->id, itemInfo));
    if (LevelNumber) LevelNumber->SetText(idleManager->GetTranslation(std::string("Level")) + " " + std::to_string(level));
    if (Percentage) Percentage->SetText(EffectText());
    if (slider) slider->SetValueWithoutNotify(Progress(level));
}

bool CS_HCCell::CheckForMax(std::int32_t a_iLevel) {
    if (a_iLevel + 1 < iNumOfUpgrades) return false;
    if (ValueText) ValueText->SetText(sMax);
    bAtMax = true;
    CheckIfCanAfford(idleManager ? idleManager->HardCurrency() : 0.0);
    SetShown(ValueText, false);
    SetShown(UpgradeText, false);
    SetShown(MaxedText, true);
    return true;
}

void CS_HCCell::CheckIfCanAfford(double currentHC) {
    bCanAfford = currentHC >= dCost && !bAtMax;
    if (button) button->SetColors(bCanAfford ? enabledBlock : disabledBlock);
    if (BackgroundImage) BackgroundImage->SetColor(bCanAfford ? CanAffordBackground : CantAffordBackground);
}

void CS_HCCell::SetImage(const Engine::Ref<Engine::UI::Sprite>& sprite) {
    if (CentreImage) CentreImage->SetSprite(sprite);
}

void CS_HCCell::Upgrade() {
    if (!bCanAfford || !idleManager || !itemInfo) return;
    // The economy's own level and price decide, not the cell's cached look.
    if (idleManager->GetHardCurrencyItemLevel(itemInfo) + 1 >= iNumOfUpgrades) return;
    if (idleManager->HardCurrency() < idleManager->GetHardCurrencyItemUpgradeCost(itemInfo)) {
        CheckIfCanAfford(idleManager->HardCurrency());
        return;
    }
    try {
        idleManager->UpgradeHardCurrencyItem(itemInfo);
    } catch (const Engine::Exception& refusal) {
        Engine::Logger::Default().Log(Engine::LogType::Warning, "Game.CS_HCCell", std::string("Gem purchase refused: ") + refusal.what(), this);
        return;
    }
    if (HCManager) HCManager->Vibrate();
    idleManager->LogAnalytics({"HCUpgrades", Title ? Title->text() : std::string(), std::to_string(idleManager->GetHardCurrencyItemLevel(itemInfo)),
                               std::to_string(idleManager->Level())});
    if (ConfettiCollect) {
        Engine::Vector3 at = Engine::Input::mousePosition();
        if (Engine::Input::touchCount() > 0) {
            const Engine::Vector2 touch = Engine::Input::GetTouch(0).position;
            at = Engine::Vector3(touch.x, touch.y, 0.0f);
        }
        ConfettiCollect->transform()->SetPosition(at);
        ConfettiCollect->Play();
    }
}

} // namespace Game
