/*
 * Registers the idle economy's reflected types with the engine's registry: the authored data
 * nodes, their enumerations and the managers that use them. Classes marked abstract are registered
 * as bases, while the concrete ones beside them are the entries data can hold. Among the data
 * classes, a nested enumeration or item class is registered just before the class that declares
 * it. Each enumeration gets its members' names as text, so these lists have to follow the
 * enumerations when a member is added or renamed.
 */
#include <array>

#include "engine/lang/Registry.h"
#include "template/TemplateTypeLists.h"
#include "template/idle/economy/IdleEnumerations.h"
#include "template/idle/economy/IdleTemplateGameManager.h"
#include "template/idle/economy/IdleTemplateOpportunityManager.h"
#include "template/idle/economy/MetaDataStorageIdle.h"
#include "template/idle/economy/MetaDataStorageIdleAsset.h"
#include "template/idle/economy/MetaDataStorageIdleButton.h"
#include "template/idle/economy/MetaDataStorageIdleGlobals.h"
#include "template/idle/economy/MetaDataStorageIdleHardCurrencyItem.h"
#include "template/idle/economy/MetaDataStorageIdleLevelUp.h"
#include "template/idle/economy/MetaDataStorageIdleModifier.h"
#include "template/idle/economy/MetaDataStorageIdleNotification.h"
#include "template/idle/economy/MetaDataStorageIdleOpportunity.h"
#include "template/idle/economy/MetaDataStorageIdleOrnament.h"
#include "template/idle/economy/MetaDataStorageIdlePiggyBank.h"
#include "template/idle/economy/MetaDataStorageIdleRewardOpportunity.h"
#include "template/idle/economy/MetaDataStorageIdleTab.h"
#include "template/idle/economy/MetaDataStorageIdleUnlocks.h"
#include "template/idle/economy/MetaDataStorageIdleUpgrade.h"
#include "template/idle/economy/MetaDataStorageNodeIdle.h"

namespace Template {

void RegisterEconomyTypes(Engine::Registry& registry) {
    registry.Class<MetaDataStorageNodeIdle>().Abstract();
    registry.Class<MetaDataStorageIdleAsset>();
    registry.Class<MetaDataStorageIdle>();

    // Seventeen names in the order of the enumeration. The same names stand in the table behind
    // ToString in IdleEnumerations.cpp, so a renamed member has to change in both places. The last
    // one is spelled Deliver2Chance, as the enumerator is, although its data class is called
    // MetaDataStorageIdleDelivery2Chance.
    registry.Enum<IdleUpgrade>(ENGINE_ENUM_NAMES(InputRate, InputCapacity1, InputCapacity2, Product, ProcessingRate, ProcessingCapacity1,
                                                  ProcessingCapacity2, OutputRate, OutputCapacity1, OutputCapacity2, DeliveryRate,
                                                  DeliveryCapacity1, DeliveryCapacity2, Delivery2Rate, ProductBus, Delivery2Capacity1,
                                                  Deliver2Chance));
    // Modifier values do not line up with upgrade values, so one cannot be cast to the other:
    // ProcessingRate is 4, but ProcessingRateCost is 5. Product and ProductBus each have a value
    // and a cost modifier and Deliver2Chance has none, which makes 17 - 1 + 2 = 18.
    registry.Enum<IdleModifier>(ENGINE_ENUM_NAMES(InputRateCost, InputCapacity1Cost, InputCapacity2Cost, ProductValue, ProductCost,
                                                   ProcessingRateCost, ProcessingCapacity1Cost, ProcessingCapacity2Cost, OutputRateCost,
                                                   OutputCapacity1Cost, OutputCapacity2Cost, DeliveryRateCost, DeliveryCapacity1Cost,
                                                   DeliveryCapacity2Cost, Delivery2RateCost, ProductBusValue, ProductBusCost,
                                                   Delivery2Capacity1Cost));
    // The capitals are the enumerators' own. The save keys of station upgrades spell the same
    // groups Input, Output and Bus, so this text cannot be used to build such a key.
    registry.Enum<PartialZone>(ENGINE_ENUM_NAMES(INPUT, OUTPUT, BUS));

    // Three abstract bases, then seventeen concrete classes, one for each IdleUpgrade member:
    // three of their own kind, five rates and nine capacities. A new upgrade kind needs its class
    // here as well as its enumerator.
    registry.Class<MetaDataStorageIdleUpgrade>().Abstract();
    registry.Class<MetaDataStorageIdleRate>().Abstract();
    registry.Class<MetaDataStorageIdleCapacity>().Abstract();
    registry.Class<MetaDataStorageIdleProduct>();
    registry.Class<MetaDataStorageIdleProductBus>();
    registry.Class<MetaDataStorageIdleDelivery2Chance>();
    registry.Class<MetaDataStorageIdleInputRate>();
    registry.Class<MetaDataStorageIdleProcessingRate>();
    registry.Class<MetaDataStorageIdleOutputRate>();
    registry.Class<MetaDataStorageIdleDeliveryRate>();
    registry.Class<MetaDataStorageIdleDelivery2Rate>();
    registry.Class<MetaDataStorageIdleInputCapacity1>();
    registry.Class<MetaDataStorageIdleInputCapacity2>();
    registry.Class<MetaDataStorageIdleProcessingCapacity1>();
    registry.Class<MetaDataStorageIdleProcessingCapacity2>();
    registry.Class<MetaDataStorageIdleOutputCapacity1>();
    registry.Class<MetaDataStorageIdleOutputCapacity2>();
    registry.Class<MetaDataStorageIdleDeliveryCapacity1>();
    registry.Class<MetaDataStorageIdleDeliveryCapacity2>();
    registry.Class<MetaDataStorageIdleDelivery2Capacity1>();

    // The game manager's Globals() demands exactly one entry of this class in the data and throws
    // for none or for several.
    registry.Class<MetaDataStorageIdleGlobals>();
    registry.Class<MetaDataStorageIdleModifier>().Abstract();
    registry.Class<MetaDataStorageIdleWorld>();
    registry.Class<MetaDataStorageIdleZone>();
    registry.Class<MetaDataStorageIdleLevelUp>();
    registry.Class<MetaDataStorageIdleOrnament::Upgrade>();
    registry.Class<MetaDataStorageIdleOrnament>();
    registry.Class<MetaDataStorageIdleHardCurrencyItem::Level>();
    registry.Class<MetaDataStorageIdleHardCurrencyItem>();
    registry.Enum<MetaDataStorageIdleTab::TabType>(ENGINE_ENUM_NAMES(Upgrade, Ornament, Custom));
    registry.Class<MetaDataStorageIdleTab::Item>();
    registry.Class<MetaDataStorageIdleTab>();
    registry.Class<MetaDataStorageIdleButton>().Abstract();
    registry.Class<MetaDataStorageIdleBottomButton>();
    registry.Class<MetaDataStorageIdleSideButton1>();
    registry.Class<MetaDataStorageIdleSideButton2>();
    registry.Enum<MetaDataStorageIdleUnlocks::UnlocksType>(ENGINE_ENUM_NAMES(World, Ornament));
    registry.Class<MetaDataStorageIdleUnlocks>();
    registry.Class<MetaDataStorageIdleOpportunity>();
    registry.Enum<MetaDataStorageIdleBoostOpportunity::Type>(ENGINE_ENUM_NAMES(XP, Income, Speed));
    registry.Class<MetaDataStorageIdleBoostOpportunity>();
    registry.Class<MetaDataStorageIdleMultiplierOpportunity>();
    // These names belong to this nested enumeration alone: Bus here is a reward type and has
    // nothing to do with PartialZone::BUS.
    registry.Enum<MetaDataStorageIdleRewardOpportunity::Type>(ENGINE_ENUM_NAMES(Random, Security, Gate, Passport, Baggage, Airport, Plane, Bus));
    registry.Class<MetaDataStorageIdleRewardOpportunity>();
    registry.Enum<MetaDataStorageIdleNotification::Type>(ENGINE_ENUM_NAMES(Offline, Multiplier));
    registry.Class<MetaDataStorageIdleNotification::Message>();
    registry.Class<MetaDataStorageIdleNotification>();
    registry.Class<MetaDataStorageIdlePiggyBank>();

    // The game manager is marked abstract, so a game registers its own derived class. The
    // opportunity manager at the end is not, since OnRegister acquires it by exactly that type.
    registry.Class<IdleTemplateGameManager>().Abstract();
    registry.Enum<IdleTemplateGameManager::PatchMode>(ENGINE_ENUM_NAMES(None, World, Zone));
    // Twenty-two names are more than ENGINE_ENUM_NAMES takes at once, so the list is built in two runs.
    registry.Enum<IdleTemplateGameManager::MenuState>(Engine::EnumNames{[](auto tag) {
        using EnumType = typename decltype(tag)::Type;
        // Eleven names in each run make the twenty-two. No comma stands between the two macros, so
        // the entries bring their own separators, and std::array takes its size from the entries
        // it is given.
        return std::array{ENGINE_DETAIL_FOR_EACH(ENGINE_DETAIL_ENUM_ENTRY, None, UpgradeMenu1, UpgradeMenu2, Settings, OfflineRewards1,
                                                 OfflineRewards2, LevelUp1, LevelUp2, Ornaments, Worlds, Zones)
                              ENGINE_DETAIL_FOR_EACH(ENGINE_DETAIL_ENUM_ENTRY, Reward, Unlocks, Generic1, Generic2, BankCollect1,
                                                     BankCollect2, ExpressMenu, LeftSideUnlock, BusSideUnlock, GameMenu, Request)};
    }});

    // Timed opportunities
    registry.Class<IdleTemplateOpportunityManager>();
}

} // namespace Template
