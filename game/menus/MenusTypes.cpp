/*
 * Hands the airport menus' data structures, one enum and component classes to the engine's type
 * registry in a single function. The caller passes in the registry, and the function keeps no
 * state of its own. Classes such as MuliCell, PopUpMenu and TabCell supply their own Reflect
 * function, which names the fields and methods they expose.
 */
#include "engine/lang/Registry.h"
#include "game/GameTypeLists.h"
#include "game/menus/CS_BottomButtons.h"
#include "game/menus/CS_Button.h"
#include "game/menus/CS_DragUp.h"
#include "game/menus/CS_HCCell.h"
#include "game/menus/CS_HCManager.h"
#include "game/menus/CS_MenuButton.h"
#include "game/menus/CS_PurchaseButton.h"
#include "game/menus/CS_RewardMenu.h"
#include "game/menus/CS_SideButton.h"
#include "game/menus/CS_SideTab.h"
#include "game/menus/CS_UIManager.h"
#include "game/menus/Flag.h"
#include "game/menus/HCSprites.h"
#include "game/menus/MuliCell.h"
#include "game/menus/PopUpMenu.h"
#include "game/menus/RichTextPopulateLoc.h"
#include "game/menus/TabCell.h"
#include "game/menus/UiOffscreenTargetIndicator.h"
#include "game/menus/WorldButton.h"
#include "game/menus/WorldCell.h"
#include "game/menus/WorldMenu.h"
#include "game/menus/WorldPopUp.h"

namespace Game {

// A new menu component needs its header above and a line in this function to be registered with
// the others here.
void RegisterMenusTypes(Engine::Registry& registry) {
    registry.Struct<Flag>();
    registry.Struct<HCSprites>();
    // The names follow the enumerators' values: AsIs is 0 and TitleCase is 3, so a new mode
    // belongs at the same place in both lists.
    registry.Enum<RichTextPopulateLoc::DisplayMode>(ENGINE_ENUM_NAMES(AsIs, UpperCase, LowerCase, TitleCase));
    // Widgets.
    registry.Class<CS_DragUp>();
    registry.Class<CS_SideTab>();
    registry.Class<CS_SideButton>();
    registry.Class<CS_RewardMenu>();
    registry.Class<CS_MenuButton>();
    registry.Class<RichTextPopulateLoc>();
    registry.Class<UiOffscreenTargetIndicator>();
    // Buttons and menus.
    registry.Class<CS_PurchaseButton>();
    registry.Class<CS_Button>();
    registry.Class<MuliCell>();
    registry.Class<PopUpMenu>();
    registry.Class<TabCell>();
    registry.Class<WorldButton>();
    registry.Class<WorldCell>();
    registry.Class<WorldPopUp>();
    registry.Class<WorldMenu>();
    registry.Class<CS_HCCell>();
    registry.Class<CS_HCManager>();
    registry.Class<CS_UIManager>();
    registry.Class<CS_BottomButtons>();
}

} // namespace Game
