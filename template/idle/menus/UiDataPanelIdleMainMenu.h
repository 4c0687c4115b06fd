/*
 * Holds references to the scene nodes of a single menu panel, so panel code can reach a node
 * through a typed member instead of searching for it. The references fall into groups by screen
 * area, and nodes that recur in the same shape are packed into nested structs held by value. Data
 * enters through reflection: the record and its nested structs each declare a Reflect function
 * that describes their fields to a TypeBuilder. Sprites are looked up in one of three ways: by
 * upgrade kind, by name or by list position. Upgrade, world and zone lookups come in a throwing
 * Get form and a null-returning Find form.
 */
#pragma once
// The idle main menu's data record: every node the panel reads or writes, authored in the panel
// scene "uiscene_idle" and collected in its primary storage. The panel never creates these nodes;
// the view binding shows them. The nested groups are plain objects inside the record (the three
// dialogs, the express menu, the tab labels and the upgrade sprites).

#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "template/idle/economy/IdleEnumerations.h"
#include "template/idle/menus/UiDataStorageNodeSelectorIdleLevel.h"
#include "template/idle/menus/UiDataStorageNodeSelectorIdleMenu.h"
#include "template/idle/menus/UiDataStorageNodeSelectorIdleMenuState.h"
#include "template/idle/menus/UiDataStorageNodeSelectorIdleOfflineState.h"
#include "template/idle/menus/UiDataStorageNodeSelectorIdleRequestType.h"
#include "template/idle/menus/UiDataStorageNodeSelectorIdleSettings.h"
#include "template/idle/menus/UiDataStorageNodeSelectorIdleTab.h"
#include "template/idle/menus/UiDataStorageNodeSelectorIdleUnlock.h"
#include "template/idle/menus/UiDataStorageNodeSelectorIdleUnlocksType.h"
#include "template/idle/menus/UiDataStorageNodeSelectorTimedAdvert.h"
#include "ui/data/UiDataStorageNodeAnimate.h"
#include "ui/data/UiDataStorageNodeButton.h"
#include "ui/data/UiDataStorageNodeCell.h"
#include "ui/data/UiDataStorageNodeEnable.h"
#include "ui/data/UiDataStorageNodeFloatValue.h"
#include "ui/data/UiDataStorageNodeImage.h"
#include "ui/data/UiDataStorageNodeList.h"
#include "ui/data/UiDataStorageNodeNumberCountText.h"
#include "ui/data/UiDataStorageNodeNumberText.h"
#include "ui/data/UiDataStorageNodePanel.h"
#include "ui/data/UiDataStorageNodeParticleArchetype.h"
#include "ui/data/UiDataStorageNodeProgress.h"
#include "ui/data/UiDataStorageNodeResizableLayoutElement.h"
#include "ui/data/UiDataStorageNodeSelectorIndex.h"
#include "ui/data/UiDataStorageNodeSelectorToggle.h"
#include "ui/data/UiDataStorageNodeSpriteValue.h"
#include "ui/data/UiDataStorageNodeStringValue.h"
#include "ui/data/UiDataStorageNodeText.h"
#include "ui/data/UiDataStorageNodeTimer.h"
#include "ui/data/UiDataStorageNodeTransform.h"
#include "ui/widgets/UiDataStorageNodeBadge.h"
#include "ui/widgets/UiDataStorageNodeBounce.h"
#include "ui/widgets/UiDataStorageNodeNamedSpriteValue.h"
#include "ui/widgets/UiDataStorageNodeTabView.h"

namespace Template {

/// The idle main menu's data record (see the top of this header).
class UiDataPanelIdleMainMenu : public Kestrune::Ui::UiDataStorageNodePanel {
    // C++ has no reflection of its own, so a member added to this class stays unknown to the
    // engine until Reflect registers it as well. Declaring the member alone leaves its reference
    // empty.
    ENGINE_REFLECTED(UiDataPanelIdleMainMenu, Kestrune::Ui::UiDataStorageNodePanel)
    static void Reflect(Engine::TypeBuilder<UiDataPanelIdleMainMenu>& builder);

public:
    /// One dialog's nodes (the level-up, offline earnings and reward dialogs).
    struct Menu {
        // Menu is a plain struct without the ENGINE_REFLECTED line, so this function alone
        // describes its fields. It is used by value three times, as levelUp, offlineReward and
        // reward, so a field added here appears in all three dialogs.
        static void Reflect(Engine::TypeBuilder<Menu>& builder);
        // The three buttons match the three reward texts below by name: collect with rewardText,
        // multiplier with rewardVideoText, and hard currency with rewardHardCurrencyText.
        Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> collectButton;
        Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> multiplierButton;
        Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> hardCurrencyButton;
        Engine::Ref<Kestrune::Ui::UiDataStorageNodeNumberText> rewardText;
        Engine::Ref<Kestrune::Ui::UiDataStorageNodeNumberText> rewardVideoText;
        Engine::Ref<Kestrune::Ui::UiDataStorageNodeNumberText> rewardHardCurrencyText;
        Engine::Ref<Kestrune::Ui::UiDataStorageNodeParticleArchetype> collectEffect;
        // The delay is a node and not a plain float, so its value comes from the scene and can be
        // tuned there without touching code.
        Engine::Ref<Kestrune::Ui::UiDataStorageNodeFloatValue> collectEffectDelay;
    };
    /// The express menu's nodes; the collect effect and its delay are authored but not read.
    struct AdMenu {
        // AdMenu is a type of its own because its shape differs from Menu: it has a deny button in
        // place of the collect button, and one cost text in place of the three reward texts. Code
        // written against Menu cannot take it.
        static void Reflect(Engine::TypeBuilder<AdMenu>& builder);
        Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> denyButton;
        Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> multiplierButton;
        Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> hardCurrencyButton;
        Engine::Ref<Kestrune::Ui::UiDataStorageNodeNumberText> expresslHardCurrencyCostText;
        Engine::Ref<Kestrune::Ui::UiDataStorageNodeParticleArchetype> collectEffect;
        Engine::Ref<Kestrune::Ui::UiDataStorageNodeFloatValue> collectEffectDelay;
    };
    /// The label of one tab of the tab view.
    struct Tab {
        // Wrapping the single reference in a struct lets a tab gain further nodes later without
        // changing the element type of tabList.
        static void Reflect(Engine::TypeBuilder<Tab>& builder);
        Engine::Ref<Kestrune::Ui::UiDataStorageNodeText> text;
    };
    /// One sprite per upgrade kind 0 to 12.
    struct UpgradeSprites {
        // The set of sprites is fixed at compile time, unlike the world and zone lists. A new
        // upgrade kind therefore needs a field here, its registration in Reflect and its handling
        // in GetSprite; until then GetSprite throws for it and FindUpgradeSprite gives null.
        static void Reflect(Engine::TypeBuilder<UpgradeSprites>& builder);
        /// The sprite of that kind; NotImplementedException "Upgrade type: <kind>: is not yet
        /// implemented" for a kind without one (13 upwards).
        const Engine::Ref<Kestrune::Ui::UiDataStorageNodeSpriteValue>& GetSprite(IdleUpgrade upgrade) const;
        // The fields come in groups: three for input, one for the product, then three each for
        // processing, output and delivery. That makes 3 + 1 + 3 + 3 + 3 = 13, which matches kinds
        // 0 to 12. Take the kind of a field from GetSprite and not from its position here.
        Engine::Ref<Kestrune::Ui::UiDataStorageNodeSpriteValue> inputRateSprite;
        Engine::Ref<Kestrune::Ui::UiDataStorageNodeSpriteValue> inputCapacity1Sprite;
        Engine::Ref<Kestrune::Ui::UiDataStorageNodeSpriteValue> inputCapacity2Sprite;
        Engine::Ref<Kestrune::Ui::UiDataStorageNodeSpriteValue> productSprite;
        Engine::Ref<Kestrune::Ui::UiDataStorageNodeSpriteValue> processingRateSprite;
        Engine::Ref<Kestrune::Ui::UiDataStorageNodeSpriteValue> processingCapacity1Sprite;
        Engine::Ref<Kestrune::Ui::UiDataStorageNodeSpriteValue> processingCapacity2Sprite;
        Engine::Ref<Kestrune::Ui::UiDataStorageNodeSpriteValue> outputRateSprite;
        Engine::Ref<Kestrune::Ui::UiDataStorageNodeSpriteValue> outputCapacity1Sprite;
        Engine::Ref<Kestrune::Ui::UiDataStorageNodeSpriteValue> outputCapacity2Sprite;
        Engine::Ref<Kestrune::Ui::UiDataStorageNodeSpriteValue> deliveryRateSprite;
        Engine::Ref<Kestrune::Ui::UiDataStorageNodeSpriteValue> deliveryCapacity1Sprite;
        Engine::Ref<Kestrune::Ui::UiDataStorageNodeSpriteValue> deliveryCapacity2Sprite;
    };

    /// upgradeSprites.GetSprite(upgrade).
    const Engine::Ref<Kestrune::Ui::UiDataStorageNodeSpriteValue>& GetUpgradeSprite(IdleUpgrade upgrade) const;
    /// The first named sprite whose spriteName equals `id` (case matters); null when none does.
    Engine::Ref<UiDataStorageNodeNamedSpriteValue> GetOrnamentSprite(const std::string& id) const;
    /// The entry at that index; ArgumentOutOfRangeException beyond the list (a data error).
    const Engine::Ref<Kestrune::Ui::UiDataStorageNodeSpriteValue>& GetWorldSprite(int world) const;
    // The index follows the same rule as in GetWorldSprite, but against zoneSpriteList: with three
    // entries, 0 to 2 are valid and 3 throws. The result is a reference to the list's own entry,
    // so do not keep it across a change to the list; copy the Ref instead.
    const Engine::Ref<Kestrune::Ui::UiDataStorageNodeSpriteValue>& GetZoneSprite(int zone) const;
    /// The same lookups for callers that go on without the sprite: null, and the authoring error
    /// logged, where the Get form throws.
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeSpriteValue> FindUpgradeSprite(IdleUpgrade upgrade) const;
    // Returned by value, unlike the Get form, because a missing entry has no Ref in the list to
    // refer to. With three worlds, index 3 gives null here where GetWorldSprite throws.
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeSpriteValue> FindWorldSprite(int world) const;
    // Test the result before using it. The lookup has already logged the missing entry, so the
    // caller need not report it again.
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeSpriteValue> FindZoneSprite(int zone) const;

    /// When set: no tab pages, no badge counts, every ornament in the ornament menu, the buttons'
    /// base level and level selector left alone.
    bool legacyUi = false;
    // Balances and earn effects
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeNumberCountText> currencyText;
    // The two balances use count text nodes, while the other numbers in this record use plain
    // number texts, so the two kinds are not interchangeable in code that takes one of them.
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeNumberCountText> hardCurrencyText;
    // UiDataPanelIdleMainMenuExperiment has a member of the same name. They are separate
    // references in separate records, so take care which record a caller reads.
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeStringValue> currencyPrefixString;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeSelectorToggle> hardCurrencySelector;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeSelectorToggle> newUISelector;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeSelectorToggle> bannerSelector;
    Engine::Ref<UiDataStorageNodeBounce> currencyBounce;
    Engine::Ref<UiDataStorageNodeBounce> hardCurrencyBounce;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeNumberText> productValueText;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeList> earnList;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeList> earnHardCurrencyList;
    // Level
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeNumberText> levelText;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeNumberText> levelMultiplierText;
    // The multiplier and the price of the hard currency choice are two nodes. The offline dialog
    // has the same pair further down, so a change to how one pair is filled probably concerns the
    // other.
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeNumberText> levelHardCurrencyMultiplierText;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeNumberText> levelHardCurrencyCostText;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeSelectorToggle> levelUpSelector;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeProgress> levelUpProgress;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> levelUpButton;
    // Menu has no place for multiplier or cost texts, so those of this dialog sit beside it as
    // levelMultiplierText, levelHardCurrencyMultiplierText and levelHardCurrencyCostText.
    Menu levelUp;
    // Boosts
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeNumberText> boostMultiplierText;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeAnimate> xpBoostAnimation;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeAnimate> moneyBoostAnimation;
    // Menu state and top menu
    Engine::Ref<UiDataStorageNodeSelectorIdleMenuState> menuStateSelector;
    // Takes a set of MenuLayout bits, whereas menuStateSelector takes one state at a time. To show
    // two buttons, combine both bits in one value; a value with just one of them leaves the other
    // button out.
    Engine::Ref<UiDataStorageNodeSelectorIdleMenu> topMenuSelector;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> closeMenuButton;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> settingsButton;
    // Each upgrade menu is spread over three members that must be kept in step: the button here,
    // and a badge and an active selector below. The ornaments menu has a button and an active
    // selector but no badge.
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> upgradeMenu1Button;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> upgradeMenu2Button;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> ornamentsMenuButton;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> worldsMenuButton;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> zonesMenuButton;
    // The two generic buttons have neither a badge nor an active selector in this record, so code
    // that loops over menus cannot assume that every button has them.
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> genericMenu1Button;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> genericMenu2Button;
    // Menu lists
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeList> bottomMenuList;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeList> sideMenu1List;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeList> sideMenu2List;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeList> ornamentMenuList;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeList> gameMenuList;
    Engine::Ref<UiDataStorageNodeBadge> upgradeMenu1ButtonBadge;
    Engine::Ref<UiDataStorageNodeBadge> upgradeMenu2ButtonBadge;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeSelectorToggle> upgradeMenu1ActiveSelector;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeSelectorToggle> upgradeMenu2ActiveSelector;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeSelectorToggle> ornamentsMenuActiveSelector;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeFloatValue> ornamentUpgradeEffectDelay;
    // Nodes of the list element cell every menu button clones
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> menuButton;
    // These references point at the nodes of the shared cell and not at those of one button on
    // screen. That is why one set is enough for however many buttons the lists hold.
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeText> menuButtonTitle;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeText> menuButtonSubtitle;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeText> menuButtonLevelName;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeText> menuButtonLevelText;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeImage> menuButtonIcon;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeNumberText> menuButtonLevel;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeNumberText> menuButtonBaseLevel;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeNumberText> menuButtonCost;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeNumberText> menuButtonUnlockLevel;
    Engine::Ref<UiDataStorageNodeSelectorIdleUnlock> menuButtonSelector;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeEnable> menuButtonEnable;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeParticleArchetype> menuButtonPressEffect;
    // The value is a set of flags: Level is 1, Value is 2 and Unlock is 4. Showing Level and Value
    // together is 1 | 2 = 3, and Level with Unlock is 1 | 4 = 5.
    Engine::Ref<UiDataStorageNodeSelectorIdleLevel> menuButtonLevelSelector;
    // Tabs
    Engine::Ref<UiDataStorageNodeTabView> menuTabView;
    Engine::Ref<UiDataStorageNodeSelectorIdleTab> menuTabSelector;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeList> menuTabList;
    // The length comes from the authored data and nothing here ties it to the number of tabs, so
    // check an index against the size before reading an entry.
    std::vector<Tab> tabList;
    // Worlds and zones
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeList> worldMenuList;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeList> zoneMenuList;
    Engine::Ref<UiDataStorageNodeBounce> worldsMenuButtonBounce;
    Engine::Ref<UiDataStorageNodeBounce> zonesMenuButtonBounce;
    Engine::Ref<UiDataStorageNodeBadge> worldsMenuButtonBadge;
    Engine::Ref<UiDataStorageNodeBadge> zonesMenuButtonBadge;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeSelectorToggle> worldsMenuActiveSelector;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeSelectorToggle> zonesMenuActiveSelector;
    // Both world selectors are index selectors and take a number, unlike the enumeration selectors
    // elsewhere in this record.
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeSelectorIndex> worldSelector;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeSelectorIndex> nextWorldSelector;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeNumberText> nextWorldLevel;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeText> nextWorldName;
    // Offline dialog
    Menu offlineReward;
    // As with the level-up dialog, the multiplier and cost texts stand outside the Menu object, so
    // filling offlineReward alone does not fill these three.
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeNumberText> offlineMultiplierText;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeNumberText> offlineHardCurrencyMultiplierText;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeNumberText> offlineHardCurrencyCostText;
    Engine::Ref<UiDataStorageNodeSelectorIdleOfflineState> offlineSelector;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeProgress> managerEarningsProgress;
    // Unlock offers
    Engine::Ref<UiDataStorageNodeSelectorIdleUnlocksType> unlocksSelector;
    // Opportunities
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> multiplierAdvertButton;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> boostAdvertButton;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> bounceAdvertButton;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeSelectorToggle> bounceAdvertSelector;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeResizableLayoutElement> multiplierAdvertLayoutElement;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeResizableLayoutElement> randomAdvertLayoutElement;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeResizableLayoutElement> multiplierTimerLayoutElement;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeResizableLayoutElement> boostAdvertLayoutElement;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeNumberText> multiplierAdvertRewardText;
    // A separate node from multiplierAdvertRewardText. If both are to show the same multiplier, it
    // has to be written to both.
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeNumberText> multiplierAdvertTimerRewardText;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeNumberText> expressMenuValue;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeTimer> multiplierAdvertDuration;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeTimer> multiplierTimer;
    Engine::Ref<UiDataStorageNodeSelectorTimedAdvert> boostAdvertSelector;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeProgress> boostProgress;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeText> expressMenuButtonTitle;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeText> expressMenuButtonSubtitle;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeText> expressMenuButtonVideoInfo;
    // Despite the capital letter this is a member, and its type is AdMenu.
    AdMenu AdvertMenu;
    Menu reward;
    // Requests and settings
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeText> requestTitle;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeText> requestBody;
    // One title and one body serve every kind of request, so set both texts together with this
    // selector when the kind changes.
    Engine::Ref<UiDataStorageNodeSelectorIdleRequestType> requestSelector;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> requestButton;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> requestDeniedButton;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> soundButton;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> hapticButton;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> gdprButton;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> discordButton;
    Engine::Ref<UiDataStorageNodeSelectorIdleSettings> settingSelector;
    // The on or off display is a node apart from soundButton, as hapticEnabledSelector is from
    // hapticButton, so a change of setting has to be written here to be seen.
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeSelectorToggle> soundEnabledSelector;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeSelectorToggle> hapticEnabledSelector;
    // Sprite tables
    UpgradeSprites upgradeSprites;
    // Searched by spriteName, so the order matters only when two entries share a name:
    // GetOrnamentSprite then returns the earlier one and the later one is never found.
    std::vector<Engine::Ref<UiDataStorageNodeNamedSpriteValue>> ornamentSpriteList;
    // The position in the list is the world's index. Inserting an entry at the front moves the
    // sprite of world 0 to index 1, so add new worlds at the end.
    std::vector<Engine::Ref<Kestrune::Ui::UiDataStorageNodeSpriteValue>> worldSpriteList;
    // Indexed by position like worldSpriteList, but the two lists are independent and may differ
    // in length.
    std::vector<Engine::Ref<Kestrune::Ui::UiDataStorageNodeSpriteValue>> zoneSpriteList;
    // Authored, never read by the panel
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> rewardAdvertButton;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> privacyButton;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeTransform> earnTransform;
};

} // namespace Template
