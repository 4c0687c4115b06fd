#include "template/idle/menus/UiDataPanelIdleMainMenu.h"

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"
#include "engine/log/Logger.h"

namespace Template {

using Kestrune::Ui::UiDataStorageNodeSpriteValue;

void UiDataPanelIdleMainMenu::Menu::Reflect(Engine::TypeBuilder<Menu>& builder) {
    builder.Field("collectButton", &UiDataPanelIdleMainMenu::Menu::collectButton);
    builder.Field("multiplierButton", &UiDataPanelIdleMainMenu::Menu::multiplierButton);
    builder.Field("hardCurrencyButton", &UiDataPanelIdleMainMenu::Menu::hardCurrencyButton);
    builder.Field("rewardText", &UiDataPanelIdleMainMenu::Menu::rewardText);
    builder.Field("rewardVideoText", &UiDataPanelIdleMainMenu::Menu::rewardVideoText);
    builder.Field("rewardHardCurrencyText", &UiDataPanelIdleMainMenu::Menu::rewardHardCurrencyText);
    builder.Field("collectEffect", &UiDataPanelIdleMainMenu::Menu::collectEffect);
    builder.Field("collectEffectDelay", &UiDataPanelIdleMainMenu::Menu::collectEffectDelay);
}

void UiDataPanelIdleMainMenu::AdMenu::Reflect(Engine::TypeBuilder<AdMenu>& builder) {
    builder.Field("denyButton", &UiDataPanelIdleMainMenu::AdMenu::denyButton);
    builder.Field("multiplierButton", &UiDataPanelIdleMainMenu::AdMenu::multiplierButton);
    builder.Field("hardCurrencyButton", &UiDataPanelIdleMainMenu::AdMenu::hardCurrencyButton);
    builder.Field("expresslHardCurrencyCostText", &UiDataPanelIdleMainMenu::AdMenu::expresslHardCurrencyCostText);
    builder.Field("collectEffect", &UiDataPanelIdleMainMenu::AdMenu::collectEffect);
    builder.Field("collectEffectDelay", &UiDataPanelIdleMainMenu::AdMenu::collectEffectDelay);
}

void UiDataPanelIdleMainMenu::Tab::Reflect(Engine::TypeBuilder<Tab>& builder) { builder.Field("text", &Tab::text); }

void UiDataPanelIdleMainMenu::UpgradeSprites::Reflect(Engine::TypeBuilder<UpgradeSprites>& builder) {
    builder.Field("inputRateSprite", &UiDataPanelIdleMainMenu::UpgradeSprites::inputRateSprite);
    builder.Field("inputCapacity1Sprite", &UiDataPanelIdleMainMenu::UpgradeSprites::inputCapacity1Sprite);
    builder.Field("inputCapacity2Sprite", &UiDataPanelIdleMainMenu::UpgradeSprites::inputCapacity2Sprite);
    builder.Field("productSprite", &UiDataPanelIdleMainMenu::UpgradeSprites::productSprite);
    builder.Field("processingRateSprite", &UiDataPanelIdleMainMenu::UpgradeSprites::processingRateSprite);
    builder.Field("processingCapacity1Sprite", &UiDataPanelIdleMainMenu::UpgradeSprites::processingCapacity1Sprite);
    builder.Field("processingCapacity2Sprite", &UiDataPanelIdleMainMenu::UpgradeSprites::processingCapacity2Sprite);
    builder.Field("outputRateSprite", &UiDataPanelIdleMainMenu::UpgradeSprites::outputRateSprite);
    builder.Field("outputCapacity1Sprite", &UiDataPanelIdleMainMenu::UpgradeSprites::outputCapacity1Sprite);
    builder.Field("outputCapacity2Sprite", &UiDataPanelIdleMainMenu::UpgradeSprites::outputCapacity2Sprite);
    builder.Field("deliveryRateSprite", &UiDataPanelIdleMainMenu::UpgradeSprites::deliveryRateSprite);
    builder.Field("deliveryCapacity1Sprite", &UiDataPanelIdleMainMenu::UpgradeSprites::deliveryCapacity1Sprite);
    builder.Field("deliveryCapacity2Sprite", &UiDataPanelIdleMainMenu::UpgradeSprites::deliveryCapacity2Sprite);
}

void UiDataPanelIdleMainMenu::Reflect(Engine::TypeBuilder<UiDataPanelIdleMainMenu>& builder) {
    builder.Field("legacyUi", &UiDataPanelIdleMainMenu::legacyUi);
    builder.Field("currencyText", &UiDataPanelIdleMainMenu::currencyText);
    builder.Field("hardCurrencyText", &UiDataPanelIdleMainMenu::hardCurrencyText);
    builder.Field("currencyPrefixString", &UiDataPanelIdleMainMenu::currencyPrefixString);
    builder.Field("hardCurrencySelector", &UiDataPanelIdleMainMenu::hardCurrencySelector);
    builder.Field("newUISelector", &UiDataPanelIdleMainMenu::newUISelector);
    builder.Field("bannerSelector", &UiDataPanelIdleMainMenu::bannerSelector);
    builder.Field("currencyBounce", &UiDataPanelIdleMainMenu::currencyBounce);
    builder.Field("hardCurrencyBounce", &UiDataPanelIdleMainMenu::hardCurrencyBounce);
    builder.Field("productValueText", &UiDataPanelIdleMainMenu::productValueText);
    builder.Field("earnList", &UiDataPanelIdleMainMenu::earnList);
    builder.Field("earnHardCurrencyList", &UiDataPanelIdleMainMenu::earnHardCurrencyList);
    builder.Field("levelText", &UiDataPanelIdleMainMenu::levelText);
    builder.Field("levelMultiplierText", &UiDataPanelIdleMainMenu::levelMultiplierText);
    builder.Field("levelHardCurrencyMultiplierText", &UiDataPanelIdleMainMenu::levelHardCurrencyMultiplierText);
    builder.Field("levelHardCurrencyCostText", &UiDataPanelIdleMainMenu::levelHardCurrencyCostText);
    builder.Field("levelUpSelector", &UiDataPanelIdleMainMenu::levelUpSelector);
    builder.Field("levelUpProgress", &UiDataPanelIdleMainMenu::levelUpProgress);
    builder.Field("levelUpButton", &UiDataPanelIdleMainMenu::levelUpButton);
    builder.Field("levelUp", &UiDataPanelIdleMainMenu::levelUp);
    builder.Field("boostMultiplierText", &UiDataPanelIdleMainMenu::boostMultiplierText);
    builder.Field("xpBoostAnimation", &UiDataPanelIdleMainMenu::xpBoostAnimation);
    builder.Field("moneyBoostAnimation", &UiDataPanelIdleMainMenu::moneyBoostAnimation);
    builder.Field("menuStateSelector", &UiDataPanelIdleMainMenu::menuStateSelector);
    builder.Field("topMenuSelector", &UiDataPanelIdleMainMenu::topMenuSelector);
    builder.Field("closeMenuButton", &UiDataPanelIdleMainMenu::closeMenuButton);
    builder.Field("settingsButton", &UiDataPanelIdleMainMenu::settingsButton);
    builder.Field("upgradeMenu1Button", &UiDataPanelIdleMainMenu::upgradeMenu1Button);
    builder.Field("upgradeMenu2Button", &UiDataPanelIdleMainMenu::upgradeMenu2Button);
    builder.Field("ornamentsMenuButton", &UiDataPanelIdleMainMenu::ornamentsMenuButton);
    builder.Field("worldsMenuButton", &UiDataPanelIdleMainMenu::worldsMenuButton);
    builder.Field("zonesMenuButton", &UiDataPanelIdleMainMenu::zonesMenuButton);
    builder.Field("genericMenu1Button", &UiDataPanelIdleMainMenu::genericMenu1Button);
    builder.Field("genericMenu2Button", &UiDataPanelIdleMainMenu::genericMenu2Button);
    builder.Field("bottomMenuList", &UiDataPanelIdleMainMenu::bottomMenuList);
    builder.Field("sideMenu1List", &UiDataPanelIdleMainMenu::sideMenu1List);
    builder.Field("sideMenu2List", &UiDataPanelIdleMainMenu::sideMenu2List);
    builder.Field("ornamentMenuList", &UiDataPanelIdleMainMenu::ornamentMenuList);
    builder.Field("gameMenuList", &UiDataPanelIdleMainMenu::gameMenuList);
    builder.Field("upgradeMenu1ButtonBadge", &UiDataPanelIdleMainMenu::upgradeMenu1ButtonBadge);
    builder.Field("upgradeMenu2ButtonBadge", &UiDataPanelIdleMainMenu::upgradeMenu2ButtonBadge);
    builder.Field("upgradeMenu1ActiveSelector", &UiDataPanelIdleMainMenu::upgradeMenu1ActiveSelector);
    builder.Field("upgradeMenu2ActiveSelector", &UiDataPanelIdleMainMenu::upgradeMenu2ActiveSelector);
    builder.Field("ornamentsMenuActiveSelector", &UiDataPanelIdleMainMenu::ornamentsMenuActiveSelector);
    builder.Field("ornamentUpgradeEffectDelay", &UiDataPanelIdleMainMenu::ornamentUpgradeEffectDelay);
    builder.Field("menuButton", &UiDataPanelIdleMainMenu::menuButton);
    builder.Field("menuButtonTitle", &UiDataPanelIdleMainMenu::menuButtonTitle);
    builder.Field("menuButtonSubtitle", &UiDataPanelIdleMainMenu::menuButtonSubtitle);
    builder.Field("menuButtonLevelName", &UiDataPanelIdleMainMenu::menuButtonLevelName);
    builder.Field("menuButtonLevelText", &UiDataPanelIdleMainMenu::menuButtonLevelText);
    builder.Field("menuButtonIcon", &UiDataPanelIdleMainMenu::menuButtonIcon);
    builder.Field("menuButtonLevel", &UiDataPanelIdleMainMenu::menuButtonLevel);
    builder.Field("menuButtonBaseLevel", &UiDataPanelIdleMainMenu::menuButtonBaseLevel);
    builder.Field("menuButtonCost", &UiDataPanelIdleMainMenu::menuButtonCost);
    builder.Field("menuButtonUnlockLevel", &UiDataPanelIdleMainMenu::menuButtonUnlockLevel);
    builder.Field("menuButtonSelector", &UiDataPanelIdleMainMenu::menuButtonSelector);
    builder.Field("menuButtonEnable", &UiDataPanelIdleMainMenu::menuButtonEnable);
    builder.Field("menuButtonPressEffect", &UiDataPanelIdleMainMenu::menuButtonPressEffect);
    builder.Field("menuButtonLevelSelector", &UiDataPanelIdleMainMenu::menuButtonLevelSelector);
    builder.Field("menuTabView", &UiDataPanelIdleMainMenu::menuTabView);
    builder.Field("menuTabSelector", &UiDataPanelIdleMainMenu::menuTabSelector);
    builder.Field("menuTabList", &UiDataPanelIdleMainMenu::menuTabList);
    builder.Field("tabList", &UiDataPanelIdleMainMenu::tabList);
    builder.Field("worldMenuList", &UiDataPanelIdleMainMenu::worldMenuList);
    builder.Field("zoneMenuList", &UiDataPanelIdleMainMenu::zoneMenuList);
    builder.Field("worldsMenuButtonBounce", &UiDataPanelIdleMainMenu::worldsMenuButtonBounce);
    builder.Field("zonesMenuButtonBounce", &UiDataPanelIdleMainMenu::zonesMenuButtonBounce);
    builder.Field("worldsMenuButtonBadge", &UiDataPanelIdleMainMenu::worldsMenuButtonBadge);
    builder.Field("zonesMenuButtonBadge", &UiDataPanelIdleMainMenu::zonesMenuButtonBadge);
    builder.Field("worldsMenuActiveSelector", &UiDataPanelIdleMainMenu::worldsMenuActiveSelector);
    builder.Field("zonesMenuActiveSelector", &UiDataPanelIdleMainMenu::zonesMenuActiveSelector);
    builder.Field("worldSelector", &UiDataPanelIdleMainMenu::worldSelector);
    builder.Field("nextWorldSelector", &UiDataPanelIdleMainMenu::nextWorldSelector);
    builder.Field("nextWorldLevel", &UiDataPanelIdleMainMenu::nextWorldLevel);
    builder.Field("nextWorldName", &UiDataPanelIdleMainMenu::nextWorldName);
    builder.Field("offlineReward", &UiDataPanelIdleMainMenu::offlineReward);
    builder.Field("offlineMultiplierText", &UiDataPanelIdleMainMenu::offlineMultiplierText);
    builder.Field("offlineHardCurrencyMultiplierText", &UiDataPanelIdleMainMenu::offlineHardCurrencyMultiplierText);
    builder.Field("offlineHardCurrencyCostText", &UiDataPanelIdleMainMenu::offlineHardCurrencyCostText);
    builder.Field("offlineSelector", &UiDataPanelIdleMainMenu::offlineSelector);
    builder.Field("managerEarningsProgress", &UiDataPanelIdleMainMenu::managerEarningsProgress);
    builder.Field("unlocksSelector", &UiDataPanelIdleMainMenu::unlocksSelector);
    builder.Field("multiplierAdvertButton", &UiDataPanelIdleMainMenu::multiplierAdvertButton);
    builder.Field("boostAdvertButton", &UiDataPanelIdleMainMenu::boostAdvertButton);
    builder.Field("bounceAdvertButton", &UiDataPanelIdleMainMenu::bounceAdvertButton);
    builder.Field("bounceAdvertSelector", &UiDataPanelIdleMainMenu::bounceAdvertSelector);
    builder.Field("multiplierAdvertLayoutElement", &UiDataPanelIdleMainMenu::multiplierAdvertLayoutElement);
    builder.Field("randomAdvertLayoutElement", &UiDataPanelIdleMainMenu::randomAdvertLayoutElement);
    builder.Field("multiplierTimerLayoutElement", &UiDataPanelIdleMainMenu::multiplierTimerLayoutElement);
    builder.Field("boostAdvertLayoutElement", &UiDataPanelIdleMainMenu::boostAdvertLayoutElement);
    builder.Field("multiplierAdvertRewardText", &UiDataPanelIdleMainMenu::multiplierAdvertRewardText);
    builder.Field("multiplierAdvertTimerRewardText", &UiDataPanelIdleMainMenu::multiplierAdvertTimerRewardText);
    builder.Field("expressMenuValue", &UiDataPanelIdleMainMenu::expressMenuValue);
    builder.Field("multiplierAdvertDuration", &UiDataPanelIdleMainMenu::multiplierAdvertDuration);
    builder.Field("multiplierTimer", &UiDataPanelIdleMainMenu::multiplierTimer);
    builder.Field("boostAdvertSelector", &UiDataPanelIdleMainMenu::boostAdvertSelector);
    builder.Field("boostProgress", &UiDataPanelIdleMainMenu::boostProgress);
    builder.Field("expressMenuButtonTitle", &UiDataPanelIdleMainMenu::expressMenuButtonTitle);
    builder.Field("expressMenuButtonSubtitle", &UiDataPanelIdleMainMenu::expressMenuButtonSubtitle);
    builder.Field("expressMenuButtonVideoInfo", &UiDataPanelIdleMainMenu::expressMenuButtonVideoInfo);
    builder.Field("AdvertMenu", &UiDataPanelIdleMainMenu::AdvertMenu);
    builder.Field("reward", &UiDataPanelIdleMainMenu::reward);
    builder.Field("requestTitle", &UiDataPanelIdleMainMenu::requestTitle);
    builder.Field("requestBody", &UiDataPanelIdleMainMenu::requestBody);
    builder.Field("requestSelector", &UiDataPanelIdleMainMenu::requestSelector);
    builder.Field("requestButton", &UiDataPanelIdleMainMenu::requestButton);
    builder.Field("requestDeniedButton", &UiDataPanelIdleMainMenu::requestDeniedButton);
    builder.Field("soundButton", &UiDataPanelIdleMainMenu::soundButton);
    builder.Field("hapticButton", &UiDataPanelIdleMainMenu::hapticButton);
    builder.Field("gdprButton", &UiDataPanelIdleMainMenu::gdprButton);
    builder.Field("discordButton", &UiDataPanelIdleMainMenu::discordButton);
    builder.Field("settingSelector", &UiDataPanelIdleMainMenu::settingSelector);
    builder.Field("soundEnabledSelector", &UiDataPanelIdleMainMenu::soundEnabledSelector);
    builder.Field("hapticEnabledSelector", &UiDataPanelIdleMainMenu::hapticEnabledSelector);
    builder.Field("upgradeSprites", &UiDataPanelIdleMainMenu::upgradeSprites);
    builder.Field("ornamentSpriteList", &UiDataPanelIdleMainMenu::ornamentSpriteList);
    builder.Field("worldSpriteList", &UiDataPanelIdleMainMenu::worldSpriteList);
    builder.Field("zoneSpriteList", &UiDataPanelIdleMainMenu::zoneSpriteList);
    builder.Field("rewardAdvertButton", &UiDataPanelIdleMainMenu::rewardAdvertButton);
    builder.Field("privacyButton", &UiDataPanelIdleMainMenu::privacyButton);
    builder.Field("earnTransform", &UiDataPanelIdleMainMenu::earnTransform);
}

const Engine::Ref<UiDataStorageNodeSpriteValue>& UiDataPanelIdleMainMenu::UpgradeSprites::GetSprite(IdleUpgrade upgrade) const {
    switch (upgrade) {
    case IdleUpgrade::InputRate: return inputRateSprite;
    case IdleUpgrade::InputCapacity1: return inputCapacity1Sprite;
    case IdleUpgrade::InputCapacity2: return inputCapacity2Sprite;
    case IdleUpgrade::Product: return productSprite;
    case IdleUpgrade::ProcessingRate: return processingRateSprite;
    case IdleUpgrade::ProcessingCapacity1: return processingCapacity1Sprite;
    case IdleUpgrade::ProcessingCapacity2: return processingCapacity2Sprite;
    case IdleUpgrade::OutputRate: return outputRateSprite;
    case IdleUpgrade::OutputCapacity1: return outputCapacity1Sprite;
    case IdleUpgrade::OutputCapacity2: return outputCapacity2Sprite;
    case IdleUpgrade::DeliveryRate: return deliveryRateSprite;
    case IdleUpgrade::DeliveryCapacity1: return deliveryCapacity1Sprite;
    case IdleUpgrade::DeliveryCapacity2: return deliveryCapacity2Sprite;
    default: break;
    }
    const std::string* name = Engine::TypeOf<IdleUpgrade>().EnumName(static_cast<std::int64_t>(upgrade));
    throw Engine::NotImplementedException("Upgrade type: " + (name ? *name : Engine::Text::ToString(static_cast<std::int32_t>(upgrade))) +
                                          ": is not yet implemented");
}

const Engine::Ref<UiDataStorageNodeSpriteValue>& UiDataPanelIdleMainMenu::GetUpgradeSprite(IdleUpgrade upgrade) const {
    return upgradeSprites.GetSprite(upgrade);
}

Engine::Ref<UiDataStorageNodeNamedSpriteValue> UiDataPanelIdleMainMenu::GetOrnamentSprite(const std::string& id) const {
    for (const Engine::Ref<UiDataStorageNodeNamedSpriteValue>& sprite : ornamentSpriteList)
        if (sprite && sprite->spriteName == id) return sprite;
    return {};
}

namespace {
const Engine::Ref<UiDataStorageNodeSpriteValue>& SpriteAt(const std::vector<Engine::Ref<UiDataStorageNodeSpriteValue>>& list, int index,
                                                           const char* parameter) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        throw Engine::ArgumentOutOfRangeException(parameter, "Index was out of range. Must be non-negative and less than the size of the collection.");
    return list[static_cast<std::size_t>(index)];
}
} // namespace

const Engine::Ref<UiDataStorageNodeSpriteValue>& UiDataPanelIdleMainMenu::GetWorldSprite(int world) const {
    return SpriteAt(worldSpriteList, world, "index");
}

const Engine::Ref<UiDataStorageNodeSpriteValue>& UiDataPanelIdleMainMenu::GetZoneSprite(int zone) const {
    return SpriteAt(zoneSpriteList, zone, "index");
}

Engine::Ref<UiDataStorageNodeSpriteValue> UiDataPanelIdleMainMenu::FindUpgradeSprite(IdleUpgrade upgrade) const {
    try {
        return GetUpgradeSprite(upgrade);
    } catch (const Engine::Exception& error) {
        Engine::Debug::LogError(std::string("The main menu has no upgrade sprite: ") + error.what(), this);
        return {};
    }
}

Engine::Ref<UiDataStorageNodeSpriteValue> UiDataPanelIdleMainMenu::FindWorldSprite(int world) const {
    if (world >= 0 && static_cast<std::size_t>(world) < worldSpriteList.size()) return worldSpriteList[static_cast<std::size_t>(world)];
    Engine::Debug::LogError("The main menu's worldSpriteList has " + Engine::Text::ToString(static_cast<std::int64_t>(worldSpriteList.size())) +
                                " entries: no sprite for world " + Engine::Text::ToString(world),
                            this);
    return {};
}

Engine::Ref<UiDataStorageNodeSpriteValue> UiDataPanelIdleMainMenu::FindZoneSprite(int zone) const {
    if (zone >= 0 && static_cast<std::size_t>(zone) < zoneSpriteList.size()) return zoneSpriteList[static_cast<std::size_t>(zone)];
    Engine::Debug::LogError("The main menu's zoneSpriteList has " + Engine::Text::ToString(static_cast<std::int64_t>(zoneSpriteList.size())) +
                                " entries: no sprite for zone " + Engine::Text::ToString(zone),
                            this);
    return {};
}

} // namespace Template
