#pragma once
// The gem upgrade menu: one cell per hard-currency item of the economy, built when the menu
// controller binds the menus; its object carries the canvas the controller switches on and off.
// A second binding replaces the cells rather than doubling them.

#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "game/menus/HCSprites.h"

namespace Engine {
class Object;
class Transform;
} // namespace Engine
namespace Engine::UI {
class Sprite;
}
namespace Template {
class MetaDataStorageIdleHardCurrencyItem;
}

namespace Game {

class CS_HCCell;
class IdleGameManager;

/// The gem upgrade menu (see the top of this header).
class CS_HCManager : public Engine::Behaviour {
    ENGINE_COMPONENT(CS_HCManager, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<CS_HCManager>& builder);

public:
    Engine::Ref<IdleGameManager> idlemanager;
    std::vector<Engine::Ref<Template::MetaDataStorageIdleHardCurrencyItem>> itemList;
    std::vector<HCSprites> Images;
    /// Template of one cell (a scene object or an object template) carrying a CS_HCCell.
    Engine::Ref<Engine::Object> CellArchetype;
    Engine::Ref<Engine::Transform> ParentTrans;
    Engine::Ref<Engine::UI::Sprite> ResetSprite;
    /// Put before every gem price.
    std::string prefix;
    std::vector<Engine::Ref<CS_HCCell>> UpgradeCells;

    void Initialise(const Engine::Ref<IdleGameManager>& a_idleManager);
    /// Heavy haptic pulse.
    void Vibrate();
    /// One picture entry per gem item kind, in enumeration order, each with ResetSprite (an
    /// authoring aid).
    void ResetArray();
};

} // namespace Game
